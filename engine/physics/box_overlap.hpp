#pragma once
// Box against box for Bullet's dispatcher (used by engine/physics sources only). A trigger
// pair only needs to know whether two boxes touch, and bullets against hulls are most of the
// pairs in a busy field, so a pair in which either object never pushes (a trigger, or a
// collider whose body pushes through its own Bullet body) takes a separating-axis test that
// leaves one contact point while they overlap. Box pairs that push keep Bullet's own
// box-box contacts.
#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

// True when the boxes overlap or touch. Each box is a pose and its half extents.
bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b,
                  const btVector3& halfB);

class BoxPairCreateFunc final : public btCollisionAlgorithmCreateFunc {
public:
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;

private:
    btBoxBoxCollisionAlgorithm::CreateFunc contacts_;
};

}  // namespace engine
