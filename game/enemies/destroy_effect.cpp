/*
 * Throws a piece of wreckage off with a random push and spin, darkens and shrinks it, and destroys
 * its object when the timer runs out. Start draws the lifetime and keeps the first colour, and
 * Update works from both.
 */
#include "game/enemies/destroy_effect.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace game {

namespace {

// Components uniform in [−s, s], s itself uniform in [0.5, 3].
engine::Vec3 RandomKick() {
    const float s = engine::Random::Range(0.5f, 3.0f);
    const float x = engine::Random::Range(-s, s);
    const float y = engine::Random::Range(-s, s);
    const float z = engine::Random::Range(-s, s);
    return {x, y, z};
}

}  // namespace

void DestroyEffect::Start() {
    auto* body = GetComponent<engine::Rigidbody>();
    // A piece without a rigid body gets one here, so plain models can be used.
    if (!body) body = &gameObject().AddComponent<engine::Rigidbody>();
    body->isKinematic = false;
    body->useGravity = false;
    body->AddForce(RandomKick(), engine::ForceMode::Impulse);
    body->AddTorque(RandomKick(), engine::ForceMode::Impulse);
    body->drag = 1.3f;
    body->angularDrag = 1.3f;
    timer = timerStart = engine::Random::Range(0.5f, 2.0f);
    rnd = GetComponent<engine::Renderer>();
    if (rnd) startCol = rnd->GetMaterial().color();
}

void DestroyEffect::Update() {
    const float dt = engine::Time::deltaTime;
    timer -= dt;
    // Scales the first colour each time, so the darkening does not build up. With a lifetime of 2
    // seconds it holds 0.9 until 1.8 are left and reaches 0.4 at 0.8.
    if (rnd) rnd->GetMaterial().SetColor(startCol * engine::Clamp(timer / timerStart, 0.4f, 0.9f));
    // A piece with less than a second to live shrinks from its first frame.
    if (timer < 1.0f) {
        engine::Transform& t = transform();
        t.SetLocalScale(engine::Lerp(t.LocalScale(), engine::Vec3{0.0f}, engine::Clamp01(dt * 3.0f)));
    }
    if (timer < 0.0f) scene().Destroy(gameObject());
}

}  // namespace game
