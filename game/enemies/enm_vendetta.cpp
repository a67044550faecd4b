/*
 * Runs the boss fight as a loop between a shielded and a vulnerable phase. NextStage shields the
 * boss and starts the waves; the drones report back through VenDroneDestroyed, and the last one
 * lifts the shield. Then OnTick may fire the laser and bullets count through TakeDamageActual,
 * which calls NextStage again at the health thresholds. The phases share waveActive, stage and
 * dronesDestroyed, so these must be set before the wave routines start.
 */
#include "game/enemies/enm_vendetta.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/enm_vendetta_drone.hpp"
#include "game/enemies/ven_dive_threat.hpp"
#include "game/enemies/ven_drone_wave.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

// The skins of Vendetta: shielded while its drones are out, bare once they are gone.
constexpr int kShieldedSkin = 1;
constexpr int kBareSkin = 0;
// The laser fires on the tick after this many.
constexpr int kTicksPerShot = 20;
constexpr float kLaserWidth = 0.1f;
// At this rate the beam takes 0.2 seconds to reach full width and as long to fade.
constexpr float kLaserWidening = 0.5f;  // width per second
constexpr float kGlowWidthMult = 6.0f;
// Drones leave from the hangar on its right flank.
constexpr float kDroneReleaseOffset = 2.5f;

// Seconds between the waves of a stage, by the stage being left.
float WaveSpacing(int previousStage) {
    // The second stage therefore releases at 0 and 1.5 seconds, the third at 0, 1 and 2; the first
    // has a single wave and needs no spacing.
    if (previousStage == 1) return 1.5f;
    if (previousStage == 2) return 1.0f;
    return 0.0f;
}

}  // namespace

void Enm_Vendetta::CustomAwake(int _level, float _scaleFactor, bool setAsBoss) {
    EnemyBoss::CustomAwake(_level, _scaleFactor, setAsBoss);
    EnemiesMan* spawner = EnemiesManInstance.Get();
    // The holder is not a child of the boss, so drones do not move with it, and DestroyEffect has
    // to remove the holder separately.
    engine::GameObject& holder =
        scene().CreateObject("DroneHolder", spawner ? &spawner->transform() : transform().Parent());
    droneHolder = holder;
    SetLaserWidth(0.0f);
    if (spawner) spawner->ChangeEnemyMat(*this, kShieldedSkin, true);
}

void Enm_Vendetta::EnterOrbit() {
    EnemyBoss::EnterOrbit();
    NextStage();
}

void Enm_Vendetta::OnEnable() {
    // The callback captures this, so OnDisable must unsubscribe it before the object goes away.
    tickToken_ = LevelMan::Tick.Subscribe([this] { OnTick(); });
}

void Enm_Vendetta::OnDisable() {
    LevelMan::Tick.Unsubscribe(tickToken_);
    tickToken_ = 0;
}

void Enm_Vendetta::OnTick() {
    // waveActive starts out true, so the laser also stays silent on the way into orbit.
    if (waveActive || !alive) return;
    // The count pauses during waves rather than restarting: with 12 ticks counted before a new
    // stage, the next shot comes 9 ticks after the shield drops.
    if (++tickCount > kTicksPerShot) {
        fire_ = StartCoroutine(FireCroute());
        tickCount = 0;
    }
}

void Enm_Vendetta::OnTriggerEnter(engine::Collider& col) {
    if (!alive || col.gameObject().layer != kLayerPlayerBullets) return;
    // The loss is a fixed share of maxHealth, whatever the bullet's own damage.
    TakeDamageActual(maxHealth / MegaInt(BalanceVars::enmVen_BulletsToKill));
}

void Enm_Vendetta::TakeDamage(MegaInt d) {
    (void)d;
}

void Enm_Vendetta::TakeDamageActual(MegaInt d) {
    if (Invin()) return;
    // Named through the base class because this class's own TakeDamage ignores the damage.
    Enemy::TakeDamage(d);
    if (!alive || Invin()) return;
    const float share = (health / maxHealth).ToFloat();
    // The line lies at 0.65 in stage 1 and 0.3 in stage 2, so a share of 0.625 ends the first. In
    // stage 3 it is -0.05, which a living boss cannot fall below.
    if (share < 1.0f - 0.35f * static_cast<float>(stage)) NextStage();
}

