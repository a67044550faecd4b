/*
 * Runs the bolt as a coroutine that charges, discharges and cleans up, while a separate
 * subscription to the level tick deals the damage. The two meet in dmgActive, damageValue and
 * tickTimer: the coroutine sets them, and BoltTick returns at once until dmgActive is true. Post
 * effects and the button state are put back when the second loop ends.
 */
#include "game/loot/pow_bolt.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "game/core/balance_vars.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/fleet/control_man.hpp"
#include "game/loot/bolt_effect.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/post_pos_man.hpp"

namespace game {

namespace {

void SetBolt(bool on) {
    if (ControlMan* controls = ControlMan::instance) controls->SetBolt(on);
}

void HoldShake(float m) {
    if (CamShake* shake = CamShake::instance) shake->MinTrauma(m);
}

}  // namespace

void pow_Bolt::OnEnable() {
    tickToken_ = LevelMan::Tick.Subscribe([this] { BoltTick(); });
}

void pow_Bolt::OnDisable() {
    LevelMan::Tick.Unsubscribe(tickToken_);
}

void pow_Bolt::BoltTick() {
    if (!dmgActive) return;
    BoltEffect* beam = boltEffect.Get();
    if (!beam) return;
    // With kTicksPerScan at 5, tick 1 searches and sets the timer to 5, ticks 2 to 6 count it down
    // to 0, and tick 7 searches again.
    if (tickTimer <= 0) {
        tickTimer = kTicksPerScan;
        beam->GetOverlaps();
    } else {
        tickTimer -= 1;
    }
    std::erase_if(beam->enemiesInRange,
                  [](const engine::Ref<Enemy>& e) { return !e || !e->alive; });
    // A copy: a kill may change what the beam holds.
    const std::vector<engine::Ref<Enemy>> hit = beam->enemiesInRange;
    for (const engine::Ref<Enemy>& e : hit)
        if (e && e->alive) e->TakeDamage(damageValue);
}

engine::Routine pow_Bolt::ActionCroute() {
    SetBolt(true);
    // Fixed once per use, so a change in bullet damage during the beam does not reach it. Without
    // an EnemiesMan the value of the former use stays.
    if (EnemiesMan* enemies = EnemiesMan::instance)
        damageValue = enemies->damagePerPlayerBullet / MegaInt(BalanceVars::powerBolt_DptMult);
    if (BoltEffect* beam = boltEffect.Get()) beam->SetActive(true);
    SetActive(true);
    if (PostPosMan* post = PostPosMan::instance) {
        post->SetValue(PostPosMan::bloomThr, 0.3f, 3.0f);
        post->SetValue(PostPosMan::bloomInt, 3.0f, 4.0f);
        post->SetValue(PostPosMan::cab, 0.3f, 2.0f);
    }
    timer = kChargeSeconds;
    while (timer > 0.0f) {
        timer -= engine::Time::deltaTime;
        co_await engine::NextFrame();
        HoldShake(0.04f);
    }

    timer = BalanceVars::powerBolt_Time;
    // Searched afresh on the first tick: what a former use found is not in this beam.
    tickTimer = 0;
    dmgActive = true;
    while (timer > 0.0f) {
        timer -= engine::Time::deltaTime;
        co_await engine::NextFrame();
        HoldShake(0.07f);
    }

    if (PostPosMan* post = PostPosMan::instance) {
        post->SetDefault(PostPosMan::bloomThr, 2.0f);
        post->SetDefault(PostPosMan::bloomInt, 1.0f);
        post->SetDefault(PostPosMan::cab, 3.0f);
    }
    if (BoltEffect* beam = boltEffect.Get()) beam->SetActive(false);
    SetActive(false);
    // Nothing is awaited after the loop, so no frame passes between hiding the beam and ending its
    // damage.
    dmgActive = false;
    SetBolt(false);
}

}  // namespace game
