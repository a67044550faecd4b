#pragma once
// Enemy bullets: on layer 16, they react only to the planet's hit zone (layer 17), where
// they hurt the planet (the planet's shield stops them). BulletEnemyProj flies straight
// at a point near the planet centre; the missile and the gatling round refine it.
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"
#include "game/defences/bullet.hpp"

namespace engine {
class Collider;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class BulletEnemy : public Bullet {
public:
    MegaInt bulletDmg;
    engine::Ref<engine::Collider> thisCollider;
    // How far from the planet centre the aim point may lie, per axis.
    float spread = 0.5f;

    void Awake() override;
    using Bullet::Activate;
    // Switched on at the muzzle, facing the planet centre.
    virtual void Activate(engine::Transform& gunPort);
    void OnTriggerEnter(engine::Collider& col) override;
    void Hit(engine::Collider& col) override;
};

class BulletEnemyProj : public BulletEnemy {
public:
    float speed = 2.0f;  // units per second
    engine::Ref<engine::GameObject> obj;  // the visible model
    engine::Ref<engine::ParticleSystem> partDeath;
    bool active = false;
    float destructionTimer = 0.0f;

    using BulletEnemy::Activate;
    void Activate(engine::Transform& gunPort) override;
    void Hit(engine::Collider& col) override;
    void DestroyEffect() override;
    void Update() override;
};

// The gatling round is put away three seconds after firing, hit or not.
class BullEnm04_Gat : public BulletEnemyProj {
public:
    using BulletEnemyProj::Activate;
    void Activate(engine::Transform& gunPort) override;
    void Update() override;
};

// The missile leaves its muzzle a little askew and homes in, turning harder the longer it
// has flown.
class BullEnm01_Missile : public BulletEnemyProj {
public:
    engine::Ref<engine::ParticleSystem> partTrail;
    float timer = 0.0f;

    using BulletEnemyProj::Activate;
    void Activate(engine::Transform& gunPort) override;
    void Hit(engine::Collider& col) override;
    void DestroyEffect() override;
    void Update() override;
};

}  // namespace game
