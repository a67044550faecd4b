/*
 * Moves a drone from approach to circling to dive and turns its contacts into one death.
 * CustomAwake leaves trail and hit collider off; Attack switches both on and sets attacking, which
 * Update reads to choose the dive and OnTriggerEnter to accept contacts. Bullets, planet and ships
 * all lead to DestroyEffect, which tells the boss before Enemy finishes the death.
 */
#include "game/enemies/enm_vendetta_drone.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/layers.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/constant_rotate.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

// The skins of a drone: untouchable while it circles, a target once it dives.
constexpr int kCirclingSkin = 1;
constexpr int kDivingSkin = 0;

}  // namespace

void Enm_VendettaDrone::CustomAwake(float _atkSpd) {
    attackSpeed = _atkSpd;
    if (auto* spin = GetComponent<ConstantRotate>()) spin->mult = engine::Random::Range(1.0f, 3.0f);
    const int current =
        LevelMan::instance ? LevelMan::instance->Level() : DataMan::Data().currentLevel;
    Enemy::CustomAwake(current + BalanceVars::enmBoss_LevelBonus, 1.0f, false);
    GenerateCollider(false);
    if (engine::TrailRenderer* t = trail.Get()) t->SetEnabled(false);
    if (engine::Collider* c = hitCollider.Get()) c->SetEnabled(false);
    if (EnemiesMan* spawner = EnemiesManInstance.Get())
        spawner->ChangeEnemyMat(*this, kCirclingSkin, true);
    // Set after the base set-up, so this layer is the one that stays.
    gameObject().layer = kLayerBosses;
}

void Enm_VendettaDrone::Attack() {
    transform().SetLocalScale(engine::Vec3{1.2f});
    if (engine::TrailRenderer* t = trail.Get()) t->SetEnabled(true);
    if (engine::Collider* c = hitCollider.Get()) c->SetEnabled(true);
    attacking = true;
    if (EnemiesMan* spawner = EnemiesManInstance.Get())
        spawner->ChangeEnemyMat(*this, kDivingSkin, true);
    if (SoundPlayer* player = SoundPlayer::Master())
        player->PlayNamed(fxOrbAttack, SoundPlayer::effect, engine::Random::Range(0.9f, 1.1f),
                          1.0f);
}

void Enm_VendettaDrone::TakeDamage(MegaInt d) {
    (void)d;
}

void Enm_VendettaDrone::DestroyEffect(bool credit) {
    // Two contacts in one physics step must not report one drone twice.
    if (!alive) return;
    if (engine::TrailRenderer* t = trail.Get()) t->SetEnabled(false);
    // Shot or crashed, the drone counts as gone for the boss. Nothing here clears alive, so the
    // guard above relies on Enemy::DestroyEffect doing it.
    if (IVen* boss = ven.Get()) boss->VenDroneDestroyed();
    Enemy::DestroyEffect(credit);
}

void Enm_VendettaDrone::OnTriggerEnter(engine::Collider& col) {
    // Tested as well as the collider's own switch, so a contact through another collider cannot
    // kill a circling drone.
    if (!alive || !attacking) return;
    switch (col.gameObject().layer) {
        case kLayerPlayerBullets:
            DestroyEffect(false);
            break;
        case kLayerPlanetBody:
            DestroyEffect(false);
            // Twice what is left: the level is lost unless the shield is up.
            if (LevelMan* lm = LevelMan::instance) lm->TakeDmg(lm->Health() * MegaInt(2), false);
            break;
        case kLayerShips:
            DestroyEffect(false);
            if (auto* ship = col.gameObject().GetComponent<ShipIndevidual>()) ship->TakeHit();
            break;
        default:
            break;
    }
}

void Enm_VendettaDrone::Update() {
    const float dt = engine::Time::deltaTime;
    engine::Transform& t = transform();
    if (!inOrbit) {
        // Closes 30 percent of the distance per second, so from 12 units it reaches 9 in about a
        // second. The circling or dive below is added in the same frame, which bends the approach
        // into a spiral.
        t.SetPosition(t.Position() - t.Position() * (dt * 0.3f));
        if (glm::length(t.Position()) < orbitDist) inOrbit = true;
    }
    if (attacking)
        t.SetPosition(t.Position() - t.Position() * (dt * attackSpeed));
    else
        t.RotateAround(engine::Vec3{0.0f}, engine::Vec3{0.0f, 0.0f, -1.0f}, -14.0f * dt);
}

}  // namespace game
