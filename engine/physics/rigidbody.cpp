/*
 * Turns the pushes a script gives a body into motion. Force and Acceleration gather in pending
 * sums for the next step, while Impulse and VelocityChange alter the velocity or spin at once.
 * Enabling and disabling register the body with the physics world, and the destructor removes it
 * too.
 */
#include "engine/physics/rigidbody.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

Rigidbody::~Rigidbody() {
    PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::OnEnable() {
    // Pushes gathered before the body was enabled are dropped here, so they can't act in its first
    // step.
    pendingForce_ = Vec3(0.0f);
    pendingTorque_ = Vec3(0.0f);
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

float Rigidbody::SafeMass() const {
    // Zero, negative, infinite and NaN masses all fail this test, so callers can divide by the
    // result.
    if (std::isfinite(mass) && mass > 0.0f) return mass;
    if (!badMassReported_) {
        badMassReported_ = true;
        Log::Warning("rigid body on '", gameObject().name, "' has mass ", mass, "; using 1");
    }
    return 1.0f;
}

// Turns into the body's axes, divides by the principal inertia there and turns back. A unit cube
// of mass 2 has 2/6 per axis, so its inverse is 3.
Mat3 Rigidbody::InverseInertiaWorld() const {
    const Vec3 inertia = unitInertia_ * SafeMass();
    const Mat3 r = glm::mat3_cast(transform().Rotation());
    const Mat3 inverseLocal(glm::vec3(1.0f / inertia.x, 0.0f, 0.0f),
                            glm::vec3(0.0f, 1.0f / inertia.y, 0.0f),
                            glm::vec3(0.0f, 0.0f, 1.0f / inertia.z));
    return r * inverseLocal * glm::transpose(r);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingForce_ += force * SafeMass();
            break;
        case ForceMode::Impulse:
            velocity += force / SafeMass();
            break;
        case ForceMode::VelocityChange:
            velocity += force;
            break;
    }
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            pendingTorque_ += torque;
            break;
        case ForceMode::Acceleration:
            // The inverse of the inverse is the inertia itself, which makes a torque of an angular
            // acceleration.
            pendingTorque_ += glm::inverse(InverseInertiaWorld()) * torque;
            break;
        case ForceMode::Impulse:
            angularVelocity += InverseInertiaWorld() * torque;
            break;
        case ForceMode::VelocityChange:
            angularVelocity += torque;
            break;
    }
}

}  // namespace engine
