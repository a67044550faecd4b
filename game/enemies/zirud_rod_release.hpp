#pragma once
// A rod released by a boss (Zirud, or Vivoz Reborn in its rod fights): made at the release
// point under the boss's rod holder, given the spawner and sent circling at 4 to 12 degrees
// a second either way, each laser shot taking `damPercent` of the planet.
namespace engine {
class GameObject;
class Scene;
struct Prefab;
}  // namespace engine

namespace game {

class Enemy;
class ZirudRod;

// The new rod, or null without a template, a holder or a rod on the template.
ZirudRod* ReleaseRod(engine::Scene& scene, const engine::Prefab& rodPrefab,
                     engine::GameObject* holder, const engine::GameObject* firePoint,
                     const Enemy& boss, float damPercent);

}  // namespace game
