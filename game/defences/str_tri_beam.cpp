/*
 * Deals damage at the moment of the shot and leaves the picture of it to the next Update.
 * FireStructure hurts the target, picks the next line and raises firing. Update turns the turret,
 * lets DrawBeam use up that flag, and runs FadeBeams for as long as fired says a beam may be lit.
 * The ray that DrawBeam casts decides only what is seen and heard, not who is hurt.
 */
#include "game/defences/str_tri_beam.hpp"

#include <limits>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/layers.hpp"
#include "game/core/tovik_sounds.hpp"
#include "game/defences/model_stages.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/shops/ark_upgrade_man.hpp"

namespace game {

namespace {

constexpr engine::LayerMask kEnemyMask = 1u << kLayerEnemies;
// Pitches of the shot and its impact vary by up to a tenth.
constexpr float kPitchRange = 0.1f;

// Draws along the line's own z axis; length and width 0 make the beam vanish.
void SetBeam(engine::LineRenderer& line, float length, float width) {
    line.SetPositionCount(2);
    line.SetPosition(0, engine::Vec3{0.0f});
    line.SetPosition(1, engine::Vec3{0.0f, 0.0f, length});
    line.startWidth = width;
    line.endWidth = width;
}

void PlayOn(engine::AudioSource* source, const SoundRef& clip) {
    if (!source) return;
    // Swaps the clip only when the library has one and it differs; otherwise the source keeps what
    // it holds.
    if (engine::ClipPtr c = clip.Get(); c && source->Clip() != c) source->SetClip(c);
    TovikSounds::Play(*source, SoundPlayer::effect, kPitchRange, 0.0f);
}

}  // namespace

void Str_TriBeam::Awake() {
    for (const auto& ref : lRends)
        if (engine::LineRenderer* line = ref.Get()) SetBeam(*line, 0.0f, 0.0f);
}

void Str_TriBeam::Init(int _level, int _structureIndex, PlanetMan& p) {
    FindModelStages(*this, "0A/1A", "0A/1A/1B/2A");
    Structure::Init(_level, _structureIndex, p);
    RaiseAlongUp(*this, kRaise);
    targetLocation = transform().Rotation();
}

void Str_TriBeam::FireStructure() {
    Enemy* target = currentTarget.Get();
    if (!target) return;
    targetLocation = AimFrom(transform().Position());
    target->TakeDamage(DamagePerShot() * MegaInt(ArkUpgradeMan::ArkUpgrades[1]));
    // Steps before drawing, so with three lines the first shot uses index 1, then 2, then 0. The
    // check avoids a modulo by zero.
    if (!lRends.empty()) lineIndex = (lineIndex + 1) % static_cast<int>(lRends.size());
    firing = true;
}

void Str_TriBeam::Update() {
    const float dt = engine::Time::deltaTime;
    if (const Enemy* target = currentTarget.Get(); target && target->alive) {
        targetLocation = AimFrom(transform().Position());
        transform().SetRotation(
            engine::Slerp(transform().Rotation(), targetLocation, kTurnRate * dt));
    }
    // Drawn after the turn, so the ray follows this frame's facing. Fading comes next and already
    // narrows the new beam a little.
    if (firing) DrawBeam();
    if (fired) FadeBeams(dt);
}

void Str_TriBeam::DrawBeam() {
    // Cleared before the ray is cast: a miss is not retried on later frames, and that shot simply
    // shows no beam.
    firing = false;
    const auto hit = engine::Physics::Raycast(transform().Position(), transform().Forward(),
                                              std::numeric_limits<float>::infinity(), kEnemyMask);
    if (!hit) return;
    hitPos = hit->point;
    if (!lRends.empty())
        if (engine::LineRenderer* line = lRends[static_cast<std::size_t>(lineIndex)].Get())
            SetBeam(*line, hit->distance, kBeamWidth);
    PlayOn(fireSound.Get(), fireClip);
    PlayOn(hitSound.Get(), hitClip);
    if (engine::ParticleSystem* p = prtHit.Get()) {
        // Puts the sparks where the ray struck, turned the way the turret faces.
        p->transform().SetPositionAndRotation(hitPos, transform().Rotation());
        // A burst still running from the last hit starts over, so every hit sparks.
        p->Stop(true);
        p->Play(true);
    }
    fired = true;
}

void Str_TriBeam::FadeBeams(float dt) {
    bool anyLit = false;
    for (const auto& ref : lRends) {
        engine::LineRenderer* line = ref.Get();
        if (!line || line->startWidth <= 0.0f) continue;
        // Set even if the beam reaches zero in this pass; the following pass finds nothing lit and
        // clears fired.
        anyLit = true;
        const float w = engine::Clamp01(line->startWidth - kFadeRate * dt);
        line->startWidth = w;
        line->endWidth = w;
    }
    fired = anyLit;
}

}  // namespace game
