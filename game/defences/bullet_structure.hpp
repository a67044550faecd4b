#pragma once
// BulletStructure: a projectile of a structure (layer 15). It carries its shot's damage to
// the enemy it touches, multiplied by the Ark's structure-damage factor.
#include "game/core/mega_int.hpp"
#include "game/defences/bullet.hpp"

namespace game {

class Enemy;

class BulletStructure : public Bullet {
public:
    MegaInt damage;

    void Awake() override;
    using Bullet::Activate;
    // Launches the projectile at `_target` with `_dmg`; false when it cannot go now.
    virtual bool Activate(Enemy& _target, MegaInt _dmg);
    void Hit(engine::Collider& col) override;
};

}  // namespace game
