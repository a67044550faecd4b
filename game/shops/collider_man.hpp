#pragma once
// The collider, the small shop beside the planet: between levels it sells a skip ahead of
// one level and an emergency repair of a fifth of the planet's health, and it steps a level
// back for free. It keeps no state of its own: level, money and health are the level
// controller's. The menu's buttons and read-outs are built round these purchases.
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "game/core/mega_int.hpp"

namespace game {

class ColliderMan : public engine::Component {
public:
    static inline ColliderMan* instance = nullptr;

    // Share of the maximum health one repair restores.
    static constexpr float healthPercent = 0.2f;

    // Ten times an ordinary enemy's health at the current level.
    static MegaInt GetCostLevel();
    // A fifth of the maximum health at 0.85 a unit.
    static MegaInt GetCostHealth();

    // The purchases, each saying whether it happened. A skip or a repair needs strictly more
    // money than its price, and a repair a planet below full health; a step down needs a
    // level above 0.
    static bool BuyLevel();
    static bool BuyHealth();
    static bool LevelDown();

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
