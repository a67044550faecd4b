/*
 * Gives the physics tests a scene to fill and a way to run it step by step. A test builds objects
 * through the helpers, calls Step, then reads counters and transforms. Callbacks arrive inside
 * Step, so a Recorder's counts change there and not when an object is moved. The physics world is
 * reached through static functions, so it is state shared between tests, and the constructor
 * resets it for each one.
 */
#pragma once
// A headless scene stepped like engine::App's fixed steps, with a component that records
// the trigger callbacks its object receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/scene.hpp"

namespace physics_test {

class Recorder : public engine::Component {
public:
    std::vector<std::string> calls;  // "enter B", "exit B" with the other object's name
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter(engine::Collider& other) override {
        ++enters;
        calls.push_back("enter " + other.gameObject().name);
    }
    void OnTriggerExit(engine::Collider& other) override {
        ++exits;
        calls.push_back("exit " + other.gameObject().name);
    }
};

class PhysicsTest : public testing::Test {
protected:
    // The scene member already exists when this body runs. The reset also lets all layers meet
    // again, so a test may change the layer matrix without restoring it.
    PhysicsTest() {
        engine::Time::Reset();
        engine::StaticReset::RunAll();
    }

    // One fixed step: FixedUpdate, physics with its callbacks, then deferred destruction.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            scene.RunStarts();
            scene.RunFixedUpdate();
            engine::Physics::Simulate(engine::Time::fixedDeltaTime);
            scene.FlushDestroyed();
        }
    }

    engine::GameObject& Object(const std::string& name, engine::Vec3 position = {}, int layer = 0) {
        engine::GameObject& o = scene.CreateObject(name);
        o.layer = layer;
        o.transform().SetPosition(position);
        return o;
    }

    engine::BoxCollider& Box(engine::GameObject& o, engine::Vec3 size = engine::Vec3(1.0f),
                             bool trigger = false) {
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return box;
    }

    engine::SphereCollider& Sphere(engine::GameObject& o, float radius, bool trigger = false) {
        auto& sphere = o.AddComponent<engine::SphereCollider>();
        sphere.radius = radius;
        sphere.isTrigger = trigger;
        return sphere;
    }

    // Gravity is off here so that a dynamic body stays put unless the test pushes it or turns
    // gravity on.
    engine::Rigidbody& Body(engine::GameObject& o, bool kinematic) {
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.isKinematic = kinematic;
        body.useGravity = false;
        return body;
    }

    engine::Scene scene;
};

}  // namespace physics_test
