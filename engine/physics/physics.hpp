#pragma once
// The physics subsystem and the queries game code calls. There is one physics world per
// process: colliders and rigid bodies join it when enabled and leave it when disabled or
// destroyed. Each fixed step syncs transforms into it, steps it, writes dynamic bodies
// back and delivers OnTriggerEnter / OnTriggerExit. Queries see the world as of the last
// step (plus colliders enabled since); SyncTransforms brings it up to date first.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/platform/subsystem.hpp"

namespace engine {

class Collider;

// One bit per layer 0–31.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

class Physics : public Subsystem {
public:
    // engine::App calls this after FixedUpdate of every fixed step.
    void FixedStep(Scene& scene, float dt) override;

    // One physics step of `dt` seconds with its trigger callbacks (what FixedStep does).
    static void Simulate(float dt);
    // Moves every collider to its object's current transform and size.
    static void SyncTransforms();

    // Whether colliders on layers a and b meet; every pair meets after a scene is built.
    static void SetLayerCollision(int a, int b, bool on);
    static bool GetLayerCollision(int a, int b);

    // Applied to bodies with useGravity; (0, −9.81, 0) after a scene is built.
    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    // Colliders (triggers included) on a layer of `mask` that overlap the shape, in
    // collider creation order.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                                LayerMask mask = kAllLayers);
    static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents,
                                             Quat rotation = kIdentity,
                                             LayerMask mask = kAllLayers);
    // The nearest collider (triggers included) on a layer of `mask` along the ray; of two at
    // the same distance the earlier created. An infinite maxDistance has no limit.
    static std::optional<RaycastHit> Raycast(
        Vec3 origin, Vec3 direction, float maxDistance = std::numeric_limits<float>::infinity(),
        LayerMask mask = kAllLayers);
};

}  // namespace engine
