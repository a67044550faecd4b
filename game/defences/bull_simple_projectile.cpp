/*
 * Launches a straight-flying projectile and retires it after a hit. The active flag splits its
 * life: while it is set Update moves the projectile forward, and once DestroyEffect clears it
 * Update counts destructionTimer down and switches the whole object off. Derived projectiles build
 * on the same Activate, DestroyEffect and LingerUpdate.
 */
#include "game/defences/bull_simple_projectile.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/enemy_base.hpp"

namespace game {

namespace {

// Projectiles fly in the play plane; their top faces the camera.
constexpr engine::Vec3 kTowardCamera{0.0f, 0.0f, -1.0f};

}  // namespace

void Bull_SimpleProjectile::Face(const Enemy& target) {
    const engine::Vec3 to = target.transform().Position() - transform().Position();
    transform().SetRotation(engine::LookRotation(to, kTowardCamera));
}

bool Bull_SimpleProjectile::Activate(Enemy& _target, MegaInt _dmg) {
    BulletStructure::Activate(_target, _dmg);
    Face(_target);
    if (engine::Collider* c = col.Get()) c->SetEnabled(true);
    // DestroyEffect hides the body and disables the collider, so a reused projectile needs both
    // back on.
    if (engine::GameObject* body = obj.Get()) body->SetActive(true);
    // A projectile launched again while still in flight jumps back to the muzzle: its
    // streak must not be drawn across the field.
    for (engine::TrailRenderer* trail :
         gameObject().GetComponentsInChildren<engine::TrailRenderer>()) {
        trail->Clear();
        trail->emitting = true;
    }
    active = true;
    // Set at launch but counted only once active is false, so a long flight does not shorten the
    // linger.
    destructionTimer = 1.0f;
    return true;
}

void Bull_SimpleProjectile::OnTriggerEnter(engine::Collider& c) {
    if (active) BulletStructure::OnTriggerEnter(c);
}

void Bull_SimpleProjectile::DestroyEffect() {
    BulletStructure::DestroyEffect();
    if (engine::ParticleSystem* p = partDeath.Get()) p->Play();
    if (engine::Collider* c = col.Get()) c->SetEnabled(false);
    active = false;
    // Only the visible body goes off; the projectile's own object must stay on, or Update could
    // not finish the countdown.
    if (engine::GameObject* body = obj.Get()) body->SetActive(false);
}

void Bull_SimpleProjectile::LingerUpdate(float dt) {
    destructionTimer -= dt;
    if (destructionTimer < 0.0f) gameObject().SetActive(false);
}

void Bull_SimpleProjectile::Update() {
    const float dt = engine::Time::deltaTime;
    if (active)
        transform().SetPosition(transform().Position() + transform().Forward() * (speed * dt));
    else
        LingerUpdate(dt);
}

}  // namespace game
