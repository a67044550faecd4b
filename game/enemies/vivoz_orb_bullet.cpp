/*
 * Flies the bullet and settles what ends it. Update moves it along its own forward each frame and
 * bends that heading toward the world origin, while OnTriggerEnter picks the outcome from the
 * layer of whatever it touched. Both return at once when alive is false, so a spent bullet neither
 * moves nor hits.
 */
#include "game/enemies/vivoz_orb_bullet.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/layers.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

// The orb bullets' skin among the enemy skins.
constexpr int kOrbBulletSkin = 7;

}  // namespace

void VivozOrbBullet::CustomAwake(int _level, float _scaleFactor, bool setAsBoss) {
    Enemy::CustomAwake(_level, _scaleFactor, setAsBoss);
    // The base call has to come first, because this scales the maxHealth it leaves behind; health
    // is then refilled to the new maximum.
    maxHealth = maxHealth * MegaInt(BalanceVars::enmHealth_OtherMult);
    health = maxHealth;
    transform().SetLocalScale(engine::Vec3{0.3f});
    if (EnemiesMan* spawner = EnemiesManInstance.Get())
        spawner->ChangeEnemyMat(*this, kOrbBulletSkin, true);
    gameObject().layer = kLayerBosses;
}

void VivozOrbBullet::TakeDamage(MegaInt d) {
    (void)d;
}

// A layer outside the three cases leaves the bullet flying.
void VivozOrbBullet::OnTriggerEnter(engine::Collider& col) {
    if (!alive) return;
    switch (col.gameObject().layer) {
        case kLayerPlayerBullets:
            if (SoundPlayer* player = SoundPlayer::Master())
                player->PlayNamed("orb_bullet_pop", SoundPlayer::effect, EffectPitch(), 1.0f);
            DestroyEffect(false);
            break;
        case kLayerPlanetBody:
            DestroyEffect(false);
            if (LevelMan* lm = LevelMan::instance)
                lm->TakePercentDmg(BalanceVars::enmVivoz_bulletDam, false);
            break;
        case kLayerShips:
            DestroyEffect(false);
            if (auto* ship = col.gameObject().GetComponent<ShipIndevidual>()) ship->TakeHit();
            break;
        default:
            break;
    }
}

void VivozOrbBullet::Update() {
    if (!alive) return;
    const float dt = engine::Time::deltaTime;
    engine::Transform& t = transform();
    engine::Vec3 p = t.Position() + t.Forward() * (dt * BalanceVars::enmVivoz_bulletSpeed);
    // Turning can tip the heading out of the play plane, so z is pinned to 0 after each step.
    p.z = 0.0f;
    t.SetPosition(p);
    // At the origin -p has no direction to look along, so the turn is skipped. The blend covers a
    // share of the remaining angle: at dt 0.02 it is 0.008, so the turn is quick at first and
    // eases off.
    if (engine::Magnitude(p) > 0.0f)
        t.SetRotation(engine::Slerp(t.Rotation(), engine::LookRotation(-p, engine::kBack),
                                    dt * kTurnPerSecond));
}

}  // namespace game
