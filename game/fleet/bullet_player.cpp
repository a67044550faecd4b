#include "game/fleet/bullet_player.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/layers.hpp"
#include "game/fleet/weapon_man.hpp"

namespace game {

void BulletPlayer::Activate(engine::Transform& _t, float _rotate) {
    transform().SetPosition(_t.Position() + _t.Forward() * kMuzzleOffset);
    transform().SetRotation(_t.Rotation() * engine::AngleAxis(_rotate, engine::kUp));
    effectTimer = 3.0f / speed;
    if (col) col->SetEnabled(true);
    active = true;
    Bullet::Activate();
    if (body) body->SetActive(true);
    // A re-launched bullet jumps: its ribbons must not draw a streak across the field.
    for (engine::TrailRenderer* trail :
         gameObject().GetComponentsInChildren<engine::TrailRenderer>()) {
        trail->Clear();
        trail->emitting = true;
    }
    if (prtTrail) {
        prtTrail->Clear();
        prtTrail->Play();
    }
}

void BulletPlayer::Update() {
    if (active) {
        ActiveUpdate();
        return;
    }
    effectTimer -= engine::Time::deltaTime;
    if (effectTimer < 0.0f) gameObject().SetActive(false);
}

void BulletPlayer::ActiveUpdate() {
    transform().Translate(transform().Forward() * (speed * engine::Time::deltaTime),
                          engine::Space::World);
}

void BulletPlayer::OnTriggerEnter(engine::Collider& col) {
    // A spent bullet touches nothing more, even in the step it was spent in.
    if (!active) return;
    const int layer = col.gameObject().layer;
    if (layer == kLayerBosses || layer == kLayerEnemies || layer == kLayerDefault) Hit(col);
}

void BulletPlayer::Hit(engine::Collider& col) {
    if (engine::Collider* immune = immuneCol.Get();
        immune && &immune->gameObject() == &col.gameObject())
        return;
    if (WeaponMan* w = wMan.Get()) {
        if (w->AugmentActive(WeaponMan::split)) {
            w->FireActual(transform(), -90.0f, &col);
            w->FireActual(transform(), 90.0f, &col);
        }
        if (w->AugmentActive(WeaponMan::pierce)) w->FireActual(transform(), 0.0f, &col);
    }
    DestroyEffect();
}

void BulletPlayer::FixedUpdate() {
    if (!active && col && col->Enabled()) col->SetEnabled(false);
}

void BulletPlayer::DestroyEffect() {
    Bullet::DestroyEffect();
    // The collider goes off before the next physics step (FixedUpdate), not now: switched
    // off inside the contact's callback, the enemy on the other side would never hear of
    // the touch that hurts it.
    active = false;
    if (body) body->SetActive(false);
    if (prtTrail) prtTrail->Stop();
    for (engine::TrailRenderer* trail :
         gameObject().GetComponentsInChildren<engine::TrailRenderer>())
        trail->emitting = false;
    if (prtDeath) prtDeath->Play();
}

}  // namespace game
