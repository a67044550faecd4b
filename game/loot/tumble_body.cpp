/*
 * Integrates a pickup's motion by hand: impulses change the two velocities, and Step carries them
 * into the transform.
 */
#include "game/loot/tumble_body.hpp"

#include <algorithm>

#include "engine/scene/transform.hpp"

namespace game {

void TumbleBody::AddImpulse(engine::Vec3 impulse) {
    if (!isKinematic) velocity += impulse;
}

void TumbleBody::AddTorqueImpulse(engine::Vec3 torque) {
    if (isKinematic) return;
    angularVelocity = engine::ClampMagnitude(angularVelocity + torque / inertia, kMaxAngularSpeed);
}

void TumbleBody::Step(engine::Transform& t, float dt) {
    // Written as a negation so that a NaN step is refused too.
    if (isKinematic || !(dt > 0.0f)) return;
    const float spin = engine::Magnitude(angularVelocity);
    if (velocity != engine::Vec3{0.0f}) t.SetPosition(t.Position() + velocity * dt);
    // Guards the division that makes the axis unit length.
    if (spin > 0.0f)
        t.SetRotation(engine::AngleAxis(glm::degrees(spin * dt), angularVelocity / spin) *
                      t.Rotation());
    // Without the floor, a drag of 30 over 0.05 s would give -0.5 and reverse the motion.
    velocity *= std::max(0.0f, 1.0f - drag * dt);
    angularVelocity *= std::max(0.0f, 1.0f - angularDrag * dt);
}

}  // namespace game
