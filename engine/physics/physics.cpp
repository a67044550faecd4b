/*
 * Forwards the engine's static physics calls to the one PhysicsWorld and keeps no state of its
 * own. FixedStep ignores the scene it is given and takes the same path as Simulate, so a manual
 * step and an engine step behave alike.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/physics_world.hpp"

namespace engine {

void Physics::FixedStep(Scene&, float dt) {
    Simulate(dt);
}

void Physics::Simulate(float dt) {
    PhysicsWorld::Get().Step(dt);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().Sync();
}

void Physics::SetLayerCollision(int a, int b, bool on) {
    // Cached pairs follow at the next step or SyncTransforms, when the world sees the matrix's new
    // version.
    PhysicsWorld::Get().layers.Set(a, b, on);
}

bool Physics::GetLayerCollision(int a, int b) {
    return PhysicsWorld::Get().layers.Meets(a, b);
}

Vec3 Physics::Gravity() {
    return PhysicsWorld::Get().gravity;
}

void Physics::SetGravity(Vec3 gravity) {
    PhysicsWorld::Get().gravity = gravity;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    return PhysicsWorld::Get().OverlapSphere(center, radius, mask);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                           LayerMask mask) {
    return PhysicsWorld::Get().OverlapBox(center, halfExtents, rotation, mask);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask mask) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, mask);
}

}  // namespace engine
