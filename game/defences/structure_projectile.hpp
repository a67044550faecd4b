#pragma once
// StructureProjectile: a structure that fires pooled projectiles. Its pool lives under the
// level controller's bullet holder in an object named "bullets: " and the structure's
// name, enough for three seconds of fire and never fewer than four, used in rotation.
#include <vector>

#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/defences/structure.hpp"

namespace game {

class BulletStructure;

class StructureProjectile : public Structure {
public:
    engine::Prefab bulletType;
    std::vector<engine::Ref<BulletStructure>> allBullets;
    int currentActiveBullet = 0;
    engine::Ref<engine::GameObject> bulletHolder;

    // max(4, 30 / reloadTime) projectiles, truncated.
    static int DefaultPoolSize(float reloadTime);

    void Deactivate() override;
    void Activate() override;
    // Destroys an existing pool and makes `amount` projectiles, switched off.
    void InitBullets(int amount);

    void OnDestroy() override;

protected:
    // Makes the holder object (without a pool).
    void MakeHolder();
    // The projectile whose turn it is; advances the pool index.
    BulletStructure* NextBullet();
};

}  // namespace game
