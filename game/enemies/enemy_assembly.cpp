/*
 * Builds a ship in two random phases. The first seeds the shared generator from the ship and
 * planet levels, so the same pair of levels picks the same three parts from unchanged tables. The
 * second re-seeds from `randomInt` and the frame count, so the draws made during set-up can differ
 * between ships with the same parts. The cockpit is the root and carries the Enemy; wing and tail
 * set themselves up from it, so it has to be ready before them.
 */
#include "game/enemies/enemy_assembly.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/enemies/tail_manager.hpp"
#include "game/enemies/wing_manager.hpp"
#include "game/progression/enemies_man.hpp"

namespace game {

// Level 7 gives 17 / 5 = 3, so index 0, 1 or 2; a table of two templates limits that to 0 or 1.
// `count` must be at least 1.
int PickPartIndex(int shipLevel, int count) {
    const int unlocked = (shipLevel + 10) / 5;
    return engine::Random::Range(0, std::min(unlocked, count));
}

AssembledShip AssembleShip(engine::Scene& scene, const ShipPartTables& parts, EnemiesMan* spawner, int shipLevel,
                           int planetLevel, bool makeBoss, int randomInt, engine::Vec3 position,
                           engine::Quat rotation, engine::Transform* parent) {
    AssembledShip ship;
    if (parts.cockpits.empty() || parts.wings.empty() || parts.tails.empty()) return ship;

    engine::Random::InitState(shipLevel + planetLevel * 1000);
    // These three draws share one seeded sequence: changing their order, or drawing in between,
    // changes which ship a level gets.
    const auto& cockpitPrefab = parts.cockpits[static_cast<std::size_t>(PickPartIndex(shipLevel, static_cast<int>(parts.cockpits.size())))];
    const auto& wingPrefab = parts.wings[static_cast<std::size_t>(PickPartIndex(shipLevel, static_cast<int>(parts.wings.size())))];
    const auto& tailPrefab = parts.tails[static_cast<std::size_t>(PickPartIndex(shipLevel, static_cast<int>(parts.tails.size())))];

    engine::GameObject& cockpitObject = scene.Instantiate(cockpitPrefab, position, rotation, parent);
    engine::GameObject& wingObject = scene.Instantiate(wingPrefab, position, rotation, &cockpitObject.transform());
    engine::GameObject& tailObject = scene.Instantiate(tailPrefab, position, rotation, &cockpitObject.transform());
    ship.cockpit = cockpitObject.GetComponent<Enemy>();
    ship.wing = wingObject.GetComponent<WingManager>();
    ship.tail = tailObject.GetComponent<TailManager>();
    if (!ship.cockpit || !ship.wing || !ship.tail) {
        engine::Log::Error("ship parts ", cockpitPrefab.name, ", ", wingPrefab.name, ", ", tailPrefab.name,
                           " lack their enemy, wing or tail");
        // Wing and tail are children of the cockpit, so the root is what gets destroyed. A fresh
        // result is returned so that the caller holds no pointer into it.
        scene.Destroy(cockpitObject);
        return AssembledShip{};
    }

    ship.name = ship.cockpit->GetName(shipLevel) + " " + ship.tail->GetName(shipLevel) + " " +
                ship.wing->GetName(shipLevel);
    cockpitObject.name = ship.name;

    engine::Random::InitState(randomInt + static_cast<int>(engine::Time::frameCount));
    ship.cockpit->EnemiesManInstance = spawner;
    // Wing 1.2 and tail 1.1 give 1.32, or 2.32 for a boss; Enemy uses this for both size and
    // health.
    ship.cockpit->CustomAwake(shipLevel, ship.wing->scaleFactor * ship.tail->scaleFactor + (makeBoss ? 1.0f : 0.0f),
                              makeBoss);
    ship.wing->CustomAwake(*ship.cockpit);
    ship.tail->CustomAwake(*ship.cockpit);
    ship.cockpit->GenerateCollider(true);
    return ship;
}

}  // namespace game
