#pragma once
// A thruster flame whose emission follows a thrust amount. Thruster feeds the amount into
// the emission rate; Thrust01 puffs bursts that come quicker the harder it thrusts.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

class Thruster : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> mainParticle;
    float mult = 10.0f;  // emission per unit of thrust

    virtual void SetThrustAmount(float f);
    void DestroyThruster();
};

class Thrust01 : public Thruster {
public:
    // Burst 0: 3 to 6 puffs at once, repeating every 1.2 − u × f seconds, u in [0.9, 1.1].
    void SetThrustAmount(float f) override;
};

}  // namespace game
