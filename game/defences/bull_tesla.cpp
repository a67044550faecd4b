/*
 * Drives a ball that darts towards its target in short straight hops. Update picks a new heading
 * and speed whenever miscTimer passes switchDirTime, and moves the ball along its heading in
 * between. A hit, or a target that is dead or gone, ends in DestroyAbsoloute, after which Update
 * only waits out the linger.
 */
#include "game/defences/bull_tesla.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/tovik_library.hpp"
#include "game/enemies/enemy_base.hpp"

namespace game {

namespace {

// The widest swerve off the line to the target, about each axis (±60 degrees).
constexpr float kSwerveSpread = 120.0f;

}  // namespace

bool Bull_Tesla::Activate(Enemy& _target, MegaInt _dmg) {
    BulletStructure::Activate(_target, _dmg);
    target = _target;
    transform().SetRotation(
        engine::LookRotation(_target.transform().Position() - transform().Position()));
    // The first frame in flight takes a fresh heading at once.
    miscTimer = 0.0f;
    switchDirTime = 0.0f;
    speedActual = speed;
    if (engine::ParticleSystem* p = partMain.Get()) p->Play(true);
    active = true;
    if (engine::Collider* c = col.Get()) c->SetEnabled(true);
    return true;
}

void Bull_Tesla::Hit(engine::Collider& c) {
    if (!active) return;
    BulletStructure::Hit(c);
}

void Bull_Tesla::DestroyEffect() {
    BulletStructure::DestroyEffect();
    if (engine::ParticleSystem* p = partDeath.Get()) p->Play(true);
    DestroyAbsoloute();
}

void Bull_Tesla::DestroyAbsoloute() {
    if (engine::ParticleSystem* p = partMain.Get()) p->Stop(true);
    active = false;
    if (engine::Collider* c = col.Get()) c->SetEnabled(false);
    // The same timer counts up between headings in flight and down while lingering; active tells
    // which.
    miscTimer = kLingerTime;
}

void Bull_Tesla::Update() {
    const float dt = engine::Time::deltaTime;
    if (!active) {
        miscTimer -= dt;
        if (miscTimer < 0.0f) gameObject().SetActive(false);
        return;
    }
    const Enemy* t = target.Get();
    // A ball whose target is lost goes out without the hit sound or the death sparks.
    if (!t || !t->alive) {
        DestroyAbsoloute();
        return;
    }
    miscTimer += dt;
    if (miscTimer > switchDirTime) {
        switchDirTime = engine::Random::Range(0.1f, 0.3f);
        // With speed at 3 a hop runs at roughly 2.1 to 3.9 units per second.
        speedActual = speed * engine::Random::Range(0.7f, 1.3f);
        miscTimer = 0.0f;
        engine::Quat heading =
            engine::LookRotation(t->transform().Position() - transform().Position());
        // The swerve is applied to a fresh line to the target, not to the current rotation, so
        // swerves do not add up and the ball keeps closing in.
        TovikLibrary::RotateRandom(heading, kSwerveSpread);
        transform().SetRotation(heading);
    }
    transform().Translate(transform().Forward() * (speedActual * dt), engine::Space::World);
}

}  // namespace game
