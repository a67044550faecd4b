#pragma once
// The fleet's weapon, as far as the level controller reaches it: a level's end stops it
// firing. The weapon itself arrives with the fleet.
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"

namespace game {

class WeaponMan : public engine::Component {
public:
    static inline WeaponMan* instance = nullptr;

    bool firing = false;
    void StopFiring() { firing = false; }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
