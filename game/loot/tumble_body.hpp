#pragma once
// The loot's own rigid motion: the impulse and spin a wreck gives a pickup, slowed by drag,
// integrated on the object's transform in the fixed step. Loot only ever touches triggers
// (the collector, the boundary), so a physics body would add its cost to every pickup of
// every kill and nothing to the motion.
#include "engine/core/math.hpp"

namespace engine {
class Transform;
}

namespace game {

struct TumbleBody {
    // Spins are capped as rigid bodies' spins are, so a hard torque tumbles rather than blurs.
    static constexpr float kMaxAngularSpeed = 7.0f;  // radians per second

    bool isKinematic = false;
    // Each step multiplies the velocity by max(0, 1 − drag × step), likewise the spin.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // Resistance to spin of a unit mass (a small model resists little).
    float inertia = 1.0f / 6.0f;
    engine::Vec3 velocity{0.0f};         // world units per second
    engine::Vec3 angularVelocity{0.0f};  // radians per second about a world axis

    // A unit mass: an impulse is a change of velocity. Ignored while kinematic.
    void AddImpulse(engine::Vec3 impulse);
    void AddTorqueImpulse(engine::Vec3 torque);
    // Moves and turns `t` by one step of `dt` seconds, then applies the drag.
    void Step(engine::Transform& t, float dt);
};

}  // namespace game
