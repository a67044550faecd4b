/*
 * Runs a boss whose shield is tied to the rods it releases. SpawnRodsCroute lets out rods,
 * activates a random one and raises stage; DestroyRod drops the shield, and bullet hits then bring
 * health down to a threshold where NextStage shields the boss and releases more. The level tick
 * drives the laser and the wing beside this. The stage number links the two sides, as it sets both
 * the next threshold and the number of rods released.
 */
#include "game/enemies/enm_zirud.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/beam_pulse.hpp"
#include "game/enemies/zirud_fight_hints.hpp"
#include "game/enemies/zirud_rod.hpp"
#include "game/enemies/zirud_rod_release.hpp"
#include "game/enemies/zirud_wing.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

constexpr int kSkin = 5;
constexpr float kLaserWidth = 0.1f;

void PlayEffect(const std::string& clip, float pitch) {
    if (SoundPlayer* player = SoundPlayer::Master())
        player->PlayNamed(clip, SoundPlayer::effect, pitch, 1.0f);
}

float RodPitch() {
    return engine::Random::Range(0.9f, 1.1f);
}

}  // namespace

void Enm_Zirud::CustomAwake(int _level, float _scaleFactor, bool setAsBoss) {
    EnemyBoss::CustomAwake(_level, _scaleFactor, setAsBoss);
    EnemiesMan* spawner = EnemiesManInstance.Get();
    rodHolder = scene().CreateObject("RodHolder", spawner ? &spawner->transform() : nullptr);
    if (spawner) spawner->ChangeEnemyMat(*this, kSkin, true);
    wingMan = GetComponentInChildren<ZirudWing>();
    // The wing is woken only when there is a spawner, since it needs the spawner's transform.
    if (ZirudWing* wing = wingMan.Get(); wing && spawner) wing->CustomAwake(spawner->transform());
    fireEffect = GetComponentInChildren<engine::LineRenderer>();
    SetBeamWidth(fireEffect.Get(), 0.0f);
}

void Enm_Zirud::EnterOrbit() {
    EnemyBoss::EnterOrbit();
    StartCoroutine(SpawnRodsCroute(kFirstRelease));
}

void Enm_Zirud::OnEnable() {
    tickToken_ = LevelMan::Tick.Subscribe([this] { OnTick(); });
}

void Enm_Zirud::OnDisable() {
    LevelMan::Tick.Unsubscribe(tickToken_);
}

void Enm_Zirud::OnTick() {
    if (!inOrbit || !alive) return;
    ++tickCount;
    // The laser ignores the shield, while the wing below fires only when the shield is down. Both
    // use the same count, which moves only in orbit.
    if (tickCount % BalanceVars::enmEnr_LaserFireRate == 0) StartCoroutine(FireCroute());
    if (tickCount % BalanceVars::enmEnr_BullFireRate == 0 && !Invin())
        if (ZirudWing* wing = wingMan.Get()) wing->Fire();
}

void Enm_Zirud::OnTriggerEnter(engine::Collider& col) {
    if (!alive || col.gameObject().layer != kLayerPlayerBullets) return;
    // A bullet reaching into the hull and the ring touches two boxes at once: one hit.
    if (lastBullet_.Get() == &col && lastBulletFrame_ == engine::Time::frameCount) return;
    lastBullet_ = &col;
    lastBulletFrame_ = engine::Time::frameCount;
    // Goes to TakeDamageActual because the public TakeDamage does nothing; bullets are therefore
    // the only damage that counts here.
    TakeDamageActual(maxHealth / MegaInt(40));
}

void Enm_Zirud::TakeDamage(MegaInt /*d*/) {}

void Enm_Zirud::TakeDamageActual(MegaInt d) {
    if (Invin()) return;
    Enemy::TakeDamage(d);
    if (!alive || Invin()) return;
    // Stage 1 puts the threshold at 0.8 of the health, stage 2 at 0.6, and each further stage 0.2
    // lower.
    if ((health / maxHealth).ToFloat() < 1.0f - 0.2f * static_cast<float>(stage)) NextStage();
}

