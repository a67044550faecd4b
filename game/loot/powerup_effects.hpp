#pragma once
// The looks of the powerups in the world: the bolt's beam with its hit flashes, the damage
// buff's flare and its dying embers, and the gamma bomb's gathering glare and green shock
// ring. All sit under "Effects/Powerups" at the planet and wait to be played.
#include "engine/core/math.hpp"

namespace engine {
class ParticleSystem;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class BoltEffect;

namespace powerup_effects {

// The beam, parked under "Effects/Temp" until it rides on `fleet`.
BoltEffect& Bolt(engine::Scene& scene, engine::Transform& fleet, engine::Color colour);

struct Pair {
    engine::ParticleSystem& first;
    engine::ParticleSystem& second;
};
// The flare the buff starts with and the embers it ends with.
Pair DamageBuff(engine::Scene& scene, engine::Color colour);
// The glare drawn into the planet and, as it fires, the shock ring.
Pair GammaBomb(engine::Scene& scene, engine::Color colour);

}  // namespace powerup_effects
}  // namespace game
