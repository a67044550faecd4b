#pragma once
// The two big effects of the level flow in the main scene: the planet bursting apart when
// it dies ("PlanetDeath") and the shock wave that sweeps the field when it is cleared
// ("FieldClear"). Both sit at the planet and wait to be played.
namespace engine {
class ParticleSystem;
class Scene;
}  // namespace engine

namespace game {

engine::ParticleSystem& BuildPlanetDeathEffect(engine::Scene& scene);
engine::ParticleSystem& BuildFieldClearEffect(engine::Scene& scene);

}  // namespace game