void Enm_Zirud::NextStage() {
    SetInvin(true);
    // The current stage is passed by value as the rod count, so the increment at the end of the
    // routine does not affect its loop.
    StartCoroutine(SpawnRodsCroute(stage));
}

void Enm_Zirud::SpawnRod() {
    ZirudRod* rod = ReleaseRod(scene(), rodPrefab, rodHolder.Get(), rodFirePoint.Get(), *this,
                               BalanceVars::enmEnr_RodDamPercent);
    if (!rod) return;
    rods.emplace_back(rod);
    // Gives the rod its way back to this boss, which owns the rod list and the shield.
    rod->zirud = this;
    PlayEffect(sfxRodRelease, RodPitch());
}

void Enm_Zirud::DestroyRod(ZirudRod& r) {
    // Drops the given rod and, in the same pass, refs whose rod no longer exists.
    std::erase_if(rods, [&r](const engine::Ref<ZirudRod>& x) { return !x || x.Get() == &r; });
    SetInvin(false);
}

engine::Routine Enm_Zirud::SpawnRodsCroute(int _count) {
    for (int i = 0; i < _count; ++i) {
        SpawnRod();
        co_await engine::WaitSeconds(engine::Random::Range(1.0f, 3.0f));
    }
    co_await engine::WaitSeconds(1.0f);
    // Rods may have been destroyed during the waits, and the random pick below must not land on an
    // empty ref.
    std::erase_if(rods, [](const engine::Ref<ZirudRod>& x) { return !x; });
    if (rods.empty()) co_return;
    const auto k =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rods.size())));
    rods[k]->ActivateRod();
    PlayEffect(sfxRodActive, RodPitch());
    // Moves on only once a rod is active. The hit that started this release has already been
    // judged against the old threshold.
    ++stage;
}

engine::Routine Enm_Zirud::FireCroute() {
    // The callback captures this, so the pulse must not outlive the boss; DestroyEffect stops the
    // coroutines before the object goes.
    return BeamPulse(fireEffect, kLaserWidth, [this] {
        PlayEffect(fxLaserFire, EffectPitch());
        if (LevelMan* lm = LevelMan::instance)
            lm->TakePercentDmg(BalanceVars::enmEnr_LaserDamPercent, false);
    });
}

void Enm_Zirud::DestroyEffect(bool credit) {
    if (ZirudWing* wing = wingMan.Get()) wing->DestroyEffect();
    // Stopped before the rods are cleared, or a running release could add new ones behind the
    // loop.
    StopAllCoroutines();
    for (const auto& ref : rods) {
        ZirudRod* rod = ref.Get();
        if (!rod || !rod->alive) continue;
        // Moved out of rodHolder first, because that holder is destroyed below with whatever is
        // still in it.
        rod->transform().SetParent(LevelMan::BulletHolder, true);
        // The loop walks rods directly, so this call must not lead back into DestroyRod, which
        // erases from the same list.
        rod->DestroyEffect(false);
    }
    rods.clear();
    if (engine::GameObject* holder = rodHolder.Get()) scene().Destroy(*holder);
    EnemyBoss::DestroyEffect(credit);
    scene().Destroy(gameObject());
}

void Enm_Zirud::FightHints(BossFightHints& hints) const {
    zirud_hints::FightState state;
    state.invulnerable = Invin();
    state.boss = transform().Position();
    for (const auto& ref : rods) {
        const ZirudRod* rod = ref.Get();
        if (!rod || !rod->alive) continue;
        // Each living rod is passed on with both flags, armed beam and active, so Decide can tell
        // the activated rod from the rest.
        state.rods.push_back({rod->transform().Position(), rod->BeamArmed(), rod->rodActive});
    }
    zirud_hints::Decide(state, hints);
}

}  // namespace game
