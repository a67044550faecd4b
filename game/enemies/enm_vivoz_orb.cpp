/*
 * Drives one shield orb from its creation by the boss to its death. Update counts a timer down and
 * calls SpawnBullet, which places bullets under a holder borrowed from the boss; the pause depends
 * on the share of the ring already destroyed, also asked of the boss. Damage comes in only through
 * OnTriggerEnter, and DestroyEffect removes the orb's bullets before reporting a credited kill.
 * The boss is reached through VivozVers, which returns null once the boss is gone.
 */
#include "game/enemies/enm_vivoz_orb.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/i_vivoz.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/constant_rotate.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

// The orbs' skin among the enemy skins.
constexpr int kOrbSkin = 1;

// Falls back to the saved current level when no LevelMan is running.
int CurrentLevel() {
    return LevelMan::instance ? LevelMan::instance->Level() : DataMan::Data().currentLevel;
}

}  // namespace

void Enm_VivozOrb::CustomAwake(IVivoz& _vivozVers) {
    Enemy::CustomAwake(CurrentLevel(), 1.0f, false);
    vivozVers_ = &_vivozVers;
    // IVivoz is a bare interface whose pointer cannot tell when its object dies. The cross-cast
    // finds the component behind it, and the Ref to that component serves as the life check in
    // VivozVers.
    vivozLife_ = dynamic_cast<engine::Component*>(&_vivozVers);
    auto& tumble = gameObject().AddComponent<ConstantRotate>();
    tumble.m_update =
        engine::Vec3{engine::Random::Range(-90.0f, 90.0f), engine::Random::Range(-90.0f, 90.0f),
                     engine::Random::Range(-90.0f, 90.0f)};
    // Up to 0.8 s to the first bullet; it may already be due.
    timer = engine::Random::Range(0.0f, 3.0f) - 2.2f;
    if (EnemiesMan* spawner = EnemiesManInstance.Get())
        spawner->ChangeEnemyMat(*this, kOrbSkin, true);
    gameObject().layer = kLayerBosses;
}

IVivoz* Enm_VivozOrb::VivozVers() const {
    return vivozLife_ ? vivozVers_ : nullptr;
}

void Enm_VivozOrb::TakeDamage(MegaInt d) {
    (void)d;
}

void Enm_VivozOrb::DestroyEffect(bool credit) {
    for (const auto& ref : bulletList)
        if (Enemy* bullet = ref.Get(); bullet && bullet->alive) bullet->DestroyEffect(false);
    bulletList.clear();
    // The report goes out before the orb's own teardown, and the base class below always gets
    // false, so credit here counts only toward the ring.
    if (credit)
        if (IVivoz* boss = VivozVers()) boss->VivozOrbDestroyed();
    engine::GameObject& self = gameObject();
    Enemy::DestroyEffect(false);
    scene().Destroy(self);
}

void Enm_VivozOrb::OnTriggerEnter(engine::Collider& col) {
    if (!alive || col.gameObject().layer != kLayerPlayerBullets) return;
    // The qualified call goes straight to the base class; a plain TakeDamage would land in the
    // empty override above.
    Enemy::TakeDamage(maxHealth / MegaInt(BalanceVars::enmVivozOrb_BulletsToKill));
}

// A full ring pauses between the base time and the base plus the addition. With half the ring
// gone, that pause is cut by half of enmVivoz_bulletSpawnOrbDestMult.
float Enm_VivozOrb::NextBulletTimer(float percentDestroyed) {
    return (engine::Random::Range(0.0f, BalanceVars::enmVivoz_bulletSpawnTimerAddition) +
            BalanceVars::enmVivoz_bulletSpawnTimer) *
           (1.0f - BalanceVars::enmVivoz_bulletSpawnOrbDestMult * percentDestroyed);
}

void Enm_VivozOrb::Update() {
    if (!alive) return;
    if (timer < 0.0f) {
        const IVivoz* boss = VivozVers();
        // The timer restarts even if SpawnBullet then finds no prefab or holder, so the next try
        // waits a full pause. Without a boss the share counts as 0, the longest pause.
        timer = NextBulletTimer(boss ? boss->OrbPercentDestroyed() : 0.0f);
        SpawnBullet();
    } else {
        timer -= engine::Time::deltaTime;
    }
}

void Enm_VivozOrb::SpawnBullet() {
    IVivoz* boss = VivozVers();
    engine::GameObject* holder = boss ? boss->OrbBulletHolder() : nullptr;
    if (!bulletPrefab || !holder) return;
    // Heading "up" the screen with its top toward the camera, then turned about z.
    const engine::Quat heading = engine::Euler(0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f)) *
                                 engine::LookRotation(engine::kUp, engine::kBack);
    // The parent is the boss's holder and not the orb, whose tumbling would swing the bullet
    // around with it.
    engine::GameObject& o =
        scene().Instantiate(bulletPrefab, transform().Position(), heading, &holder->transform());
    auto* bullet = o.GetComponent<Enemy>();
    if (!bullet) {
        scene().Destroy(o);
        return;
    }
    bullet->EnemiesManInstance = EnemiesManInstance;
    bullet->CustomAwake(CurrentLevel(), 1.0f, false);
    bullet->GenerateCollider(false);
    // Entries stay until the orb dies, so readers must check that each bullet still exists and is
    // alive.
    bulletList.emplace_back(bullet);
    if (SoundPlayer* player = SoundPlayer::Master())
        player->PlayNamed("orb_shot", SoundPlayer::effect, EffectPitch(), 1.0f);
}

}  // namespace game
