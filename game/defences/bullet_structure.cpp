#include "game/defences/bullet_structure.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/shops/ark_upgrade_man.hpp"

namespace game {

void BulletStructure::Awake() {
    Bullet::Awake();
    gameObject().layer = kLayerStructureProjectiles;
}

bool BulletStructure::Activate(Enemy& /*_target*/, MegaInt _dmg) {
    Bullet::Activate();
    damage = _dmg;
    return true;
}

void BulletStructure::Hit(engine::Collider& col) {
    // The remains of an enemy (default layer) stop the shot but take no damage.
    if (Enemy* e = col.gameObject().GetComponent<Enemy>())
        e->TakeDamage(damage * MegaInt(ArkUpgradeMan::ArkUpgrades[1]));
    DestroyEffect();
}

}  // namespace game
