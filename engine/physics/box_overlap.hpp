#pragma once
// Box against box for Bullet's dispatcher (used by engine/physics sources only). A trigger
// pair only needs to know whether two boxes touch, and bullets against hulls are most of the
// pairs in a busy field, so pairs of two collider proxies take a separating-axis test that
// leaves one contact point while they overlap. Every other box pair (a body pushing against
// a box) keeps Bullet's own box-box contacts.
#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

// True when the boxes overlap or touch. Each box is a pose and its half extents.
bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b,
                  const btVector3& halfB);

class BoxPairCreateFunc final : public btCollisionAlgorithmCreateFunc {
public:
    // Pairs whose two collision objects carry `overlapOnlyTag` as their second user index
    // get the overlap test.
    explicit BoxPairCreateFunc(int overlapOnlyTag) : tag_(overlapOnlyTag) {}

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;

private:
    int tag_;
    btBoxBoxCollisionAlgorithm::CreateFunc contacts_;
};

}  // namespace engine
