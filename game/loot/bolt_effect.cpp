/*
 * Drives a beam that fades in and out while it hangs on the fleet. SetActive places it and starts
 * a coroutine that moves activeMult between 0 and 1; while active is set, FixedUpdate multiplies
 * the line widths by that fade and redraws the main arc. Start has to record the authored widths
 * first, because FixedUpdate overwrites them in the renderers. Separately, GetOverlaps refills
 * enemiesInRange for its caller and triggers a flash and a sound for what it finds.
 */
#include "game/loot/bolt_effect.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/loot/powerup.hpp"
#include "game/progression/level_man.hpp"

namespace game {

namespace {

constexpr float kArcLength = 30.0f;
constexpr float kArcJitter = 0.14f;

void PlayAll(std::initializer_list<engine::ParticleSystem*> systems, bool play) {
    // Refs that were never assigned arrive here as null and are skipped.
    for (engine::ParticleSystem* p : systems)
        if (p) play ? p->Play() : p->Stop();
}

}  // namespace

void BoltEffect::Start() {
    for (int i = 0; i < kHitEffects && hitEffectPrefab; ++i) {
        // Without a prefab the loop makes nothing and hitEffects stays empty, which DamageEffect
        // allows for.
        engine::GameObject& hit = scene().Instantiate(
            hitEffectPrefab, effectHolder ? &effectHolder->transform() : nullptr);
        hitEffects.emplace_back(hit.GetComponent<engine::ParticleSystem>());
    }
    if (lineGlow) lineGlowWidth = lineGlow->startWidth;
    if (lineMain) lineMainWidth = lineMain->startWidth;
    if (lineCore) lineCoreWidth = lineCore->startWidth;
    if (gobHolder) gobHolder->SetActive(false);
}

void BoltEffect::SetActive(bool isActive) {
    if (isActive) {
        if (engine::GameObject* fleetObject = fleet.Get()) {
            engine::Transform* f = &fleetObject->transform();
            transform().SetRotation(f->Rotation());
            transform().SetPosition(f->Up() * 1.2f + engine::Vec3{0.0f, 0.0f, 0.5f});
            transform().SetParent(f);
        }
    } else {
        // Leaves the fleet, so the fading beam no longer follows its movement.
        if (LevelMan::BulletHolder) transform().SetParent(LevelMan::BulletHolder->Parent());
        if (engine::AudioSource* source = activeMainAudioSource.Get()) source->Stop();
    }
    PlayAll({prtSwirl1.Get(), prtSwirl2.Get(), prtCore.Get(), prtPulse.Get()}, isActive);
    // A fade still running must end first, or two coroutines would pull activeMult in opposite
    // directions. The new one carries on from the current value, so a quick off and on does not
    // jump.
    StopAllCoroutines();
    StartCoroutine(SetActiveCroute(isActive));
}

void BoltEffect::SetActiveBool(bool isActive) {
    active = isActive;
    if (gobHolder) gobHolder->SetActive(isActive);
}

engine::Routine BoltEffect::SetActiveCroute(bool isActive) {
    if (isActive) {
        activeMainAudioSource = Powerup::PlayEffect(boltSoundEffect);
        SetActiveBool(true);
        co_await engine::WaitSeconds(3.0f);
        while (activeMult < 1.0f) {
            // Two units per second make a full fade last half a second; min stops the last step
            // from passing 1.
            activeMult = std::min(1.0f, activeMult + 2.0f * engine::Time::deltaTime);
            co_await engine::NextFrame();
        }
        co_await engine::WaitSeconds(5.0f);
    } else {
        while (activeMult > 0.0f) {
            activeMult = std::max(0.0f, activeMult - 2.0f * engine::Time::deltaTime);
            co_await engine::NextFrame();
        }
        // active stays true through the fade and these five seconds, so Active() still reports
        // true for about 5.5 s after a switch-off from full strength.
        co_await engine::WaitSeconds(5.0f);
        SetActiveBool(false);
    }
}

void BoltEffect::FixedUpdate() {
    if (!active) return;
    const float n = engine::PerlinNoise(1.0f, 2.0f * static_cast<float>(engine::Time::time) + 1.0f);
    const auto width = [this, n](engine::LineRenderer* line, float spread, float base) {
        // The noise widens the line on top of its authored width. With fade 0.5, noise 0.5, spread
        // 0.3 and base 0.2 the width is 0.5 × (0.15 + 0.2) = 0.175.
        if (line) line->startWidth = line->endWidth = activeMult * (n * spread + base);
    };
    width(lineGlow.Get(), 0.5f, lineGlowWidth);
    width(lineMain.Get(), 0.3f, lineMainWidth);
    width(lineCore.Get(), 0.1f, lineCoreWidth);
    const float dt = engine::Time::deltaTime;
    if (prtSwirl1) prtSwirl1->transform().Rotate(engine::kUp, 60.0f * dt);
    if (prtSwirl2) prtSwirl2->transform().Rotate(engine::kUp, 100.0f * dt);
    if (prtCore) prtCore->transform().Rotate(engine::kUp, -17.0f * dt);
    ShapeArc();
}

void BoltEffect::ShapeArc() {
    engine::LineRenderer* line = lineMain.Get();
    // At least two points are needed, since a single one would make last zero and the division
    // below invalid.
    if (!line || line->PositionCount() < 2) return;
    const int last = line->PositionCount() - 1;
    const float t = static_cast<float>(engine::Time::time) * 9.0f;
    for (int i = 0; i <= last; ++i) {
        // With 31 points, point 1 lies at 1/30 of the arc: y is 1, free is 0.2 and the sideways
        // shift is at most about 0.028. From a sixth of the length, 5 units out, the full 0.14
        // applies.
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // Pinned at the root, free further out.
        const float free = std::min(1.0f, along * 6.0f);
        const float x = (engine::PerlinNoise(static_cast<float>(i) * 0.7f, t) - 0.5f) * 2.0f;
        line->SetPosition(i, engine::Vec3{x * kArcJitter * free, along * kArcLength, 0.0f});
    }
}

void BoltEffect::GetOverlaps() {
    enemiesInRange.clear();
    // The box reaches from 10 units behind the root to 30 ahead of it, where the drawn arc ends
    // too.
    const engine::Vec3 centre = transform().Position() + transform().Up() * kReachCentre;
    for (engine::Collider* c : engine::Physics::OverlapBox(
             centre, engine::Vec3{kHalfWidth, kHalfLength, kHalfWidth}, transform().Rotation(),
             engine::LayerMask{1u} << kLayerEnemies)) {
        if (Enemy* e = c->gameObject().GetComponent<Enemy>()) {
            enemiesInRange.emplace_back(e);
            DamageEffect(c->transform());
        }
    }
}

void BoltEffect::DamageEffect(const engine::Transform& t) {
    const engine::Vec3 origin = transform().Position();
    const float d = glm::distance(origin, t.Position());
    if (!hitEffects.empty()) {
        if (engine::ParticleSystem* hit =
                hitEffects[static_cast<std::size_t>(hitEffectIterator) % hitEffects.size()].Get()) {
            // Halfway between the enemy and the point on the beam equally far from the root. For a
            // root at the origin, a beam along Y and an enemy at (3, 4, 0), d is 5, the beam point
            // (0, 5, 0) and the flash sits at (1.5, 4.5, 0).
            hit->transform().SetPosition((t.Position() + origin + transform().Up() * d) * 0.5f);
            hit->Play();
        }
    }
    Powerup::PlayEffect(sndBoltHit, 0.8f, 1.2f);
    hitEffectIterator = (hitEffectIterator + 1) % kHitEffects;
}

}  // namespace game
