/*
 * Runs a rod from release to destruction. Update draws it in to the ring, circles it and counts
 * down the reload, while the SpawnEffect coroutine grows it and raises the moveSpeed that Update
 * reads. Reaching the ring sets inOrbit, which arms the beam and lets a lit rod be hit.
 * BeamCollision then starts a laser pulse whose callback deals the damage.
 */
#include "game/enemies/zirud_rod.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/layers.hpp"
#include "game/core/play_field.hpp"
#include "game/enemies/beam_pulse.hpp"
#include "game/enemies/enm_zirud.hpp"
#include "game/enemies/zirud_rod_beam.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/constant_rotate.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

// Circling happens in the XY plane, so this is both the axis of the orbit and the up direction
// that turns a rod's top toward the camera.
constexpr engine::Vec3 kPlaneUp{0.0f, 0.0f, -1.0f};
constexpr int kUnlitSkin = 5;
constexpr int kLitSkin = 4;

}  // namespace

void ZirudRod::CustomAwake(float _moveSpd, float _damPercent) {
    moveSpeed = _moveSpd;
    damPercent = _damPercent;
    if (auto* spin = GetComponentInChildren<ConstantRotate>())
        spin->mult = engine::Random::Range(1.0f, 3.0f);
    const int current =
        LevelMan::instance ? LevelMan::instance->Level() : DataMan::Data().currentLevel;
    Enemy::CustomAwake(current + BalanceVars::enmBoss_LevelBonus, 1.0f, false);
    SetBeamWidth(fireEffect.Get(), 0.0f);
    GenerateCollider(false);
    if (EnemiesMan* spawner = EnemiesManInstance.Get())
        spawner->ChangeEnemyMat(*this, kUnlitSkin, true);
    gameObject().layer = kLayerBosses;
    beam_ = GetComponentInChildren<ZirudRodBeam>(true);
    StartCoroutine(SpawnEffect());
}

void ZirudRod::ActivateRod() {
    if (auto* capsule = GetComponentInChildren<engine::CapsuleCollider>())
        capsule->SetEnabled(false);
    gameObject().layer = kLayerEnemies;
    if (EnemiesMan* spawner = EnemiesManInstance.Get())
        spawner->ChangeEnemyMat(*this, kLitSkin, true);
    // Set before LitSize is read, which then returns 1.2 instead of 1.0.
    rodActive = true;
    transform().SetLocalScale(engine::Vec3{LitSize()});
    if (engine::GameObject* glow = litGlow.Get()) glow->SetActive(true);
}

void ZirudRod::BeamCollision() {
    // The timer starts at zero, so a new rod can fire only after an Update has taken it below.
    if (reloadTimer >= 0.0f) return;
    StartCoroutine(FireCroute());
    reloadTimer = kReload;
}

void ZirudRod::TakeDamage(MegaInt /*d*/) {}

void ZirudRod::DestroyEffect(bool credit) {
    Enemy::DestroyEffect(credit);
    scene().Destroy(gameObject());
}

void ZirudRod::OnTriggerEnter(engine::Collider& col) {
    if (!alive || !inOrbit || !rodActive || col.gameObject().layer != kLayerPlayerBullets) return;
    // The owner is told while the rod still exists.
    if (Enm_Zirud* owner = zirud.Get()) owner->DestroyRod(*this);
    DestroyEffect(false);
}

void ZirudRod::Update() {
    const float dt = engine::Time::deltaTime;
    engine::Transform& t = transform();
    if (!inOrbit) {
        const float e = glm::length(t.Position()) - orbitDist;
        // A rod that starts inside the ring has a negative distance here and counts as arrived at
        // once.
        if (e < 0.1f) {
            inOrbit = true;
            if (ZirudRodBeam* b = beam_.Get()) b->SetArmed(true);
        } else {
            // Closes in by a tenth of its distance per second, slowing as it nears: from 12 units
            // out it takes about 2.8 seconds.
            t.SetPosition(t.Position() - t.Position() * (dt * 0.1f));
        }
    }
    t.RotateAround(engine::Vec3{0.0f}, kPlaneUp, -dt * moveSpeed);
    t.SetRotation(engine::LookRotation(-t.Position(), kPlaneUp));
    reloadTimer -= dt;
    if (ZirudRodBeam* b = beam_.Get(); b && b->Armed()) {
        // The guide's length is in local units: at scale 1.2, 6 world units become 5.
        const float scale = t.LossyScale().z;
        b->SetGuideLength((glm::length(t.Position()) - kHomePlanetRadius) /
                          (scale != 0.0f ? scale : 1.0f));
    }
}

engine::Routine ZirudRod::SpawnEffect() {
    // The settled speed, kept aside because moveSpeed is overwritten each frame.
    const float m = moveSpeed;
    float t = 0.0f;
    while (t < 1.0f) {
        transform().SetLocalScale(engine::Vec3{(0.2f + 0.8f * t) * LitSize()});
        t += engine::Time::deltaTime * 0.4f;
        // Starts near 13 times the settled speed and is down to 7 times at half growth. The whole
        // effect lasts 2.5 seconds.
        moveSpeed = m + m * (1.0f - t) * 12.0f;
        co_await engine::NextFrame();
    }
    // The last pass stops short of full size and can leave the speed slightly off, so both are set
    // exactly.
    transform().SetLocalScale(engine::Vec3{LitSize()});
    moveSpeed = m;
}

void ZirudRod::AimLaser() {
    engine::LineRenderer* line = fireEffect.Get();
    if (!line) return;
    const engine::Transform& port = line->transform();
    const float scale = port.LossyScale().z;
    const float reach = glm::length(port.Position()) - kHomePlanetRadius;
    line->SetPositionCount(2);
    line->SetPosition(0, engine::Vec3{0.0f});
    line->SetPosition(1, engine::Vec3{0.0f, 0.0f, scale != 0.0f ? reach / scale : reach});
}

engine::Routine ZirudRod::FireCroute() {
    // This function is no coroutine itself, so the aim is taken at once when BeamCollision calls
    // it.
    AimLaser();
    return BeamPulse(fireEffect, kLaserWidth, [this] {
        if (SoundPlayer* player = SoundPlayer::Master())
            player->PlayNamed(fxLaserFire, SoundPlayer::effect, EffectPitch(), 1.0f);
        if (engine::ParticleSystem* sparks = partHit.Get()) {
            // The point on the surface straight below the rod.
            sparks->transform().SetPosition(engine::Normalized(transform().Position()) *
                                            kHomePlanetRadius);
            sparks->Play();
        }
        if (LevelMan* lm = LevelMan::instance) lm->TakePercentDmg(damPercent, false);
    });
}

}  // namespace game
