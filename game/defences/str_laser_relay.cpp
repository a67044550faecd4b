/*
 * Keeps a beam whose width doubles as its charge. Update grows or shrinks lRendWidth each frame,
 * derives charged from it, and then sets the beam's shape and the loudness of the hum from the
 * same value. FireStructure only reads charged, so damage depends on the last Update. The charge
 * belongs to the relay and not to a target: a new target found while the beam is still wide can
 * burn at once.
 */
#include "game/defences/str_laser_relay.hpp"

#include <limits>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/layers.hpp"
#include "game/defences/model_stages.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/ark_upgrade_man.hpp"

namespace game {

namespace {

constexpr engine::LayerMask kEnemyMask = 1u << kLayerEnemies;

// Yields null when either the child or its line renderer is missing; the users of both lines check
// for that.
engine::LineRenderer* LineAt(const engine::GameObject& root, const char* path) {
    engine::GameObject* o = root.Find(path);
    return o ? o->GetComponent<engine::LineRenderer>() : nullptr;
}

}  // namespace

void Str_LaserRelay::Awake() {
    lRend = LineAt(gameObject(), "LaserRend");
    lRendFade = LineAt(gameObject(), "LaserRendFade");
}

void Str_LaserRelay::Init(int _level, int _structureIndex, PlanetMan& p) {
    FindModelStages(*this, "0A/1A", "0A/2A");
    if (engine::GameObject* converge = gameObject().Find("0A/0B/Prt_Converge"))
        prt = converge->GetComponent<engine::ParticleSystem>();
    Structure::Init(_level, _structureIndex, p);
    RaiseAlongUp(*this, kRaise);
    targetLocation = transform().Rotation();
    // Has to follow the search for prt above, since SetEmission does nothing without it.
    SetEmission(false);
}

void Str_LaserRelay::FireStructure() {
    Enemy* target = currentTarget.Get();
    if (!charged || !target) return;
    // The damage lands at once with no bullet in between, scaled by the same ArkUpgrades entry as
    // the hits of Str_TriBeam.
    target->TakeDamage(DamagePerShot() * MegaInt(ArkUpgradeMan::ArkUpgrades[1]));
}

void Str_LaserRelay::SetEmission(bool on) {
    engine::ParticleSystem* p = prt.Get();
    // Update calls this every frame, so an unchanged state returns early instead of restarting or
    // stopping the particles again.
    if (!p || p->IsEmitting() == on) return;
    if (on)
        p->Play(false);
    else
        p->Stop(false);
}

// Called every frame: while the clip is not ready it gives up quietly and tries again on the next.
// The loop keeps running without a target and is merely silent at width 0.
void Str_LaserRelay::KeepHumming() {
    engine::AudioSource* source = laserSound.Get();
    if (!source || source->IsPlaying()) return;
    if (!source->Clip()) {
        engine::ClipPtr clip = laserClip.Get();
        if (!clip) return;
        source->SetClip(clip);
        source->SetLoop(true);
    }
    source->Play();
}

void Str_LaserRelay::Update() {
    const float dt = engine::Time::deltaTime;
    float beamLength = kIdleLength;
    const Enemy* target = currentTarget.Get();
    if (target && target->alive) {
        SetEmission(true);
        targetLocation = AimFrom(transform().Position());
        transform().SetRotation(
            engine::Slerp(transform().Rotation(), targetLocation, kTurnRate * dt));
        lRendWidth += kChargeRate * dt;
        const auto hit =
            engine::Physics::Raycast(transform().Position(), transform().Forward(),
                                     std::numeric_limits<float>::infinity(), kEnemyMask);
        beamLength = hit ? hit->distance : kHitLength;
    } else {
        SetEmission(false);
        lRendWidth -= kDischargeRate * dt;
    }

    // The cap also bounds the afterglow: from 0.15 at 0.2 per second, the relay stays charged for
    // about 0.25 s and the beam is gone after 0.75 s.
    lRendWidth = engine::Clamp(lRendWidth, 0.0f, kMaxWidth);
    charged = lRendWidth > kChargedWidth;
    if (engine::LineRenderer* line = lRend.Get()) {
        line->SetPositionCount(2);
        line->SetPosition(0, engine::Vec3{0.0f});
        line->SetPosition(1, engine::Vec3{0.0f, 0.0f, beamLength});
    }
    for (engine::LineRenderer* line : {lRend.Get(), lRendFade.Get()}) {
        if (!line) continue;
        line->startWidth = lRendWidth;
        line->endWidth = lRendWidth;
    }
    KeepHumming();
    // At the full width of 0.15 the hum reaches 0.15 * 5 = 0.75 of the effect volume.
    if (engine::AudioSource* source = laserSound.Get())
        source->SetVolume(lRendWidth * 5.0f * SoundPlayer::GetVolume(SoundPlayer::effect));
}

}  // namespace game
