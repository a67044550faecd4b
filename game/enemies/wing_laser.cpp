/*
 * Fires the wing's beam as a coroutine. Fire lets the base class choose the next gun port and
 * starts FireLaser, which casts the ray, widens the line over several frames, calls FireActual
 * once and narrows the line again. Damage therefore comes after the beam has grown, not when the
 * shot starts.
 */
#include "game/enemies/wing_laser.hpp"

#include <limits>

#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/progression/level_man.hpp"

namespace game {

namespace {

constexpr engine::LayerMask kHitZoneMask = 1u << 17;

void SetWidth(engine::LineRenderer& line, float w) {
    line.startWidth = w;
    line.endWidth = w;
}

}  // namespace

void WingLaser::CreateParts() {
    WingManager::CreateParts();
    lRends.clear();
    for (const auto& port : gunPorts) {
        auto* line = port ? port->GetComponent<engine::LineRenderer>() : nullptr;
        if (line) SetWidth(*line, 0.0f);
        // A port without a line still adds an empty entry, which keeps lRends in step with
        // gunPorts.
        lRends.emplace_back(line);
    }
}

void WingLaser::Fire() {
    // The base call advances gunPortIndex, so it must come before FireLaser reads it.
    WingManager::Fire();
    // A shot stopped while its beam is still growing never reaches FireActual and deals no damage.
    StopAllCoroutines();
    StartCoroutine(FireLaser());
}

void WingLaser::FireActual(engine::Vec3 _hitPos) {
    PlayFireSource();
    if (partHit) {
        partHit->transform().SetPosition(_hitPos);
        partHit->Play();
    }
    if (LevelMan* lm = LevelMan::instance) lm->TakeDmg(damagePerShot, false);
}

engine::Routine WingLaser::FireLaser() {
    engine::Transform* port = CurrentGunPort();
    if (!port || lRends.empty()) co_return;
    // Held as a Ref and tested before each use, since the line may be destroyed while the
    // coroutine waits.
    const engine::Ref<engine::LineRenderer> line = lRends[static_cast<std::size_t>(gunPortIndex) % lRends.size()];
    const auto hit = engine::Physics::Raycast(port->Position(), port->Forward(),
                                              std::numeric_limits<float>::infinity(), kHitZoneMask);
    if (!hit) {
        if (line) SetWidth(*line, 0.0f);
        co_await engine::NextFrame();
        co_return;
    }
    if (line) {
        // The beam reaches from the muzzle to the hit point; the points are in the
        // muzzle's own (scaled) space.
        const float d = glm::length(hit->point - transform().Position());
        // The port's scale stretches local points, so it is divided out: a distance of 6 at scale
        // 1.5 is stored as 4. A scale of 0 falls back to the plain distance.
        const float scale = port->LossyScale().z;
        line->SetPositionCount(2);
        line->SetPosition(0, engine::Vec3{0.0f});
        line->SetPosition(1, engine::Vec3{0.0f, 0.0f, scale != 0.0f ? d / scale : d});
    }
    const Enemy* cockpit = parentEnemy.Get();
    // The width grows by 1 per second, so scale 1 reaches its 0.1 in a tenth of a second and scale
    // 2 takes twice as long.
    const float fullWidth = (cockpit ? cockpit->scaleFactor : 1.0f) / 10.0f;
    float w = 0.0f;
    while (w < fullWidth) {
        w += engine::Time::deltaTime;
        if (line) SetWidth(*line, w);
        co_await engine::NextFrame();
    }
    FireActual(hit->point);
    while (w > 0.0f) {
        w -= engine::Time::deltaTime;
        // The last step takes w below zero; the clamp makes the beam end at exactly 0.
        if (line) SetWidth(*line, engine::Clamp01(w));
        co_await engine::NextFrame();
    }
}

}  // namespace game
