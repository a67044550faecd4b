#pragma once
// The orb ring a Vivoz boss raises around the planet: a holder under the spawner turning
// ten degrees a second, and on it a ring of orbs of radius 8 spaced evenly from the top,
// each set up for the boss that raised it. Vivoz and Vivoz Reborn raise the same rings.
#include <vector>

#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class EnemiesMan;
class Enemy;
class IVivoz;

namespace vivoz_ring {

inline constexpr float kRadius = 8.0f;
inline constexpr float kTurnDegreesPerSecond = 10.0f;

// The turning "OrbHolder" under `spawner`.
engine::GameObject& CreateOrbHolder(engine::Scene& scene, engine::Transform& spawner);

// `count` orbs of `orbTemplate` under `holder`, given the spawner and set up for `boss`.
std::vector<engine::Ref<Enemy>> SpawnOrbs(engine::Scene& scene, const engine::Prefab& orbTemplate,
                                          engine::Transform& holder, int count, EnemiesMan* spawner,
                                          IVivoz& boss);

}  // namespace vivoz_ring
}  // namespace game
