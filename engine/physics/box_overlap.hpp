#pragma once
// Box against box, and sphere against box, for Bullet's dispatcher (used by engine/physics
// sources only). A trigger pair only needs to know whether two shapes touch, and bullets
// against hulls are most of the pairs in a busy field, so a pair in which either object
// never pushes (a trigger, or a collider whose body pushes through its own Bullet body)
// takes an exact overlap test that leaves one contact point while they overlap: a
// separating-axis test for two boxes, the box's nearest point for a sphere (Bullet would
// otherwise run its general convex solver with penetration depth on every such pair, every
// step). Pairs that push keep Bullet's own contacts.
#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

// True when the boxes overlap or touch. Each box is a pose and its half extents.
bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b,
                  const btVector3& halfB);

// True when the sphere (its centre and radius) overlaps or touches the box (its pose and
// half extents).
bool SphereBoxOverlap(const btTransform& box, const btVector3& half, const btVector3& centre,
                      btScalar radius);

class BoxPairCreateFunc final : public btCollisionAlgorithmCreateFunc {
public:
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;

private:
    btBoxBoxCollisionAlgorithm::CreateFunc contacts_;
};

// For a sphere and a box in either order; `contacts` is Bullet's own for the pairs that push.
class SphereBoxPairCreateFunc final : public btCollisionAlgorithmCreateFunc {
public:
    explicit SphereBoxPairCreateFunc(btCollisionAlgorithmCreateFunc* contacts)
        : contacts_(contacts) {}
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;

private:
    btCollisionAlgorithmCreateFunc* contacts_;
};

}  // namespace engine
