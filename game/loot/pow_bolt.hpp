#pragma once
// The bolt: the beam charges along ship 0's axis for three seconds (the autopilot aims with
// ship 0 meanwhile), then for six seconds every enemy in it takes two thirds of a player
// bullet's damage on every game tick. The beam is searched on the first tick of the
// discharge and then every sixth, so an enemy crossing it keeps burning for a moment.
#include "engine/core/event.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"
#include "game/loot/powerup.hpp"

namespace game {

class BoltEffect;

class pow_Bolt : public Powerup {
public:
    static constexpr float kChargeSeconds = 3.0f;
    // Ticks between two searches of the beam.
    static constexpr int kTicksPerScan = 5;

    engine::Ref<BoltEffect> boltEffect;
    int tickTimer = 0;
    bool dmgActive = false;
    MegaInt damageValue;

    // The damage of one game tick.
    void BoltTick();

    void OnEnable() override;
    void OnDisable() override;

protected:
    engine::Routine ActionCroute() override;

private:
    engine::EventToken tickToken_ = 0;
};

}  // namespace game
