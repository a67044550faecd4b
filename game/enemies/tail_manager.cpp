/*
 * Flies the ship by moving a target, movePoint, and letting the cockpit trail after it. LateUpdate
 * pushes the target in or out until it lies within a band around orbitDist, MoveMods adds drift
 * and flits, and the cockpit then closes part of the gap and faces the origin. The in-orbit flag
 * links them: a flit clears it, reaching the band sets it.
 */
#include "game/enemies/tail_manager.hpp"

#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/play_field.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/progression/enemies_man.hpp"

namespace game {

namespace {

constexpr engine::Vec3 kPlaneUp{0.0f, 0.0f, -1.0f};
// A ship made without a spawner (a showcase, a test) keeps to a middling ring.
constexpr engine::Vec2 kLoneDistRange{0.5f, 8.0f};

}  // namespace

void TailManager::CustomAwake(Enemy& e) {
    EnemyPart::CustomAwake(e);
    const EnemiesMan* spawner = e.EnemiesManInstance.Get();
    const engine::Vec2 range = spawner ? spawner->enmDistRange : kLoneDistRange;
    // The range's x is a share of y, not a distance: {0.5, 8} puts the ring between 4 and 8 units
    // out.
    orbitDist = engine::Random::Range(range.x * range.y, range.y);
    const float u = engine::Random::Range(0.7f, 1.3f);
    const float s = engine::Random::Range(0.0f, 1.0f) > 0.5f ? 1.0f : -1.0f;
    // Scales the template's value in place, so 0.5 becomes 0.35 to 0.65, with the sign choosing
    // the direction of drift.
    orbitSpeed *= u * s;
    movePoint = transform().Position();
}

void TailManager::CreateParts() {
    Enemy* cockpit = parentEnemy.Get();
    if (!cockpit || !specificObject) return;
    const std::vector<engine::Transform*> ports = cockpit->transform().Children();
    for (engine::Transform* port : ports) {
        if (port->gameObject().name != "TailPort") continue;
        engine::GameObject& tail =
            scene().Instantiate(specificObject, port->Position(), port->Rotation(), &transform());
        tail.tag = "EnmElse";
    }
}

void TailManager::MoveMods() {
    const float dt = engine::Time::deltaTime;
    if (flitTimer < 0.0f) {
        const engine::Vec3 p = parentEnemy->transform().Position();
        const float rx = engine::Random::Range(-flitMag, flitMag);
        const float ry = engine::Random::Range(-flitMag, flitMag);
        const float rz = engine::Random::Range(-flitMag, flitMag);
        const engine::Vec3 f = transform().Forward();
        movePoint = engine::Vec3{p.x + rx - 3.0f * f.x, p.y + ry - 3.0f * f.y,
                                 engine::Clamp(p.z + rz - 3.0f * f.z, -0.5f, 0.5f)};
        // At 0.5 flits per second the next one comes after 1.6 to 2.4 seconds.
        flitTimer = (1.0f / flitFreq) * engine::Random::Range(0.8f, 1.2f);
        SetInOrbit(false);
    }
    flitTimer -= dt;
    movePoint += transform().Right() * (orbitSpeed * dt);
}

void TailManager::LateUpdate() {
    Enemy* cockpit = parentEnemy.Get();
    if (!cockpit || !cockpit->alive) return;
    const float dt = engine::Time::deltaTime;
    if (!InOrbit()) {
        const float d = glm::length(movePoint);
        if (d > (1.0f + kOrbitBand) * orbitDist)
            movePoint += transform().Forward() * (dt * moveSpeed);
        else if (d < (1.0f - kOrbitBand) * orbitDist)
            movePoint -= transform().Forward() * (dt * moveSpeed);
        else
            SetInOrbit(true);
    }
    MoveMods();
    engine::Transform& t = cockpit->transform();
    const engine::Vec3 p = t.Position();
    // The clamp stops a long frame from overshooting: 0.3 s at speed 4 gives 1.2, cut to 1, which
    // lands exactly on the target.
    const engine::Vec3 next = p + (movePoint - p) * engine::Clamp01(dt * moveSpeed);
    t.SetPosition(next);
    if (glm::length(next) > 0.0f) t.SetRotation(engine::LookRotation(-next, kPlaneUp));
}

}  // namespace game
