#pragma once
// The player's four powerups: hands out the charges that drop as loot and keeps the
// counts in step with the save.
#include <string>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class Powerup;

class PowerupMan : public engine::Component {
public:
    static inline PowerupMan* instance = nullptr;

    // The four kinds; the index is the index in the saved charge counts.
    std::vector<engine::Ref<Powerup>> powerups;
    std::string pickupSound = "powerup_pickup";

    // A powerup that can take one more charge, chosen at random; none when all are full.
    Powerup* GetRandomPower();
    void AddCharge(Powerup* p);

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
