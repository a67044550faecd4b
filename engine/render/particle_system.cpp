/*
 * Runs a particle system from LateUpdate: Simulate ages and moves the living particles, drops the
 * dead, then spends the step on the start delay, bursts and rate, which all end in EmitOne.
 * emitting_ allows new particles, while playing_ stays set until the last one is gone. The static
 * total_ counts particles across all systems against the quality level's budget, so code that adds
 * to or removes from particles_ must change total_ equally. Bounds and AppendGeometry only read
 * the particles, converting local ones to world space.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/bounds_ops.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

float FloatRange::Sample() const {
    return min == max ? min : Random::Range(min, max);
}

MaterialPtr ParticleSystem::DefaultMaterial() const {
    auto m = std::make_shared<Material>("Default-Particle", ShadingModel::Unlit);
    m->blend = BlendMode::Additive;
    m->doubleSided = true;
    return m;
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) {
        // A system that was stopped but is still fading gets past this and starts a new cycle,
        // keeping its old particles.
        if (s->playing_ && s->emitting_) continue;
        s->playing_ = true;
        s->emitting_ = true;
        s->delayLeft_ = std::max(0.0f, s->startDelay);
        s->RestartCycle();
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* s : Family(withChildren)) {
        s->emitting_ = false;
        if (clear) s->ClearSelf();
        // The system keeps "playing" while its last particles fade, like a finished one-shot.
        if (s->particles_.empty()) s->playing_ = false;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) s->ClearSelf();
}

// Gives this system's share of the budget back before emptying the list. A second call subtracts
// 0, so OnDisable followed by the destructor counts nothing twice.
void ParticleSystem::ClearSelf() {
    total_ -= static_cast<int>(particles_.size());
    particles_.clear();
}

void ParticleSystem::RestartCycle() {
    playTime_ = 0.0f;
    emitDebt_ = 0.0f;
    burstStates_.assign(bursts.size(), BurstState{});
}

void ParticleSystem::Awake() {
    burstStates_.assign(bursts.size(), BurstState{});
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    ClearSelf();
    playing_ = emitting_ = false;
}

ParticleSystem::~ParticleSystem() {
    ClearSelf();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

// Adds one particle, or silently none once maxParticles or the shared budget is reached. Origin
// and direction are chosen in object space and converted only for world simulation.
void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    if (total_ >= QualitySettings::Current().particleBudget) return;
    Vec3 origin{0.0f};
    Vec3 direction = kForward;
    switch (shape) {
        case ShapeType::Point:
            direction = Random::OnUnitSphere();
            break;
        case ShapeType::Sphere:
            direction = Random::OnUnitSphere();
            origin = Random::InsideUnitSphere() * shapeRadius;
            break;
        case ShapeType::Circle: {
            const Vec2 c = Random::InsideUnitCircle();
            direction = Normalized(Vec3{c.x, c.y, 0.0f});
            if (direction == Vec3{0.0f}) direction = kRight;
            origin = Vec3{c.x, c.y, 0.0f} * shapeRadius;
            break;
        }
        case ShapeType::Cone: {
            const Vec2 c = Random::InsideUnitCircle();
            // The same disc point sets origin and slope: at the rim c has length 1 and the tilt is
            // coneAngle, at the centre it is 0. The clamp stays short of 90 degrees, where the
            // tangent has no finite value.
            const float spread = std::tan(Clamp(coneAngle, 0.0f, 89.0f) * kDeg2Rad);
            origin = Vec3{c.x, c.y, 0.0f} * shapeRadius;
            direction = Normalized(Vec3{c.x * spread, c.y * spread, 1.0f});
            break;
        }
    }
    Particle p;
    p.velocity = direction * startSpeed.Sample();
    p.position = origin;
    if (simulationSpace == SimulationSpace::World) {
        const Transform& t = transform();
        p.position = t.TransformPoint(origin);
        p.velocity = t.Rotation() * p.velocity;
    }
    p.color =
        randomBetweenColors ? LerpColor(startColor, startColorB, Random::Value()) : startColor;
    // Kept above 0 because AppendGeometry divides the age by it.
    p.lifetime = std::max(0.01f, startLifetime.Sample());
    p.age = 0.0f;
    p.size = std::max(0.0f, startSize.Sample());
    particles_.push_back(p);
    ++total_;
}

void ParticleSystem::RunBursts(float to) {
    // Bursts may be configured after the system started playing (AddComponent plays at once).
    if (burstStates_.size() != bursts.size()) burstStates_.resize(bursts.size());
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        const ParticleBurst& b = bursts[i];
        BurstState& state = burstStates_[i];
        // An endless burst leaves its loop only when at reaches to, so the interval must be above
        // 0.
        const float interval = std::max(b.repeatInterval, 0.01f);
        while (b.cycles <= 0 || state.fired < b.cycles) {
            const float at = b.time + static_cast<float>(state.fired) * interval;
            if (at >= to) break;
            const int lo = std::min(b.minCount, b.maxCount), hi = std::max(b.minCount, b.maxCount);
            Emit(Random::Range(lo, hi + 1));
            ++state.fired;
        }
    }
}

void ParticleSystem::LateUpdate() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    // Age and move the particles first so newly emitted ones start at the emitter.
    const Vec3 gravity = Vec3{0.0f, -9.81f, 0.0f} * gravityModifier;
    const Vec3 localGravity = simulationSpace == SimulationSpace::Local
                                  ? glm::inverse(transform().Rotation()) * gravity
                                  : gravity;
    // The power of dt makes the loss independent of the frame rate: with damping 0.5, one step of
    // 1 s keeps 0.5, and two of 0.5 s keep about 0.707 each, again 0.5 together.
    const float keep = std::pow(Clamp01(1.0f - damping), dt);
    std::size_t alive = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + localGravity * dt) * keep;
        p.position += p.velocity * dt;
        // Moved down only past a particle that died, not copied onto itself: most frames
        // nothing dies and the copy would write every particle once more.
        if (alive != i) particles_[alive] = p;
        ++alive;
    }
    total_ -= static_cast<int>(particles_.size() - alive);
    particles_.resize(alive);

    if (playing_ && emitting_) {
        float step = dt;
        // Only what the delay leaves of the step emits: 0.01 s of delay and a 0.016 s step leave
        // 0.006 s.
        if (delayLeft_ > 0.0f) {
            const float used = std::min(delayLeft_, step);
            delayLeft_ -= used;
            step -= used;
        }
        // Splits the step where a cycle ends. For a looping system with duration 1, playTime_ 0.9
        // and a step of 0.25, the parts are 0.1 and 0.15, with RestartCycle between them so the
        // bursts can fire again.
        while (step > 0.0f && emitting_) {
            const float cycleLeft = std::max(duration, 0.01f) - playTime_;
            const float part = std::min(step, cycleLeft);
            // RunBursts leaves out shots due exactly at its limit, so the last part of a cycle
            // raises it slightly; a burst at 5 s in a 5 s cycle still fires.
            RunBursts(playTime_ + part + (part == cycleLeft ? 1e-6f : 0.0f));
            emitDebt_ += std::max(0.0f, rateOverTime) * part;
            // The fraction is carried over: at 10 per second and 0.016 s steps, the debt reaches
            // 1.12 on the seventh step, which emits one particle and keeps 0.12.
            const int whole = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(whole);
            Emit(whole);
            playTime_ += part;
            step -= part;
            if (playTime_ >= std::max(duration, 0.01f) - 1e-6f) {
                if (looping)
                    RestartCycle();
                else
                    emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

engine::Bounds ParticleSystem::Bounds() const {
    const Transform& t = transform();
    if (particles_.empty()) return engine::Bounds{t.Position(), Vec3{0.0f}};
    const bool local = simulationSpace == SimulationSpace::Local;
    engine::Bounds b{local ? t.TransformPoint(particles_[0].position) : particles_[0].position,
                     Vec3{0.0f}};
    float biggest = 0.0f;
    for (const Particle& p : particles_) {
        Encapsulate(b, local ? t.TransformPoint(p.position) : p.position);
        biggest = std::max(biggest, p.size);
    }
    // The box so far holds only particle centres; this adds half the largest size on each side.
    b.size += Vec3{biggest};
    return b;
}

void ParticleSystem::AppendGeometry(const ViewInfo& view, BillboardBatch& batch) const {
    const Transform& t = transform();
    const bool local = simulationSpace == SimulationSpace::Local;
    const Mat4& m = t.LocalToWorldMatrix();
    const float scale = local ? std::max({t.LossyScale().x, t.LossyScale().y, 1e-4f}) : 1.0f;
    batch.vertices.reserve(batch.vertices.size() + particles_.size() * 4);
    batch.indices.reserve(batch.indices.size() + particles_.size() * 6);
    for (const Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        Color c = p.color;
        if (colorOverLifetimeEnabled) c *= colorOverLifetime.Evaluate(life);
        const float half = 0.5f * p.size * scale * LerpUnclamped(1.0f, endSizeMultiplier, life);
        const Vec3 centre = local ? Vec3(m * Vec4(p.position, 1.0f)) : p.position;
        // Full widths across (right) and along (up) the quad.
        Vec3 rightAxis = view.right, upAxis = view.up;
        float across = 2.0f * half, along = across;
        if (velocityStretch > 0.0f) {
            const Vec3 v = local ? Vec3(m * Vec4(p.velocity, 0.0f)) : p.velocity;
            // Drops the motion along the camera's forward axis, which shows no streak on screen; a
            // particle flying straight along it keeps its square quad.
            const Vec3 flat = v - view.forward * glm::dot(v, view.forward);
            const float speed = glm::length(flat);
            if (speed > 1e-4f) {
                upAxis = flat / speed;
                // With half 0.1, speed 4 and velocityStretch 0.05, along becomes 0.4 while across
                // stays 0.2.
                along = 2.0f * (half + speed * velocityStretch * 0.5f);
                rightAxis = glm::normalize(glm::cross(view.forward, upAxis));
            }
        }
        KeepVisible(view, centre, across, c.a);
        KeepVisible(view, centre, along, c.a);
        const Vec3 right = rightAxis * (across * 0.5f);
        const Vec3 up = upAxis * (along * 0.5f);
        const Vec3 corners[4] = {centre - right - up, centre + right - up, centre + right + up,
                                 centre - right + up};
        batch.AddQuad(corners, c);
    }
}

}  // namespace engine
