/*
 * Wraps Enemy with a shield and an approach. CustomAwake sets up the base enemy at a raised level
 * and switches the shield on; while it is on, TakeDamage discards hits. Nothing here switches it
 * off again: that takes a call to SetInvin(false). Update closes in on the origin until EnterOrbit
 * runs, turning about it all the while.
 */
#include "game/enemies/enemy_boss.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/balance_vars.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_end_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shell/ui_man.hpp"

namespace game {

void EnemyBoss::SetInvin(bool on) {
    invin = on;
    SetWhiteout(on ? 0.7f : 0.0f, 1.0f);
    const EnemiesMan* spawner = EnemiesManInstance.Get();
    if (SoundPlayer* player = SoundPlayer::Master(); player && spawner)
        player->PlayNamed(on ? spawner->audInvinOn : spawner->audInvinOff, SoundPlayer::effect,
                          engine::Random::Range(0.9f, 1.1f), 1.0f);
}

void EnemyBoss::EnterOrbit() {
    inOrbit = true;
}

void EnemyBoss::CustomAwake(int _level, float _scaleFactor, bool setAsBoss) {
    engine::Log::Info("boss damage multiplier ", DataMan::Data().precentDamMult);
    if (LevelMan* lm = LevelMan::instance) lm->SetHealth(lm->MaxHealth());
    Enemy::CustomAwake(_level + BalanceVars::enmBoss_LevelBonus, _scaleFactor, setAsBoss);
    // After the base call, which sets layer 9.
    gameObject().layer = 20;
    SetInvin(true);
    if (UIMan* ui = UIMan::instance) ui->SetAutoFire(false);
}

void EnemyBoss::TakeDamage(MegaInt d) {
    if (invin) return;
    Enemy::TakeDamage(d);
}

void EnemyBoss::DestroyEffect(bool credit) {
    if (credit) {
        ++beatenThisRun;
        if (LevelEndMan* end = LevelEndMan::instance) end->forceNextSpeech = true;
        if (CamShake* shake = CamShake::instance) shake->AddTrauma(0.2f);
        if (DataMan* dm = DataMan::instance) dm->SetCurrentBossLevel(0);
        if (EnemiesMan* spawner = EnemiesManInstance.Get()) spawner->EndLevel();
    }
    if (LevelMan* lm = LevelMan::instance) lm->AddMoney(MegaInt(6000.0f));
    // Runs last, because the base version ends by destroying this component.
    Enemy::DestroyEffect(credit);
}

void EnemyBoss::Update() {
    const float dt = engine::Time::deltaTime;
    engine::Transform& t = transform();
    if (!inOrbit) {
        const float d = glm::length(t.Position());
        // Speed is half the distance beyond 10: 5 units per second at distance 20, 2 at 14. It
        // fades out towards 10, so `orbitDist` must be larger or the orbit is never entered.
        // Forward has to point at the planet.
        t.SetPosition(t.Position() + t.Forward() * (dt * (d - 10.0f) * 0.5f));
        if (glm::length(t.Position()) < orbitDist) EnterOrbit();
    }
    // Also runs during the approach, which makes the path a spiral. At 6 degrees per second a full
    // circle takes a minute.
    t.RotateAround(engine::Vec3{0.0f}, engine::Vec3{0.0f, 0.0f, -1.0f}, dt * orbitSpeed);
}

}  // namespace game
