/*
 * Flies a missile that is first thrown by physics and then steered by hand. Activate kicks the
 * rigidbody and resets the clock and stage; Update then runs one stage per frame, from the tumble
 * through Ignite to Home. A hit or a lost target clears the inherited active flag, after which
 * Update only runs the base class's linger countdown.
 */
#include "game/defences/bull_missile.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/tovik_sounds.hpp"
#include "game/enemies/enemy_base.hpp"

namespace game {

namespace {

constexpr engine::Vec3 kTowardCamera{0.0f, 0.0f, -1.0f};

}  // namespace

bool Bull_Missile::Activate(Enemy& _target, MegaInt _dmg) {
    Bull_SimpleProjectile::Activate(_target, _dmg);
    target = _target;
    if (engine::Rigidbody* body = rBody.Get()) {
        // Ignite leaves the body kinematic, so a reused missile must be given back to physics
        // before it is kicked.
        body->isKinematic = false;
        body->velocity = engine::Vec3{0.0f};
        body->angularVelocity = engine::Vec3{0.0f};
        // The base Activate has already turned the missile to its target, so this kick sends it
        // roughly that way while the spin tumbles it.
        body->AddForce(transform().Forward() * engine::Random::Range(1.8f, 2.8f),
                       engine::ForceMode::Impulse);
        const engine::Vec3 spin = engine::EulerAngles(engine::Random::RotationUniform());
        body->AddTorque(spin * engine::Random::Range(0.002f, 0.003f), engine::ForceMode::Impulse);
        // A missile's collider is small, so the same kick would spin it hundreds of times a
        // second: it tumbles no faster than the eye can follow.
        body->angularVelocity = engine::ClampMagnitude(body->angularVelocity, kMaxTumble);
    }
    // A missile launched again in mid-flight starts cold: no motor until it has tumbled out.
    StopMotor();
    timer = 0.0f;
    currentStage = ejected;
    gameObject().SetActive(true);
    return true;
}

void Bull_Missile::Ignite() {
    currentStage = homing;
    // From here Home writes position and rotation itself; a body still under physics would pull
    // against it.
    if (engine::Rigidbody* body = rBody.Get()) body->isKinematic = true;
    if (engine::ParticleSystem* trail = partTrail.Get()) trail->Play();
    if (engine::AudioSource* hum = audSrcHum.Get()) {
        if (!hum->Clip()) hum->SetClip(humClip.Get());
        hum->SetLoop(true);
        TovikSounds::Play(*hum, SoundPlayer::effect, 0.1f, 0.0f);
    }
}

void Bull_Missile::Home(float dt) {
    const Enemy* t = target.Get();
    if (!t) {
        // The switching off waits for the next Update, which finds this stage and calls
        // LoseTarget.
        currentStage = targetLost;
        return;
    }
    const engine::Vec3 p = transform().Position();
    const engine::Quat facing = engine::LookRotation(t->transform().Position() - p, kTowardCamera);
    // The share turned grows with flight time: at 2.4 s it is 1.2 per second, at 5 s it is 2.5.
    transform().SetRotation(engine::Slerp(transform().Rotation(), facing, dt * timer * 0.5f));
    // At 2.5 s the missile flies at exactly speed, at 5 s at half of it. Homing starts only after
    // kIgnitionTime, so the divisor is never near zero.
    transform().SetPosition(p + transform().Forward() * (dt * speed / (timer / 2.5f)));
}

void Bull_Missile::StopMotor() {
    if (engine::ParticleSystem* trail = partTrail.Get()) trail->Stop();
    if (engine::AudioSource* hum = audSrcHum.Get()) hum->Stop();
}

void Bull_Missile::LoseTarget() {
    if (engine::Collider* c = col.Get()) c->SetEnabled(false);
    if (engine::GameObject* body = obj.Get()) body->SetActive(false);
    StopMotor();
    // Sends later Updates to LingerUpdate, which still has the full second set at launch, as
    // nothing counts it down in flight.
    active = false;
    currentStage = spent;
}

void Bull_Missile::Update() {
    const float dt = engine::Time::deltaTime;
    if (!active) {
        LingerUpdate(dt);
        return;
    }
    timer += dt;
    switch (currentStage) {
        case ejected:
            if (timer > kIgnitionTime) Ignite();
            break;
        case homing:
            Home(dt);
            break;
        case targetLost:
            LoseTarget();
            break;
        default:
            break;
    }
}

void Bull_Missile::DestroyEffect() {
    Bull_SimpleProjectile::DestroyEffect();
    StopMotor();
}

}  // namespace game
