#include "game/defences/bull_hive.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/tovik_library.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/shops/ark_upgrade_man.hpp"

namespace game {

namespace {

// How far off the line to its target an approaching drone weaves, about each axis (±50).
constexpr float kWeaveSpread = 100.0f;
// Seconds between two new headings on the way out; the first comes sooner.
constexpr float kWeaveInterval = 0.9f;
constexpr float kFirstWeave = 0.3f;
// Seconds a zap shows.
constexpr float kZapShowTime = 0.2f;
// Degrees per frame the orbit gains per second of orbiting.
constexpr float kOrbitAcceleration = 0.2f;
// How fast the drone turns towards its heading (share per second).
constexpr float kTurnRate = 6.0f;
// Backing away: seconds, scale lost per second, and the drift at half the flight speed.
constexpr float kShrinkTime = 0.6f;
constexpr float kShrinkRate = 1.4f;
constexpr float kBackOffSpeed = Bull_Hive::speed * 0.5f;

}  // namespace

bool Bull_Hive::TargetAlive() const {
    const Enemy* t = target.Get();
    return t && t->alive;
}

void Bull_Hive::SetZapLength(float length) {
    engine::LineRenderer* line = lRend.Get();
    if (!line) return;
    line->SetPositionCount(2);
    line->SetPosition(0, engine::Vec3{0.0f});
    line->SetPosition(1, engine::Vec3{0.0f, length, 0.0f});
}

bool Bull_Hive::Activate(Enemy& _target, MegaInt _dmg) {
    if (TargetAlive() || active) return false;
    // The orbit is measured on what is drawn of the target: without it there is no orbit,
    // and the drone stays free rather than setting out on a flight it cannot finish.
    const auto* look = _target.gameObject().GetComponent<engine::Renderer>();
    if (!look) return false;

    transform().SetLocalScale(engine::Vec3{1.0f});
    BulletStructure::Activate(_target, _dmg);
    target = _target;
    reloadTime = engine::Random::Range(1.2f, 1.8f);
    damage = _dmg * MegaInt(reloadTime) / MegaInt(5);
    shotTimer = reloadTime / 5.0f;

    const engine::Vec3 size = look->Bounds().size;
    orbitDistance = std::max({size.x, size.y, size.z}) / 1.9f;

    rotAxis = TovikLibrary::RandomVec3(180.0f);
    miscTimer = kFirstWeave;
    laserNotFired = true;
    destroyInProgress = false;
    active = false;
    SetZapLength(defaultLaserSize);
    transform().SetRotation(
        engine::LookRotation(_target.transform().Position() - transform().Position()));
    targetRot = transform().Rotation();
    return true;
}

void Bull_Hive::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    if (TargetAlive()) {
        Enemy& t = *target.Get();
        if (active)
            Orbit(t, dt);
        else
            Approach(t, dt);
        transform().SetRotation(engine::Slerp(transform().Rotation(), targetRot, kTurnRate * dt));
    } else if (!destroyInProgress) {
        destroyInProgress = true;
        SetZapLength(defaultLaserSize);
        miscTimer = kShrinkTime;
    }
    if (destroyInProgress) ShrinkAway(dt);
}

void Bull_Hive::Approach(const Enemy& t, float dt) {
    const engine::Vec3 to = t.transform().Position();
    miscTimer -= dt;
    if (miscTimer < 0.0f) {
        targetRot = engine::LookRotation(to - transform().Position());
        TovikLibrary::RotateRandom(targetRot, kWeaveSpread);
        miscTimer = kWeaveInterval;
    }
    if (glm::length(to - transform().Position()) > orbitDistance) {
        transform().Translate(transform().Forward() * (speed * dt), engine::Space::World);
    } else {
        active = true;
        miscTimer = 0.0f;
    }
}

void Bull_Hive::Orbit(Enemy& t, float dt) {
    const engine::Vec3 centre = t.transform().Position();
    targetRot = engine::LookRotation(centre - transform().Position());
    const engine::Vec3 away = engine::Normalized(transform().Position() - centre);
    transform().SetPosition(centre + away * orbitDistance);
    miscTimer += kOrbitAcceleration * dt;
    transform().RotateAround(centre, rotAxis, miscTimer);

    if (shotTimer < 0.0f && laserNotFired) {
        t.TakeDamage(damage * MegaInt(ArkUpgradeMan::ArkUpgrades[1]));
        SetZapLength(kZapLength);
        EffectSound(false);
        laserNotFired = false;
    }
    if (shotTimer < -kZapShowTime) {
        SetZapLength(defaultLaserSize);
        shotTimer = reloadTime;
        laserNotFired = true;
    }
    shotTimer -= dt;
}

void Bull_Hive::ShrinkAway(float dt) {
    transform().SetLocalScale(transform().LocalScale() - engine::Vec3{kShrinkRate * dt});
    miscTimer -= dt;
    transform().Translate(-transform().Forward() * (kBackOffSpeed * dt), engine::Space::World);
    if (miscTimer < 0.0f) {
        gameObject().SetActive(false);
        active = false;
    }
}

}  // namespace game
