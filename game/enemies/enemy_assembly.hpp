#pragma once
// Putting an ordinary enemy ship together from a cockpit, a wing set and a tail. The
// spawner chooses the ship's level and its place on the spawn ring; this does the rest in
// the order the parts rely on: templates chosen by a generator seeded with
// level + planet × 1000 (later templates unlock five levels apart), the wing and the tail
// created as children of the cockpit, the name, the cockpit set up with the parts' scale,
// then the wing and the tail, and last the collision box. The spawner then picks the skin
// (ChangeEnemyMat) and moves the level's boss ship to its layer.
#include <span>
#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/prefab.hpp"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class EnemiesMan;
class Enemy;
class WingManager;
class TailManager;

// The spawner's template tables, each ordered from weakest to strongest.
struct ShipPartTables {
    std::span<const engine::Prefab> cockpits;
    std::span<const engine::Prefab> wings;
    std::span<const engine::Prefab> tails;
};

struct AssembledShip {
    Enemy* cockpit = nullptr;
    WingManager* wing = nullptr;
    TailManager* tail = nullptr;
    // Cockpit, tail and wing names at the ship's level, joined by spaces.
    std::string name;
};

// The index of the part template for a ship of `shipLevel`: uniform in
// [0, min((shipLevel + 10) / 5, count)). Draws from the shared generator.
int PickPartIndex(int shipLevel, int count);

// Builds one ship at `position`/`rotation` under `parent`. `randomInt` is the number of
// ships made in this spawn step; with the frame count it re-seeds the generator before the
// set-up. An empty table gives an empty result and builds nothing.
AssembledShip AssembleShip(engine::Scene& scene, const ShipPartTables& parts, EnemiesMan* spawner,
                           int shipLevel, int planetLevel, bool makeBoss, int randomInt,
                           engine::Vec3 position, engine::Quat rotation, engine::Transform* parent);

}  // namespace game
