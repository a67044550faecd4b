#pragma once
// The teleporting tail: besides flitting, every few seconds it charges up (a growing glow
// and a sound), vanishes and arrives at a new spot on its ring in a flash.
#include "engine/scene/ref.hpp"
#include "game/audio/sound_library.hpp"
#include "game/enemies/tail_manager.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

class TailTele : public TailManager {
public:
    float teleFreq = 0.2f;  // teleports per second
    float teleTimer = 0.0f;
    bool teleOn = false;    // a teleport is running
    engine::Ref<engine::ParticleSystem> part1;  // the charge-up
    engine::Ref<engine::ParticleSystem> part2;  // the arrival
    SoundRef teleSound;

    void CustomAwake(Enemy& e) override;
    void MoveMods() override;

private:
    engine::Routine TeleCrt();
};

}  // namespace game
