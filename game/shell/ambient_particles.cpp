/*
 * Runs the base particle update with the ambient random stream in place.
 */
#include "game/shell/ambient_particles.hpp"

#include "game/shell/ambient_random.hpp"

namespace game {

void AmbientParticles::LateUpdate() {
    const AmbientRandom::Scope own;
    engine::ParticleSystem::LateUpdate();
}

}  // namespace game
