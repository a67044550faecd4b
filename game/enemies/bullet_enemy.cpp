/*
 * Flies the enemies' bullets and settles their hits. Activate puts a bullet at the muzzle and aims
 * it, Update moves it, and a trigger contact leads to Hit, which calls the virtual DestroyEffect
 * and charges the damage to LevelMan. In the projectile classes, active divides flight from the
 * wait before the object is switched off. Their Activate and Hit call the parent first and then
 * adjust what it has set.
 */
#include "game/enemies/bullet_enemy.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "game/progression/level_man.hpp"

namespace game {

namespace {

// The up hint for LookRotation. It lies along z, so it stays well away from the flight direction
// while bullets travel mostly in the xy plane; a hint parallel to that direction would leave the
// roll undefined.
constexpr engine::Vec3 kPlaneUp{0.0f, 0.0f, -1.0f};

engine::Quat FacingPoint(engine::Vec3 from, engine::Vec3 to) { return engine::LookRotation(to - from, kPlaneUp); }

}  // namespace

void BulletEnemy::Awake() {
    Bullet::Awake();
    gameObject().layer = 16;
}

void BulletEnemy::Activate(engine::Transform& gunPort) {
    Bullet::Activate();
    if (thisCollider) thisCollider->SetEnabled(true);
    const engine::Vec3 p = gunPort.Position();
    transform().SetPosition(p);
    transform().SetRotation(FacingPoint(p, engine::Vec3{0.0f}));
}

void BulletEnemy::OnTriggerEnter(engine::Collider& col) {
    if (col.gameObject().layer == 17) Hit(col);
}

void BulletEnemy::Hit(engine::Collider& /*col*/) {
    // The collider goes off first, so one bullet cannot hurt the planet twice; Activate turns it
    // on again.
    if (thisCollider) thisCollider->SetEnabled(false);
    DestroyEffect();
    if (LevelMan* lm = LevelMan::instance) lm->TakeDmg(bulletDmg, false);
}

void BulletEnemyProj::Activate(engine::Transform& gunPort) {
    BulletEnemy::Activate(gunPort);
    const float x = engine::Random::Range(-spread, spread);
    const float y = engine::Random::Range(-spread, spread);
    const float z = engine::Random::Range(-spread, spread);
    // Aims again, now at a random point in a cube about the planet's centre. It needs the position
    // the parent call has just set.
    transform().SetRotation(FacingPoint(transform().Position(), engine::Vec3{x, y, z}));
    if (obj) obj->SetActive(true);
    active = true;
    // While active is true this stands still; it then gives the death particles a second before
    // the object is switched off.
    destructionTimer = 1.0f;
}

void BulletEnemyProj::Hit(engine::Collider& col) {
    BulletEnemy::Hit(col);
    if (obj) obj->SetActive(false);
}

void BulletEnemyProj::DestroyEffect() {
    EffectSound(false);
    if (partDeath) partDeath->Play();
    active = false;
}

void BulletEnemyProj::Update() {
    const float dt = engine::Time::deltaTime;
    if (active) {
        transform().SetPosition(transform().Position() + transform().Forward() * (dt * speed));
    } else {
        destructionTimer -= dt;
        if (destructionTimer < 0.0f) gameObject().SetActive(false);
    }
}

void BullEnm04_Gat::Activate(engine::Transform& gunPort) {
    BulletEnemyProj::Activate(gunPort);
    destructionTimer = 3.0f;
}

void BullEnm04_Gat::Update() {
    const float dt = engine::Time::deltaTime;
    if (active) transform().SetPosition(transform().Position() + transform().Forward() * (dt * speed));
    // Counts from the moment of firing, in flight or not: a round that hits after 2.5 seconds has
    // half a second left for its sparks.
    destructionTimer -= dt;
    if (destructionTimer < 0.0f) gameObject().SetActive(false);
}

void BullEnm01_Missile::Activate(engine::Transform& gunPort) {
    BulletEnemyProj::Activate(gunPort);
    const float x = engine::Random::Range(-30.0f, 30.0f);
    const float y = engine::Random::Range(-30.0f, 30.0f);
    const float z = engine::Random::Range(-30.0f, 30.0f);
    // Must follow the parent call, which sets the rotation that this skews by up to 30 degrees an
    // axis.
    transform().Rotate(engine::Vec3{x, y, z});
    if (partTrail) partTrail->Play();
}

void BullEnm01_Missile::Hit(engine::Collider& col) {
    BulletEnemyProj::Hit(col);
    if (partTrail) partTrail->Stop();
    active = false;
}

void BullEnm01_Missile::DestroyEffect() {
    BulletEnemyProj::DestroyEffect();
    if (partTrail) partTrail->Stop();
}

void BullEnm01_Missile::Update() {
    if (!active) {
        BulletEnemyProj::Update();
        return;
    }
    const float dt = engine::Time::deltaTime;
    timer += 2.0f * dt;
    const engine::Vec3 p = transform().Position();
    // The share of the remaining turn made this frame. With a frame of 0.02 s it is 0.02 when
    // timer is 2 and 0.06 when timer is 6. The move below then follows the new heading.
    transform().SetRotation(engine::Slerp(transform().Rotation(), FacingPoint(p, engine::Vec3{0.0f}), dt * 0.5f * timer));
    transform().SetPosition(p + transform().Forward() * (dt * speed));
}

}  // namespace game
