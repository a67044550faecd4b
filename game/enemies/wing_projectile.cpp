/*
 * Builds a pool of inactive bullets when the ship is assembled and hands them out in rotation, so
 * a shot never instantiates anything. CustomAwake sizes the pool through the virtual InitBullets,
 * which the gatling and shotgun kinds override to enlarge it. Fire first lets the base move on to
 * the next muzzle, then activates the next bullet there.
 */
#include "game/enemies/wing_projectile.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/bullet_enemy.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/progression/level_man.hpp"

namespace game {

void WingProjectile::CustomAwake(Enemy& e) {
    // The base goes first because it derives damagePerShot, which InitBullets copies into each
    // bullet.
    WingManager::CustomAwake(e);
    engine::GameObject& holder = scene().CreateObject("enmbullets: " + e.gameObject().name, LevelMan::BulletHolder);
    bulletHolder = holder;
    // Integer division: a rate of 10 asks for 2 bullets and gets the minimum of 3.
    InitBullets(fireRate / 4);
}

void WingProjectile::InitBullets(int amount) {
    allBullets.clear();
    engine::GameObject* holder = bulletHolder.Get();
    const Enemy* cockpit = parentEnemy.Get();
    if (!holder || !bulletType || !cockpit) return;
    const int count = std::max(3, amount);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o = scene().Instantiate(bulletType, engine::Vec3{0.0f}, engine::kIdentity, &holder->transform());
        auto* bullet = o.GetComponent<BulletEnemy>();
        if (!bullet) {
            engine::Log::Error("enemy bullet template " + bulletType.name + " has no enemy bullet");
            scene().Destroy(o);
            continue;
        }
        bullet->bulletDmg = damagePerShot;
        o.SetActive(false);
        o.transform().SetLocalScale(o.transform().LocalScale() * cockpit->scaleFactor);
        allBullets.emplace_back(bullet);
    }
}

BulletEnemy* WingProjectile::NextBullet() {
    if (allBullets.empty()) return nullptr;
    // Steps before reading, so the first shot uses slot 1.
    bulletIndex = (bulletIndex + 1) % static_cast<int>(allBullets.size());
    return allBullets[static_cast<std::size_t>(bulletIndex)].Get();
}

void WingProjectile::Fire() {
    WingManager::Fire();
    BulletEnemy* bullet = NextBullet();
    PlayFireSource();
    engine::Transform* port = CurrentGunPort();
    if (bullet && port) bullet->Activate(*port);
}

void WingProjectile::OnDisable() {
    WingManager::OnDisable();
    // The holder sits under the level's bullet holder, not under the wing, so it is destroyed
    // here.
    if (engine::GameObject* holder = bulletHolder.Get()) scene().Destroy(*holder);
    bulletHolder.Reset();
}

void WingGat::InitBullets(int amount) { WingProjectile::InitBullets(amount * 2); }

void WingGat::Fire() {
    gunPortIndex = engine::Random::Range(0, static_cast<int>(gunPorts.size()));
    WingProjectile::Fire();
}

void WingShotgun::InitBullets(int amount) {
    // Must precede the base call, which copies the damage into the pellets.
    damagePerShot = damagePerShot / MegaInt(bulletsPerShot);
    WingProjectile::InitBullets(static_cast<int>(static_cast<float>(amount * bulletsPerShot) * 1.5f));
}

void WingShotgun::Fire() {
    WingProjectile::Fire();
    PlayFireSource();
    // Ends a burst still running, so bursts don't overlap.
    StopAllCoroutines();
    if (engine::Transform* port = CurrentGunPort(); port && partFire) {
        partFire->transform().SetPosition(port->Position());
        partFire->Play();
    }
    StartCoroutine(FireCroute());
}

engine::Routine WingShotgun::FireCroute() {
    for (int i = 0; i < bulletsPerShot; ++i) {
        BulletEnemy* bullet = NextBullet();
        engine::Transform* port = CurrentGunPort();
        if (bullet && port) bullet->Activate(*port);
        const float s = engine::Random::Range(0.0f, 0.2f);
        // About two pellets in five are followed by a pause; the others leave together, which
        // makes the clusters.
        if (s < 0.08f) co_await engine::WaitSeconds(s);
    }
}

}  // namespace game
