#pragma once
// The wing kinds that shoot pooled bullets: WingProjectile fires one bullet from the next
// muzzle, WingGat fires from a random muzzle with a pool twice as deep, and WingShotgun
// fires a clustered burst of pellets that share the shot's damage.
#include <vector>

#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/enemies/wing_manager.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class BulletEnemy;

class WingProjectile : public WingManager {
public:
    engine::Prefab bulletType;
    std::vector<engine::Ref<BulletEnemy>> allBullets;
    // Parents the pool: "enmbullets: " and the ship's display name (the name of the
    // cockpit's object), under the bullet holder.
    engine::Ref<engine::GameObject> bulletHolder;
    int bulletIndex = 0;

    void CustomAwake(Enemy& e) override;
    void Fire() override;
    // A pool of max(3, amount) bullets carrying damagePerShot.
    virtual void InitBullets(int amount);
    void OnDisable() override;

protected:
    BulletEnemy* NextBullet();
};

class WingGat : public WingProjectile {
public:
    void InitBullets(int amount) override;
    void Fire() override;
};

class WingShotgun : public WingProjectile {
public:
    int bulletsPerShot = 5;
    engine::Ref<engine::ParticleSystem> partFire;

    void InitBullets(int amount) override;
    void Fire() override;

private:
    engine::Routine FireCroute();
};

}  // namespace game
