/*
 * Moves a piece of loot from its burst to its collection. The body stepped in FixedUpdate does the
 * tumbling, and Update adds the homing once the StartMoving coroutine sets pickupActive. The
 * collector's trigger and the coroutine's time limit both end in PickedUp, which lets the first
 * through and calls the kind's Collect.
 */
#include "game/loot/pick_up_man.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/layers.hpp"

namespace game {

namespace {

// Unnormalised linear blend of two rotations along the shorter way, then normalised.
engine::Quat Nlerp(const engine::Quat& a, const engine::Quat& b, float t) {
    // q and -q are the same rotation, but blending between opposite signs would take the long way
    // round.
    const engine::Quat near = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + near * t);
}

// Degrees about each axis of a uniformly random rotation.
engine::Vec3 RandomAngles() {
    return engine::EulerAngles(engine::Random::RotationUniform());
}

bool Headless() {
    const engine::App* app = engine::App::Current();
    return app && app->Headless();
}

}  // namespace

void PickUpMan::Start() {
    model_ = GetComponent<engine::MeshRenderer>();
    trail_ = gameObject().GetComponentInChildren<engine::TrailRenderer>();
    // Nobody sees a trail without a window: it samples nothing there.
    if (trail_ && Headless()) trail_->SetEnabled(false);

    // One shift for all three channels changes the brightness: at 0.05, a coin's (1.0, 0.72, 0.22)
    // becomes (1.05, 0.77, 0.27).
    const float shift = engine::Random::Range(-0.1f, 0.1f);
    const engine::Color c = Colour();
    SetColour(engine::Color{c.r + shift, c.g + shift, c.b + shift, c.a});

    transform().SetRotation(engine::Random::RotationUniform());
    rb.AddImpulse(transform().Forward() * engine::Random::Range(1.0f, 2.0f));
    const engine::Vec3 angles = RandomAngles();
    rb.AddTorqueImpulse(angles * engine::Random::Range(0.1f, 0.3f));
    StartCoroutine(StartMoving());
}

engine::Color PickUpMan::Colour() const {
    return model_ ? model_->SharedMaterial()->color() : engine::Color{1.0f};
}

void PickUpMan::SetColour(engine::Color c) {
    if (engine::MeshRenderer* m = model_.Get()) m->GetMaterial().SetColor(c);
    // The trail starts in the item's colour and thins out into nothing.
    if (engine::TrailRenderer* t = trail_.Get())
        t->colorGradient.SetKeys({{c, 0.0f}, {c * 0.6f, 1.0f}}, {{0.85f, 0.0f}, {0.0f, 1.0f}});
}

engine::Routine PickUpMan::StartMoving() {
    co_await engine::WaitSeconds(engine::Random::Range(kTumbleMin, kTumbleMax));
    pickupActive = true;
    rb.drag = 0.0f;
    co_await engine::WaitSeconds(kHomingLimit);
    // Skipped if the collector got there first, since PickedUp clears the flag.
    if (pickupActive) PickedUp();
}

void PickUpMan::Update() {
    if (!pickupActive) return;
    const float dt = engine::Time::deltaTime;
    // The pace starts near 0.012 × 200 = 2.4 units per second, passes 20.4 after one second and
    // reaches 38.4 after two. The same factor is the share of the remaining turn towards the
    // planet made each frame, hence the clamp to 1.
    speed += kSpeedGrowth * dt;
    engine::Transform& t = transform();
    const engine::Quat home = engine::LookRotation(-t.Position(), engine::Vec3{0.0f, 0.0f, -1.0f});
    t.SetRotation(Nlerp(t.Rotation(), home, engine::Clamp01(speed)));
    t.SetPosition(t.Position() + t.Forward() * (speed * kHomingPace * dt));
}

void PickUpMan::FixedUpdate() {
    rb.Step(transform(), engine::Time::fixedDeltaTime);
}

void PickUpMan::OnTriggerEnter(engine::Collider& col) {
    // Loot that enters the collector while still tumbling is ignored here; the time limit in
    // StartMoving picks it up later.
    if (pickupActive && col.gameObject().layer == kLayerLootCollector) PickedUp();
}

void PickUpMan::PickedUp() {
    if (collected_) return;
    collected_ = true;
    pickupActive = false;
    transform().SetPosition(engine::Vec3{0.0f});
    if (auto* col = GetComponent<engine::Collider>()) col->SetEnabled(false);
    StartCoroutine(DestroyAfterDelay());
    Collect();
}

engine::Routine PickUpMan::DestroyAfterDelay() {
    // Update has already stopped moving the item, but FixedUpdate goes on stepping the body until
    // it is destroyed.
    rb.isKinematic = true;
    co_await engine::WaitSeconds(kDestroyDelay);
    scene().Destroy(gameObject());
}

void PickUpMan::Collect() {
    engine::Log::Warning(ClassName(), " has no Collect() override");
}

}  // namespace game