void Enm_Vendetta::NextStage() {
    if (EnemiesMan* spawner = EnemiesManInstance.Get())
        spawner->ChangeEnemyMat(*this, kShieldedSkin, true);
    SetInvin(true);
    waveActive = true;
    // A shot still charging would fire into the new waves; silence means silence.
    StopCoroutine(fire_);
    // Stopping the routine leaves the beam at whatever width it had reached, so it is closed by
    // hand.
    SetLaserWidth(0.0f);

    const int previous = stage;
    stage = previous + 1;
    if (stage > lastStage) {
        DestroyEffect(true);
        return;
    }
    // Reset before the waves start, so that drones of the last stage do not count toward this one.
    dronesDestroyed = 0;
    const float spacing = WaveSpacing(previous);
    for (int i = 0; i < stage; ++i)
        StartCoroutine(SpawnWaveCroute(spacing * static_cast<float>(i)));
}

// A plain function, not a coroutine: the wave is filled in as soon as it is called, so stage must
// already be raised. Only the returned routine waits out the delay.
engine::Routine Enm_Vendetta::SpawnWaveCroute(float delay) {
    VenDroneWave wave;
    wave.dronePrefab = dronePrefab;
    wave.holder = droneHolder;
    wave.ven = this;
    wave.releaseSound = fxOrbRelease;
    wave.sideOffset = kDroneReleaseOffset;
    wave.stage = stage;
    return VenSpawnWaveCroute(*this, std::move(wave), delay, allDrones);
}

void Enm_Vendetta::VenDroneDestroyed() {
    // Its own death takes its drones along; that frees nothing.
    if (!alive) return;
    // The total covers waves still to come: 6, 12 or 18 drones by stage. Clearing the first wave
    // early thus does not lift the shield, and a drone reported twice would lift it too soon.
    if (++dronesDestroyed != stage * waveSize) return;
    if (EnemiesMan* spawner = EnemiesManInstance.Get())
        spawner->ChangeEnemyMat(*this, kBareSkin, true);
    waveActive = false;
    SetInvin(false);
}

void Enm_Vendetta::DestroyEffect(bool credit) {
    if (!alive) return;
    // Cleared before the drones are destroyed, because each of them calls back into
    // VenDroneDestroyed, which must then do nothing.
    alive = false;
    // Waves still waiting for their delay would otherwise release drones after the death.
    StopAllCoroutines();
    if (engine::LineRenderer* laser = fireEffect.Get()) laser->gameObject().SetActive(false);
    for (const auto& ref : allDrones) {
        Enm_VendettaDrone* drone = ref.Get();
        if (!drone || !drone->alive) continue;
        // Moved out with their world position kept, since the holder is destroyed right after the
        // loop.
        drone->transform().SetParent(LevelMan::BulletHolder, true);
        drone->DestroyEffect(false);
    }
    if (engine::GameObject* holder = droneHolder.Get()) scene().Destroy(*holder);
    engine::GameObject& self = gameObject();
    EnemyBoss::DestroyEffect(credit);
    scene().Destroy(self);
}

void Enm_Vendetta::FightHints(BossFightHints& hints) const {
    if (const auto aim = ven_dive_threat::SoonestImpact(ven_dive_threat::Diving(allDrones)))
        hints.aimPoint = aim;
}

void Enm_Vendetta::SetLaserWidth(float width) {
    if (engine::LineRenderer* laser = fireEffect.Get()) laser->startWidth = laser->endWidth = width;
    if (engine::LineRenderer* glow = fireGlow.Get())
        glow->startWidth = glow->endWidth = width * kGlowWidthMult;
}

// Zero without a beam lets the fading loop in FireCroute end at once; the widening loop has to
// test fireEffect itself, or it would never finish.
float Enm_Vendetta::LaserWidth() const {
    const engine::LineRenderer* laser = fireEffect.Get();
    return laser ? laser->startWidth : 0.0f;
}

engine::Routine Enm_Vendetta::FireCroute() {
    // Without a beam to widen the shot still lands.
    while (fireEffect && LaserWidth() < kLaserWidth) {
        SetLaserWidth(LaserWidth() + engine::Time::deltaTime * kLaserWidening);
        co_await engine::NextFrame();
    }
    if (SoundPlayer* player = SoundPlayer::Master())
        player->PlayNamed(fxLaserFire, SoundPlayer::effect, engine::Random::Range(0.9f, 1.1f),
                          1.0f);
    if (engine::ParticleSystem* sparks = fireImpact.Get()) sparks->Play();
    // Damage lands only at full width, so a shot stopped while widening costs the planet nothing.
    if (LevelMan* lm = LevelMan::instance)
        lm->TakePercentDmg(BalanceVars::enmVen_BossDamPercent, false);
    while (LaserWidth() > 0.0f) {
        SetLaserWidth(LaserWidth() - engine::Time::deltaTime * kLaserWidening);
        co_await engine::NextFrame();
    }
    // The last step can overshoot: 0.004 less 0.008 gives -0.004, which is set back to zero here.
    SetLaserWidth(0.0f);
}

}  // namespace game
