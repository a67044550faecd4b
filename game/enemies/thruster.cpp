/*
 * Turns a thrust amount into flame in two ways: as a steady emission rate, or as one repeating
 * burst that a new amount overwrites.
 */
#include "game/enemies/thruster.hpp"

#include "engine/core/random.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace game {

void Thruster::SetThrustAmount(float f) {
    if (mainParticle) mainParticle->rateOverTime = mult * f;
}

void Thruster::DestroyThruster() { scene().Destroy(gameObject()); }

void Thrust01::SetThrustAmount(float f) {
    engine::ParticleSystem* ps = mainParticle.Get();
    if (!ps) return;
    engine::ParticleBurst burst;
    burst.time = 0.0f;
    burst.minCount = 3;
    burst.maxCount = 6;
    burst.cycles = 0;
    // No thrust leaves 1.2 seconds between puffs; an amount of 1 leaves 0.1 to 0.3.
    burst.repeatInterval = 1.2f - engine::Random::Range(0.9f, 1.1f) * f;
    if (ps->bursts.empty())
        ps->bursts.push_back(burst);
    else
        ps->bursts[0] = burst;
}

}  // namespace game
