#pragma once
// A flash made of particles (the planet's last flash as it bursts, the gamma bomb's): with
// reduced flashing its particles start at the toned share of their opacity. Added after the
// system's colours are set, which it keeps as the full flash.
#include "engine/scene/component.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

class FlashParticles : public engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    engine::ParticleSystem* system_ = nullptr;
    float alphaA_ = 1.0f, alphaB_ = 1.0f;
};

}  // namespace game
