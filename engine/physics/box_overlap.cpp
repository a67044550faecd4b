/*
 * Chooses a collision algorithm for each box pair or sphere-box pair that Bullet hands over, and
 * supplies the overlap tests for pairs that don't push. The create functions look at both objects'
 * contact response: pushing pairs go to Bullet's own algorithm, the others to OverlapAlgorithm.
 * That template is given its touch test as a parameter, unpacks nothing itself, and turns the yes
 * or no into a manifold holding one point or none.
 */
#include "engine/physics/box_overlap.hpp"

#include <cmath>
#include <new>

namespace engine {
namespace {

// Keeps the cross-product axes of two nearly parallel edges from cancelling to nothing.
constexpr btScalar kParallel = 1e-6f;

// A pair that only needs to know whether its shapes touch: while `Touching` says so, one
// contact point is kept (where and how deep does not matter to a trigger).
template <bool (*Touching)(const btCollisionObjectWrapper&, const btCollisionObjectWrapper&)>
class OverlapAlgorithm final : public btCollisionAlgorithm {
public:
    explicit OverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info)
        : btCollisionAlgorithm(info) {}
    // The manifold came from the dispatcher, so it must be handed back there rather than deleted.
    ~OverlapAlgorithm() override {
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo&, btManifoldResult*) override {
        if (!Touching(*a, *b)) {
            // Only the points go when the shapes part. The manifold itself is kept, ready for the
            // next touch.
            if (manifold_) manifold_->clearManifold();
            return;
        }
        if (!manifold_)
            manifold_ =
                m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
        // A point left from an earlier step is kept, so a lasting overlap never adds a second one.
        // The point's positions, normal and zero depth are placeholders.
        if (manifold_->getNumContacts() == 0) {
            const btVector3 zero(0.0f, 0.0f, 0.0f);
            manifold_->addManifoldPoint(
                btManifoldPoint(zero, zero, btVector3(1.0f, 0.0f, 0.0f), 0.0f));
        }
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // A fraction of 1 means that no impact is found before the end of the step.
        return 1.0f;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

private:
    // Null until the shapes first touch, so pairs that merely come near each other take no
    // manifold.
    btPersistentManifold* manifold_ = nullptr;
};

// The casts are unchecked, so both shapes must be boxes. Bullet stores a box's half extents
// without its margin; the accessor adds it back to give the full size.
bool BoxesTouch(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
    const auto& boxA = static_cast<const btBoxShape&>(*a.getCollisionShape());
    const auto& boxB = static_cast<const btBoxShape&>(*b.getCollisionShape());
    return BoxesOverlap(a.getWorldTransform(), boxA.getHalfExtentsWithMargin(),
                        b.getWorldTransform(), boxB.getHalfExtentsWithMargin());
}

// Either order: Bullet hands the pair over as its shapes' types were registered.
bool SphereAndBoxTouch(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
    const bool sphereFirst = a.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper& sphere = sphereFirst ? a : b;
    const btCollisionObjectWrapper& box = sphereFirst ? b : a;
    return SphereBoxOverlap(
        box.getWorldTransform(),
        static_cast<const btBoxShape&>(*box.getCollisionShape()).getHalfExtentsWithMargin(),
        sphere.getWorldTransform().getOrigin(),
        static_cast<const btSphereShape&>(*sphere.getCollisionShape()).getRadius());
}

// The dispatcher supplies the memory and Bullet later returns it there, so the object is built in
// place rather than with a plain new.
template <bool (*Touching)(const btCollisionObjectWrapper&, const btCollisionObjectWrapper&)>
btCollisionAlgorithm* CreateOverlap(btCollisionAlgorithmConstructionInfo& info) {
    void* memory =
        info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(OverlapAlgorithm<Touching>));
    return new (memory) OverlapAlgorithm<Touching>(info);
}

// One object without contact response is enough to make the pair a mere overlap test.
bool Pushes(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    return a->getCollisionObject()->hasContactResponse() &&
           b->getCollisionObject()->hasContactResponse();
}

}  // namespace

// Looks for an axis on which the boxes' projections are apart: three face normals of A, three of B
// and nine edge cross products. One such axis proves a gap; if none of the 15 has one, the boxes
// overlap. For two aligned boxes with half extents of 1, centres 2.1 apart on x are separated
// because 2.1 exceeds about 2, while 2 apart counts as touching.
bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b,
                  const btVector3& halfB) {
    const btMatrix3x3& basisA = a.getBasis();
    // B's axes and centre in A's frame.
    const btMatrix3x3 r = basisA.transposeTimes(b.getBasis());
    const btVector3 d = b.getOrigin() - a.getOrigin();
    // The tdot calls multiply by the columns of A's basis, which are its axes in world space, so t
    // is the offset measured along them.
    const btVector3 t(basisA.tdotx(d), basisA.tdoty(d), basisA.tdotz(d));
    btScalar absR[3][3];
    // Absolute values make each half extent add to a projected radius, whichever way the axis
    // points.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) absR[i][j] = std::abs(r[i][j]) + kParallel;

    for (int i = 0; i < 3; ++i) {  // A's face normals
        const btScalar rb = halfB[0] * absR[i][0] + halfB[1] * absR[i][1] + halfB[2] * absR[i][2];
        if (std::abs(t[i]) > halfA[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {  // B's face normals
        const btScalar ra = halfA[0] * absR[0][j] + halfA[1] * absR[1][j] + halfA[2] * absR[2][j];
        const btScalar s = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(s) > ra + halfB[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {  // each edge of A crossed with each edge of B
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // An edge adds nothing along an axis perpendicular to it, so each box contributes only
            // its other two half extents. For i = 0 and j = 0 the axis in A's frame is (0,
            // -r[2][0], r[1][0]), which gives s = t[2] * r[1][0] - t[1] * r[2][0]. The axis isn't
            // normalised, as both sides of the comparison scale alike.
            const btScalar ra = halfA[i1] * absR[i2][j] + halfA[i2] * absR[i1][j];
            const btScalar rb = halfB[j1] * absR[i][j2] + halfB[j2] * absR[i][j1];
            const btScalar s = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(s) > ra + rb) return false;
        }
    }
    return true;
}

bool SphereBoxOverlap(const btTransform& box, const btVector3& half, const btVector3& centre,
                      btScalar radius) {
    // The sphere's centre in the box's frame, and the box's point nearest to it.
    const btVector3 local = box.invXform(centre);
    const btVector3 nearest(btClamped(local.x(), -half.x(), half.x()),
                            btClamped(local.y(), -half.y(), half.y()),
                            btClamped(local.z(), -half.z(), half.z()));
    // A centre inside the box is its own nearest point, so the distance is 0 and the test passes.
    // With half extents of 1, a centre at (3, 0, 0) and radius 2, the nearest point is (1, 0, 0)
    // and 4 <= 4 counts as touching.
    return (local - nearest).length2() <= radius * radius;
}

btCollisionAlgorithm* BoxPairCreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
    // The choice is made when Bullet creates the pair's algorithm, not on each step.
    if (Pushes(a, b)) return contacts_.CreateCollisionAlgorithm(info, a, b);
    return CreateOverlap<BoxesTouch>(info);
}

btCollisionAlgorithm* SphereBoxPairCreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
    // contacts_ is borrowed and never deleted here, so it must outlive this object.
    if (Pushes(a, b)) return contacts_->CreateCollisionAlgorithm(info, a, b);
    return CreateOverlap<SphereAndBoxTouch>(info);
}

}  // namespace engine
