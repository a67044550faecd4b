/*
 * Replaces the usual choice of target with a random draw and launches lightning from the top of
 * the tower. FindTarget leaves its pick in currentTarget, which FireStructure then reads. There is
 * no Update here, as nothing has to be aimed.
 */
#include "game/defences/str_tesla_array.hpp"

#include <vector>

#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/layers.hpp"
#include "game/defences/bullet_structure.hpp"
#include "game/defences/model_stages.hpp"
#include "game/enemies/enemy_base.hpp"

namespace game {

void Str_TeslaArray::Init(int _level, int _structureIndex, PlanetMan& p) {
    FindModelStages(*this, "1A", "2A");
    StructureProjectile::Init(_level, _structureIndex, p);
}

bool Str_TeslaArray::FindTarget(float unitsBelow, float targetDistance) {
    const engine::Vec3 position = transform().Position();
    const engine::Vec3 horizonNormal = BaseUp();
    // Lowers the horizon plane by unitsBelow. On an upright tower with unitsBelow at 1, an enemy
    // 0.5 below the origin still counts, while one 1.5 below does not.
    const engine::Vec3 horizonOrigin = position - transform().Up() * unitsBelow;
    std::vector<Enemy*> candidates;
    // The sphere bounds the search as well, so a targetDistance beyond kSearchRadius does not
    // widen it.
    for (engine::Collider* c : engine::Physics::OverlapSphere(position, kSearchRadius)) {
        engine::GameObject& o = c->gameObject();
        if (o.layer != kLayerEnemies) continue;
        const engine::Vec3 at = o.transform().Position();
        if (glm::dot(at - horizonOrigin, horizonNormal) <= 0.0f) continue;
        if (!(glm::length(at - position) < targetDistance)) continue;
        // An enemy-layer collider with no enemy behind it is nothing to shoot at.
        if (Enemy* e = o.GetComponent<Enemy>()) candidates.push_back(e);
    }
    if (candidates.empty()) {
        // Drops the old target too, so that FireStructure has nothing left to shoot at.
        currentTarget.Reset();
        return false;
    }
    // The upper bound is exclusive: three candidates give an index from 0 to 2.
    const int j = engine::Random::Range(0, static_cast<int>(candidates.size()));
    currentTarget = *candidates[static_cast<std::size_t>(j)];
    return true;
}

void Str_TeslaArray::FireStructure() {
    Enemy* target = currentTarget.Get();
    BulletStructure* ball = NextBullet();
    if (!target || !ball) return;
    ball->transform().SetPosition(transform().Position() + transform().Up() * kCrownHeight);
    ball->Activate(*target, DamagePerShot());
}

}  // namespace game
