/*
 * Stores the enemy before CreateParts runs, so overrides can use it; without one, orbit reads
 * false and writes do nothing.
 */
#include "game/enemies/enemy_part.hpp"

#include "game/enemies/enemy_base.hpp"

namespace game {

void EnemyPart::CustomAwake(Enemy& e) {
    parentEnemy = e;
    CreateParts();
}

bool EnemyPart::InOrbit() const { return parentEnemy && parentEnemy->inOrbit; }

void EnemyPart::SetInOrbit(bool on) {
    if (parentEnemy) parentEnemy->inOrbit = on;
}

}  // namespace game
