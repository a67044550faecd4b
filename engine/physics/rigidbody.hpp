#pragma once
// A body moved by the physics step (or, when kinematic, by its transform). Its colliders
// are those of its object and of descendants without a rigid body of their own.
#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class PhysicsWorld;

enum class ForceMode {
    Force,           // mass × distance / s², spread over the next step
    Impulse,         // mass × distance / s, at once
    Acceleration,    // distance / s², spread over the next step, mass ignored
    VelocityChange,  // distance / s, at once, mass ignored
};

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1.0f;
    // Each fixed step multiplies the velocity by max(0, 1 − drag × step), likewise the spin.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    Vec3 velocity{0.0f};         // world units per second
    Vec3 angularVelocity{0.0f};  // radians per second about a world axis

    // World-space force; ignored while kinematic.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // World-space torque; ignored while kinematic.
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // The mass the simulation uses: a bad mass is reported once and replaced by 1.
    float SafeMass() const;
    // Inverse inertia about world axes, from the body's current rotation.
    Mat3 InverseInertiaWorld() const;

    Vec3 pendingForce_{0.0f};   // world force for the next step
    Vec3 pendingTorque_{0.0f};  // world torque for the next step
    // Principal inertia of a unit mass, from the colliders' extent (a unit cube until the
    // world has seen them).
    Vec3 unitInertia_{1.0f / 6.0f};
    mutable bool badMassReported_ = false;
    std::int32_t slot_ = -1;
};

}  // namespace engine
