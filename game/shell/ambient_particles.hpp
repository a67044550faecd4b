#pragma once
// A particle system for decoration only: it draws its particles' directions, sizes and
// lifetimes from the ambient stream, so an effect that comes and goes at moments of its own
// never shifts the game's shared random draws.
#include "engine/render/particle_system.hpp"

namespace game {

class AmbientParticles : public engine::ParticleSystem {
public:
    void LateUpdate() override;
};

}  // namespace game
