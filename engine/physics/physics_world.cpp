/*
 * Runs trigger detection, rigid body motion and spatial queries on Bullet. A registered collider
 * owns a proxy slot with a kinematic collision object, and a registered Rigidbody owns a body slot
 * which, unless kinematic, gets a Bullet rigid body made of its solid colliders. Step copies
 * transforms in, simulates, writes the bodies back and turns trigger contacts into enter and exit
 * calls. Registration and hierarchy changes mark a body for rebuilding, and the next sync does
 * that work. Queries first call Settle, because a step leaves some Bullet objects stretched or
 * behind their bodies.
 */
#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {
namespace {

const Vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};
// Bullets move up to 0.3 units a step; a jump longer than this was a placement, not a
// flight, and sweeping it would report contacts all along the way.
constexpr float kMaxSweep = 1.0f;
// How many steps of its flight a moving collider's broadphase bounds reach ahead.
constexpr float kStepsAhead = 3.0f;
constexpr float kMinCapsuleRadius = 1e-4f;

const bool kResetRegistered = StaticReset::Add([] {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.layers.Reset();
    world.gravity = kDefaultGravity;
});

btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// The engine's quaternion takes w first and Bullet's takes it last, so the components are
// reordered in both directions.
Quat FromBt(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
btTransform Pose(Vec3 position, const Quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// The pose of a collider that sits at its body's origin, up to rounding.
bool AtOrigin(const btTransform& local) {
    // q and -q are the same rotation, hence the absolute value below. With this tolerance w must
    // exceed 0.99999, which allows a turn of about half a degree.
    constexpr btScalar kTolerance = 1e-5f;
    if (local.getOrigin().length2() > kTolerance * kTolerance) return false;
    const btQuaternion q = local.getRotation();
    return std::abs(q.w()) > 1.0f - kTolerance;
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
float MinOf(Vec3 v) {
    return std::min({v.x, v.y, v.z});
}

// World-space dimensions of a collider's shape: the half extents of a box; (radius, 0, 0)
// of a sphere; (radius, half the straight part, axis) of a capsule.
Vec3 ShapeDims(const Collider& c, Vec3 scale) {
    const Vec3 s = glm::abs(scale);
    switch (c.Kind()) {
        case Collider::Shape::Box:
            return glm::abs(static_cast<const BoxCollider&>(c).size) * s * 0.5f;
        case Collider::Shape::Sphere: {
            const float r = std::abs(static_cast<const SphereCollider&>(c).radius);
            return {r * std::max({s.x, s.y, s.z}), 0.0f, 0.0f};
        }
        case Collider::Shape::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(c);
            const int a = std::clamp(static_cast<int>(capsule.axis), 0, 2);
            // Height includes both caps. Radius 0.5, height 2, axis 1 and scale (1, 3, 2) give r =
            // 0.5 * 2 = 1 and half = 2 * 3 * 0.5 = 3, so the straight half is 2. A capsule too
            // short for its caps gets 0 there and becomes a sphere.
            const float r = std::abs(capsule.radius) * std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
            const float half = std::abs(capsule.height) * s[a] * 0.5f;
            return {r, std::max(0.0f, half - r), static_cast<float>(a)};
        }
    }
    return Vec3(0.0f);
}

Vec3 FallbackDims(Collider::Shape kind) {
    return kind == Collider::Shape::Capsule  ? Vec3(0.5f, 0.5f, 1.0f)
           : kind == Collider::Shape::Sphere ? Vec3(0.5f, 0.0f, 0.0f)
                                             : Vec3(0.5f);
}

void SetBoxHalf(btBoxShape& box, Vec3 half) {
    // Bullet keeps its margin inside the box; small boxes need a smaller one.
    const float margin = std::min(0.04f, 0.1f * MinOf(half));
    // A half extent of 0.5 gets a margin of 0.04 and a core of 0.46; one of 0.1 gets 0.01 and
    // 0.09. The margin goes first because setMargin adjusts the stored core itself, which would
    // upset dimensions written before it.
    box.setMargin(margin);
    box.setImplicitShapeDimensions(ToBt(half - Vec3(margin)));
}

std::unique_ptr<btCollisionShape> MakeShape(Collider::Shape kind, Vec3 dims) {
    switch (kind) {
        case Collider::Shape::Box: {
            auto box = std::make_unique<btBoxShape>(ToBt(dims));
            SetBoxHalf(*box, dims);
            return box;
        }
        case Collider::Shape::Sphere:
            return std::make_unique<btSphereShape>(dims.x);
        case Collider::Shape::Capsule: {
            const float r = std::max(dims.x, kMinCapsuleRadius);
            // Bullet's capsule length is the distance between the cap centres, so the stored half
            // is doubled and the radius is not added.
            const float straight = 2.0f * dims.y;
            switch (static_cast<int>(dims.z)) {
                case 0:
                    return std::make_unique<btCapsuleShapeX>(r, straight);
                case 2:
                    return std::make_unique<btCapsuleShapeZ>(r, straight);
                default:
                    return std::make_unique<btCapsuleShape>(r, straight);
            }
        }
    }
    return nullptr;
}

// False when the shape has to be made anew (capsules keep their sizes to themselves).
bool Resize(btCollisionShape& shape, Collider::Shape kind, Vec3 dims) {
    switch (kind) {
        case Collider::Shape::Box:
            SetBoxHalf(static_cast<btBoxShape&>(shape), dims);
            return true;
        case Collider::Shape::Sphere:
            static_cast<btSphereShape&>(shape).setUnscaledRadius(dims.x);
            return true;
        case Collider::Shape::Capsule:
            return false;
    }
    return false;
}

// Distance along the ray to where it leaves the box; negative when it misses the box.
float RayExit(Vec3 origin, Vec3 dir, Vec3 lo, Vec3 hi) {
    // Clips the ray one axis at a time: near is the latest entry, far the earliest exit. Starting
    // near at 0 makes a box behind the origin a miss. Along +x from 0 through a box spanning x 2
    // to 5, near ends at 2 and far at 5, so 5 is returned.
    float near = 0.0f;
    float far = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces misses unless it starts between them. Dividing by zero
        // could give NaN for an origin on a face.
        if (dir[i] == 0.0f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return -1.0f;
            continue;
        }
        float t0 = (lo[i] - origin[i]) / dir[i];
        float t1 = (hi[i] - origin[i]) / dir[i];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
    }
    return far >= near ? far : -1.0f;
}

// Records the objects above `t`, nearest first; true when they differ from those recorded.
bool NewAncestors(std::vector<const Transform*>& recorded, const Transform& t) {
    // The chains match only if both end together: with {A, B} recorded and just A above now, the
    // walk stops at depth 1 of 2 and the list is rewritten. The recorded pointers are compared,
    // not followed.
    std::size_t depth = 0;
    const Transform* a = t.Parent();
    for (; a && depth < recorded.size() && recorded[depth] == a; a = a->Parent()) ++depth;
    if (!a && depth == recorded.size()) return false;
    recorded.clear();
    for (a = t.Parent(); a; a = a->Parent()) recorded.push_back(a);
    return true;
}

// Bullet asks this before it caches a broadphase pair, in place of its own group and mask test. A
// cached pair is not asked about again, which is why a change of layer, trigger flag or body
// re-adds the object.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return world_.PairAllowed(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                  *static_cast<const btCollisionObject*>(b->m_clientObject));
    }

private:
    const PhysicsWorld& world_;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components may be torn down after any static destructor has run.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<PairFilter>(*this)),
      placeholder_(std::make_unique<btSphereShape>(0.01f)) {
    (void)kResetRegistered;
    world_.getPairCache()->setOverlapFilterCallback(filter_.get());
    dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &boxPairs_);
    dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                            &sphereBoxPairs_);
    dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                            &boxSpherePairs_);
    world_.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    // With this off, Bullet recomputes broadphase boxes for active objects only. The proxies are
    // kept asleep, so the bounds UpdateBounds gave them survive the step.
    world_.setForceUpdateAllAabbs(false);
    // New pairs are searched for around each collider whose broadphase box changed, when it
    // changes. Fliers get boxes that reach a few steps ahead (UpdateBounds), so that is a third
    // of them or less in a step, which costs less than a pass over the whole tree. Whatever
    // changes which pairs are allowed has to put the objects concerned in anew (Refilter).
    broadphase_.m_deferedcollide = false;
}

PhysicsWorld::~PhysicsWorld() {
    // Bodies go first, because WithdrawBody can put a collider's own object back into the world,
    // which the second loop then takes out.
    for (Body& b : bodies_) WithdrawBody(b);
    for (Proxy& p : proxies_) Withdraw(p);
}

// --- registration ------------------------------------------------------------------------

ColliderId PhysicsWorld::IdOf(int slot) const {
    return {static_cast<std::uint32_t>(slot), proxies_[static_cast<std::size_t>(slot)].generation};
}

// Removing a collider raises its slot's generation, so an id taken earlier fails here even when
// the slot has a new occupant: generation 7 no longer matches 8.
bool PhysicsWorld::IsCurrent(ColliderId id) const {
    if (id.slot >= proxies_.size()) return false;
    const Proxy& p = proxies_[id.slot];
    return p.collider && p.generation == id.generation;
}

bool PhysicsWorld::Dynamic(int bodySlot) const {
    return !bodies_[static_cast<std::size_t>(bodySlot)].kinematic;
}

// Walks up from the collider's own object, so the nearest registered Rigidbody wins, kinematic or
// not. The result is -1 when there is none.
int PhysicsWorld::ResolveBody(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->Parent())
        for (const auto& component : t->gameObject().Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->slot_ >= 0)
                return rb->slot_;
    return -1;
}

namespace {

// A free slot of `slots` (reused from `free` when one is there, else a new one at the end).
template <typename T>
int TakeSlot(std::vector<T>& slots, std::vector<int>& free) {
    // Growing the vector can move its elements, so callers take their reference after this
    // returns. Freed slots are reused, which makes slot numbers useless as a creation order.
    if (free.empty()) {
        slots.emplace_back();
        return static_cast<int>(slots.size()) - 1;
    }
    const int slot = free.back();
    free.pop_back();
    return slot;
}

}  // namespace

// Claims a slot and clears the flags a previous occupant left. SyncProxy then finds inWorld false
// and inserts the object at once, so queries see a new collider without waiting for a step.
void PhysicsWorld::Add(Collider& collider) {
    if (collider.slot_ >= 0) return;
    const int slot = TakeSlot(proxies_, freeProxies_);
    Proxy& p = proxies_[static_cast<std::size_t>(slot)];
    p.collider = &collider;
    p.owner = &collider.gameObject();
    p.inWorld = false;
    p.replaced = false;
    p.swept = false;
    p.hasStepPosition = false;
    p.badSizeReported = false;
    p.badLayerReported = false;
    p.shape.reset();
    p.object = std::make_unique<btCollisionObject>();
    p.object->setUserIndex(slot);
    p.object->setUserIndex2(kProxy);
    p.object->forceActivationState(ISLAND_SLEEPING);  // see PairDispatcher
    collider.slot_ = slot;
    NewAncestors(p.ancestors, collider.transform());
    p.body = ResolveBody(collider);
    if (p.body >= 0) {
        Body& b = bodies_[static_cast<std::size_t>(p.body)];
        b.colliders.push_back(slot);
        b.rebuild = true;
    }
    SyncProxy(slot, false);
}

// The order matters: the pairs are dropped while IdOf still gives this collider's id, and the
// object leaves Bullet before it and its shape are destroyed. Detach marks the body for rebuilding
// at the next sync.
void PhysicsWorld::Remove(Collider& collider) {
    if (collider.slot_ < 0) return;
    const int slot = collider.slot_;
    Proxy& p = proxies_[static_cast<std::size_t>(slot)];
    pairs_.Drop(IdOf(slot));
    Withdraw(p);
    Detach(slot);
    p.object.reset();
    p.shape.reset();
    p.collider = nullptr;
    ++p.generation;
    freeProxies_.push_back(slot);
    collider.slot_ = -1;
}

// Registers the body and leaves building its Bullet object to the next SyncAll. The slot number is
// stored before the colliders are looked at, because ResolveBody skips a Rigidbody without one.
void PhysicsWorld::Add(Rigidbody& rigidbody) {
    if (rigidbody.slot_ >= 0) return;
    const int slot = TakeSlot(bodies_, freeBodies_);
    Body& b = bodies_[static_cast<std::size_t>(slot)];
    b.rigidbody = &rigidbody;
    b.colliders.clear();
    b.kinematic = rigidbody.isKinematic;
    b.layer = LayerMatrix::Valid(rigidbody.gameObject().layer) ? rigidbody.gameObject().layer : 0;
    b.rebuild = true;
    rigidbody.slot_ = slot;
    // Colliders below it that had no nearer body now move with this one.
    for (Collider* c : rigidbody.gameObject().GetComponentsInChildren<Collider>(true))
        if (c->slot_ >= 0) Attach(c->slot_, ResolveBody(*c));
}

// Hands the colliders to the next registered body above, or to none. The slot is cleared first so
// that ResolveBody passes this body over, and the list is copied because Attach erases from it
// while the loop runs.
void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    if (rigidbody.slot_ < 0) return;
    const int slot = rigidbody.slot_;
    rigidbody.slot_ = -1;
    Body& b = bodies_[static_cast<std::size_t>(slot)];
    WithdrawBody(b);
    const std::vector<int> attached = b.colliders;
    for (int s : attached) Attach(s, ResolveBody(*proxies_[static_cast<std::size_t>(s)].collider));
    b.rigidbody = nullptr;
    b.colliders.clear();
    freeBodies_.push_back(slot);
}

Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) const {
    if (collider.slot_ < 0) return nullptr;
    const int body = proxies_[static_cast<std::size_t>(collider.slot_)].body;
    return body >= 0 ? bodies_[static_cast<std::size_t>(body)].rigidbody : nullptr;
}

void PhysicsWorld::Attach(int proxySlot, int bodySlot) {
    Proxy& p = proxies_[static_cast<std::size_t>(proxySlot)];
    if (p.body == bodySlot) return;
    // Read before Detach clears replaced: a collider its body stood in for has no object in the
    // world and now needs its own.
    const bool present = p.inWorld || p.replaced;
    Detach(proxySlot);
    p.body = bodySlot;
    if (bodySlot >= 0) {
        Body& b = bodies_[static_cast<std::size_t>(bodySlot)];
        b.colliders.push_back(proxySlot);
        b.rebuild = true;
    }
    // Which pairs it may form and whether it pushes depend on its body.
    if (present) {
        Withdraw(p);
        Insert(p);
    }
}

void PhysicsWorld::Detach(int proxySlot) {
    Proxy& p = proxies_[static_cast<std::size_t>(proxySlot)];
    if (p.body < 0) return;
    Body& b = bodies_[static_cast<std::size_t>(p.body)];
    std::erase(b.colliders, proxySlot);
    b.rebuild = true;
    if (b.single == proxySlot) b.single = -1;
    p.replaced = false;
    p.body = -1;
}

// Lets the body's Bullet object represent its single collider, which saves a second object at the
// same place. The body must have a Bullet object. replaced is set before Refilter because
// ColliderSlot reads it during filtering.
void PhysicsWorld::StandIn(int proxySlot) {
    Proxy& p = proxies_[static_cast<std::size_t>(proxySlot)];
    Withdraw(p);
    p.replaced = true;
    Refilter(bodies_[static_cast<std::size_t>(p.body)]);  // to find its trigger pairs
}

// Gives the collider its own object back. replaced has to be cleared first, as Insert returns
// early while it is set.
void PhysicsWorld::StandDown(int proxySlot) {
    Proxy& p = proxies_[static_cast<std::size_t>(proxySlot)];
    if (!p.replaced) return;
    // The body's trigger pairs stay cached until their boxes part, but no longer count.
    p.replaced = false;
    Insert(p);
}

// Removing the object drops its cached pairs, and adding it searches for them again under the
// present rules. Needs an existing dynamic object.
void PhysicsWorld::Refilter(Body& b) {
    world_.removeRigidBody(b.dynamic.get());
    InsertBody(b);
}

// Solid colliders without a body, or on a kinematic one, keep their contact response here, so
// dynamic bodies are pushed by them.
void PhysicsWorld::Insert(Proxy& p) {
    if (p.replaced) return;
    int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    // Triggers never push; the solid colliders of a dynamic body push through its compound.
    if (p.trigger || (p.body >= 0 && Dynamic(p.body)))
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    p.object->setCollisionFlags(flags);
    world_.addCollisionObject(p.object.get());
    p.inWorld = true;
    // Bullet has just computed a fresh box from the object's transform, so the bounds remembered
    // by UpdateBounds no longer describe the broadphase.
    p.hasBounds = false;
}

void PhysicsWorld::Withdraw(Proxy& p) {
    if (!p.inWorld) return;
    world_.removeCollisionObject(p.object.get());
    p.inWorld = false;
}

// Bullet calls PairAllowed during this, so the user indices and the slot's layer, solid and single
// must be set beforehand.
void PhysicsWorld::InsertBody(Body& b) {
    world_.addRigidBody(b.dynamic.get());
}

// Returns the slot to having no Bullet object, and also accepts one that has none. The rigid body
// is destroyed before the compound and parts it points to.
void PhysicsWorld::WithdrawBody(Body& b) {
    if (b.single >= 0) StandDown(b.single);
    b.single = -1;
    if (b.dynamic) world_.removeRigidBody(b.dynamic.get());
    b.dynamic.reset();
    b.compound.reset();
    b.parts.clear();
    b.solid = false;
}

// Translates a Bullet object into the collider it represents. A body counts as a collider only
// while it stands in for one; otherwise the result is -1, and its colliders are reported through
// their own proxies.
int PhysicsWorld::ColliderSlot(const btCollisionObject& o) const {
    const int index = o.getUserIndex();
    if (o.getUserIndex2() == kProxy) return index;
    if (o.getUserIndex2() != kBody) return -1;  // a query's probe
    const int slot = bodies_[static_cast<std::size_t>(index)].single;
    return slot >= 0 && proxies_[static_cast<std::size_t>(slot)].replaced ? slot : -1;
}

// At least one side must be a trigger, the layers must meet, and the two must not share a body or
// an object. A body of -1 on both sides does not count as shared.
bool PhysicsWorld::TriggerPairAllowed(int slotA, int slotB) const {
    const Proxy& p = proxies_[static_cast<std::size_t>(slotA)];
    const Proxy& q = proxies_[static_cast<std::size_t>(slotB)];
    if (!p.collider || !q.collider || (!p.trigger && !q.trigger)) return false;
    if (!layers.Meets(p.layer, q.layer)) return false;
    if (p.body >= 0 && p.body == q.body) return false;
    return p.owner != q.owner;
}

bool PhysicsWorld::PairAllowed(const btCollisionObject& x, const btCollisionObject& y) const {
    const int kx = x.getUserIndex2();
    const int ky = y.getUserIndex2();
    if (kx == kProxy && ky == kProxy) return TriggerPairAllowed(x.getUserIndex(), y.getUserIndex());
    if (kx == kBody && ky == kBody) {
        const Body& a = bodies_[static_cast<std::size_t>(x.getUserIndex())];
        const Body& b = bodies_[static_cast<std::size_t>(y.getUserIndex())];
        return a.solid && b.solid && layers.Meets(a.layer, b.layer);
    }
    const btCollisionObject& po = kx == kProxy ? x : y;
    const btCollisionObject& bo = kx == kProxy ? y : x;
    const Proxy& p = proxies_[static_cast<std::size_t>(po.getUserIndex())];
    if (!p.collider) return false;
    // A trigger meets a body only where the body stands in for its collider.
    if (p.trigger) {
        const int standIn = ColliderSlot(bo);
        return standIn >= 0 && TriggerPairAllowed(po.getUserIndex(), standIn);
    }
    const Body& b = bodies_[static_cast<std::size_t>(bo.getUserIndex())];
    if (!b.solid) return false;
    if (p.body >= 0 && Dynamic(p.body)) return false;
    return layers.Meets(p.layer, b.layer);
}

// --- syncing -------------------------------------------------------------------------------

void PhysicsWorld::SyncProxy(int slot, bool sweep) {
    // Brings one proxy up to date with its scene object. sweep is true only from Step: it measures
    // the move since the last step, may stretch a fast box over it, and can switch the collider
    // between its own object and the body's.
    Proxy& p = proxies_[static_cast<std::size_t>(slot)];
    Collider& c = *p.collider;
    const Transform& t = c.transform();
    // It or an object above it moved under another object: it may belong to another body now.
    if (NewAncestors(p.ancestors, t)) Attach(slot, ResolveBody(c));

    int layer = c.gameObject().layer;
    if (!LayerMatrix::Valid(layer)) {
        if (!p.badLayerReported) {
            p.badLayerReported = true;
            Log::Warning("collider on '", c.gameObject().name, "' has layer ", layer,
                         "; using layer 0");
        }
        layer = 0;
    }
    const bool trigger = c.isTrigger;
    // Compares with the old layer and trigger flag, so it has to come before they are overwritten.
    // A flipped trigger flag also changes what the body's compound contains.
    const bool reinsert = (!p.inWorld && !p.replaced) || layer != p.layer || trigger != p.trigger;
    if (p.body >= 0 && trigger != p.trigger)
        bodies_[static_cast<std::size_t>(p.body)].rebuild = true;
    p.layer = layer;
    p.trigger = trigger;

    Vec3 dims = ShapeDims(c, t.LossyScale());
    if (!Finite(dims)) {
        if (!p.badSizeReported) {
            p.badSizeReported = true;
            Log::Warning("collider on '", c.gameObject().name,
                         "' has a size that is not a number; using 1");
        }
        dims = FallbackDims(c.Kind());
    }
    bool reshaped = false;
    if (!p.shape || p.swept || dims != p.dims) {
        reshaped = true;
        if (!p.shape || !Resize(*p.shape, c.Kind(), dims)) {
            std::unique_ptr<btCollisionShape> fresh = MakeShape(c.Kind(), dims);
            // The object is pointed at the new shape before the assignment below destroys the old
            // one.
            p.object->setCollisionShape(fresh.get());
            p.shape = std::move(fresh);
        }
        if (dims != p.dims && p.body >= 0 && !trigger)
            bodies_[static_cast<std::size_t>(p.body)].rebuild = true;
        p.dims = dims;
        p.swept = false;
    }

    const Vec3 position = t.TransformPoint(c.center);
    if (Finite(position)) {
        p.position = position;
        p.rotation = t.Rotation();
    }
    Vec3 placed = p.position;
    Vec3 flight(0.0f);  // how far it flew since the last step
    if (sweep && p.hasStepPosition && glm::length(p.position - p.stepPosition) <= kMaxSweep)
        flight = p.position - p.stepPosition;
    // A box that moved further than its own size since the last step is stretched over the
    // path, so a fast small trigger cannot skip over a thin box between two steps.
    if (sweep && c.Kind() == Collider::Shape::Box && p.hasStepPosition) {
        const Vec3 moved = p.position - p.stepPosition;
        const float distance = glm::length(moved);
        if (distance > 0.0f && distance <= kMaxSweep) {
            // The move is turned into the box's own axes and compared with its half extents. A
            // half extent of 0.05 that moved 0.3 along x becomes 0.05 + 0.15 = 0.2, centred
            // halfway, so the box spans -0.05 to 0.35 from where it started: both end positions
            // and the path between.
            const Vec3 local = glm::abs(glm::inverse(p.rotation) * moved);
            if (local.x > p.dims.x || local.y > p.dims.y || local.z > p.dims.z) {
                SetBoxHalf(static_cast<btBoxShape&>(*p.shape), p.dims + local * 0.5f);
                placed = (p.position + p.stepPosition) * 0.5f;
                p.swept = true;
                reshaped = true;
            }
        }
    }
    // Only a step moves the start of the path, so a Sync or query in between does not shorten what
    // the next step sweeps.
    if (sweep) {
        p.stepPosition = p.position;
        p.hasStepPosition = true;
    }
    const btTransform pose = Pose(placed, p.rotation);
    const bool moved = reshaped || !(pose == p.object->getWorldTransform());
    p.object->setWorldTransform(pose);
    // For a body's single collider, swept and replaced should be opposites. Both true means the
    // stretched box needs its own object, as the body keeps the true size; both false means the
    // body can stand in again.
    if (sweep && p.body >= 0 && bodies_[static_cast<std::size_t>(p.body)].single == slot &&
        p.swept == p.replaced) {
        if (p.swept)
            StandDown(slot);
        else
            StandIn(slot);
    }
    if (reinsert) {
        if (p.replaced) {
            Refilter(bodies_[static_cast<std::size_t>(p.body)]);
        } else {
            Withdraw(p);
            Insert(p);
        }
    } else if (moved && p.inWorld) {
        UpdateBounds(p, flight);
    }
}

// While the new tight box lies inside the stored bounds, those are passed on unchanged. The
// collider has to be in the world, since its broadphase handle is what gets updated.
void PhysicsWorld::UpdateBounds(Proxy& p, Vec3 flight) {
    btVector3 lo;
    btVector3 hi;
    p.object->getCollisionShape()->getAabb(p.object->getWorldTransform(), lo, hi);
    // Room for contact points short of touching, as Bullet leaves its own objects.
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    lo -= threshold;
    hi += threshold;
    const bool inside = p.hasBounds && p.boundsLo.x() <= lo.x() && p.boundsLo.y() <= lo.y() &&
                        p.boundsLo.z() <= lo.z() && hi.x() <= p.boundsHi.x() &&
                        hi.y() <= p.boundsHi.y() && hi.z() <= p.boundsHi.z();
    if (!inside) {
        // A flier gets bounds that reach a few steps ahead, so that the broadphase tree is
        // rebuilt around it only every few steps.
        const btVector3 ahead = ToBt(flight * kStepsAhead);
        btVector3 lower = ahead;
        btVector3 upper = ahead;
        lower.setMin(btVector3(0.0f, 0.0f, 0.0f));
        upper.setMax(btVector3(0.0f, 0.0f, 0.0f));
        p.boundsLo = lo + lower;
        p.boundsHi = hi + upper;
        p.hasBounds = true;
    }
    broadphase_.setAabb(p.object->getBroadphaseHandle(), p.boundsLo, p.boundsHi, &dispatcher_);
}

// Carries changes to the Rigidbody over to its Bullet object. A body that is kinematic or not
// built yet has no such object, and just its flag and layer are remembered.
void PhysicsWorld::SyncBody(int slot) {
    Body& b = bodies_[static_cast<std::size_t>(slot)];
    Rigidbody& rb = *b.rigidbody;
    const int layer = LayerMatrix::Valid(rb.gameObject().layer) ? rb.gameObject().layer : 0;
    if (rb.isKinematic != b.kinematic) {
        b.kinematic = rb.isKinematic;
        b.rebuild = true;
        // The no-response flag depends on whether the body is dynamic, so proxies in the world are
        // re-added. A collider the body stands in for is skipped; the rebuild puts it back through
        // WithdrawBody.
        for (int s : b.colliders) {
            Proxy& p = proxies_[static_cast<std::size_t>(s)];
            if (!p.inWorld) continue;
            Withdraw(p);
            Insert(p);
        }
    }
    if (!b.dynamic) {
        b.layer = layer;
        return;
    }
    if (layer != b.layer) {
        b.layer = layer;
        Refilter(b);
    }
    // Game code moved a dynamic body: it jumps there.
    const Transform& t = rb.transform();
    const Vec3 position = t.Position();
    const Quat rotation = t.Rotation();
    // The stored pose is what the transform returned after the last step or rebuild, so an exact
    // comparison does not mistake the step's own result for a move.
    if (position != b.position || rotation != b.rotation) {
        b.dynamic->setWorldTransform(Pose(position, rotation));
        b.position = position;
        b.rotation = rotation;
    }
    const float mass = rb.SafeMass();
    if (mass != b.mass) {
        b.mass = mass;
        // unitInertia_ is for a mass of 1, so a new mass scales it without a rebuild. setMassProps
        // leaves the world-space tensor as it was, hence the second call.
        b.dynamic->setMassProps(mass, ToBt(rb.unitInertia_ * mass));
        b.dynamic->updateInertiaTensor();
    }
}

// Makes the Bullet body anew from the poses, sizes and trigger flags stored in the proxies, so
// SyncProxy must have run for them first. A kinematic body gets just its inertia.
void PhysicsWorld::RebuildBody(int slot) {
    Body& b = bodies_[static_cast<std::size_t>(slot)];
    b.rebuild = false;
    Rigidbody& rb = *b.rigidbody;
    WithdrawBody(b);

    const Transform& t = rb.transform();
    const btTransform bodyPose = Pose(t.Position(), t.Rotation());
    const btTransform toBody = bodyPose.inverse();
    auto compound = std::make_unique<btCompoundShape>();
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 hi = -lo;
    int solidSlot = -1;
    for (int s : b.colliders) {
        const Proxy& p = proxies_[static_cast<std::size_t>(s)];
        const btTransform local = toBody * Pose(p.position, p.rotation);
        std::unique_ptr<btCollisionShape> part = MakeShape(p.collider->Kind(), p.dims);
        btVector3 partLo;
        btVector3 partHi;
        part->getAabb(local, partLo, partHi);
        lo.setMin(partLo);
        hi.setMax(partHi);
        if (p.trigger) continue;
        solidSlot = s;
        // The compound keeps a bare pointer, so b.parts owns the child for as long as the compound
        // exists.
        compound->addChildShape(local, part.get());
        b.parts.push_back(std::move(part));
    }
    // Spin resistance of a box as large as the colliders (a unit cube without any).
    const Vec3 e = b.colliders.empty() ? Vec3(1.0f) : glm::max(FromBt(hi - lo), Vec3(1e-3f));
    // Extents (2, 1, 1) give (1 + 1) / 12 = 0.167 about x and (4 + 1) / 12 = 0.417 about y and z,
    // for a mass of 1.
    rb.unitInertia_ =
        Vec3(e.y * e.y + e.z * e.z, e.x * e.x + e.z * e.z, e.x * e.x + e.y * e.y) / 12.0f;
    if (b.kinematic) return;

    b.solid = compound->getNumChildShapes() > 0;
    // A body with no solid collider still falls and moves, and Bullet needs some shape for it; its
    // contact response is switched off below.
    btCollisionShape* shape = placeholder_.get();
    bool single = false;
    if (b.solid) {
        // One collider at the body's own origin (loot, debris) needs no compound around it.
        single = compound->getNumChildShapes() == 1 && AtOrigin(compound->getChildTransform(0));
        shape = single ? b.parts.front().get() : compound.get();
    }
    b.compound = std::move(compound);
    b.mass = rb.SafeMass();
    btRigidBody::btRigidBodyConstructionInfo info(b.mass, nullptr, shape,
                                                  ToBt(rb.unitInertia_ * b.mass));
    b.dynamic = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *b.dynamic;
    body.setWorldTransform(bodyPose);
    body.setUserIndex(slot);
    body.setUserIndex2(kBody);
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // A sleeping body would ignore the velocities and forces that PrepareBodies sets.
    body.forceActivationState(DISABLE_DEACTIVATION);
    body.setDamping(0.0f, 0.0f);  // drag is ours, see PrepareBodies
    if (b.solid) {
        // Bullet sweeps a sphere for a body that moves further than the threshold in a step.
        // Extents 1, 1 and 0.2 give a threshold of 0.1 and a sphere radius of 0.05, which fits
        // inside the thin side.
        const float thinnest = MinOf(e);
        body.setCcdMotionThreshold(thinnest * 0.5f);
        body.setCcdSweptSphereRadius(thinnest * 0.25f);
    } else {
        body.setCollisionFlags(body.getCollisionFlags() |
                               btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    b.position = t.Position();
    b.rotation = t.Rotation();
    if (single) {
        b.single = solidSlot;
        // A collider stretched over a long step keeps its proxy until it slows down.
        Proxy& p = proxies_[static_cast<std::size_t>(solidSlot)];
        if (!p.swept) {
            Withdraw(p);
            p.replaced = true;
        }
    }
    InsertBody(b);
}

void PhysicsWorld::Sync() {
    SyncAll(false);
    unsettled_ = false;  // everything stands where its object is now
}

void PhysicsWorld::SyncAll(bool sweep) {
    const bool refilter = layers.Version() != layersVersion_;
    layersVersion_ = layers.Version();
    // The order matters: SyncBody settles the kinematic flags that Insert reads, SyncProxy
    // refreshes poses and sizes, and RebuildBody builds from those.
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i].rigidbody) SyncBody(static_cast<int>(i));
    for (std::size_t i = 0; i < proxies_.size(); ++i)
        if (proxies_[i].collider) SyncProxy(static_cast<int>(i), sweep);
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i].rigidbody && bodies_[i].rebuild) RebuildBody(static_cast<int>(i));
    if (refilter) {
        // Pairs were kept under the old matrix; adding everything again refilters them.
        for (Proxy& p : proxies_)
            if (p.collider) {
                Withdraw(p);
                Insert(p);
            }
        for (Body& b : bodies_)
            if (b.dynamic) Refilter(b);
    }
}

// --- stepping ------------------------------------------------------------------------------

void PhysicsWorld::PrepareBodies(float dt) {
    for (Body& b : bodies_) {
        if (!b.rigidbody) continue;
        Rigidbody& rb = *b.rigidbody;
        if (b.dynamic) {
            if (!Finite(rb.velocity) || !Finite(rb.angularVelocity)) {
                Log::Warning("rigid body on '", rb.gameObject().name,
                             "' has a velocity that is not a number; stopping it");
                rb.velocity = Vec3(0.0f);
                rb.angularVelocity = Vec3(0.0f);
            }
            // Drag 0.5 at dt 0.02 keeps 0.99 of the velocity. Drag 100 would give 1 - 2 = -1 and
            // reverse the motion, so the factor stops at 0.
            const float keep = std::max(0.0f, 1.0f - rb.drag * dt);
            const float keepSpin = std::max(0.0f, 1.0f - rb.angularDrag * dt);
            btRigidBody& body = *b.dynamic;
            body.setLinearVelocity(ToBt(rb.velocity * (std::isfinite(keep) ? keep : 1.0f)));
            body.setAngularVelocity(
                ToBt(rb.angularVelocity * (std::isfinite(keepSpin) ? keepSpin : 1.0f)));
            body.setGravity(ToBt(rb.useGravity ? gravity : Vec3(0.0f)));
            body.clearForces();
            if (Finite(rb.pendingForce_)) body.applyCentralForce(ToBt(rb.pendingForce_));
            if (Finite(rb.pendingTorque_)) body.applyTorque(ToBt(rb.pendingTorque_));
        }
        // Cleared for kinematic bodies too, so forces gathered meanwhile do not act at once when
        // the body becomes dynamic.
        rb.pendingForce_ = Vec3(0.0f);
        rb.pendingTorque_ = Vec3(0.0f);
    }
}

void PhysicsWorld::WriteBack() {
    for (Body& b : bodies_) {
        if (!b.rigidbody || !b.dynamic) continue;
        Rigidbody& rb = *b.rigidbody;
        const btTransform& pose = b.dynamic->getWorldTransform();
        Transform& t = rb.transform();
        t.SetPositionAndRotation(FromBt(pose.getOrigin()),
                                 glm::normalize(FromBt(pose.getRotation())));
        // Read back from the transform, not from Bullet, because the value may be rounded on the
        // way through and SyncBody compares exactly.
        b.position = t.Position();
        b.rotation = t.Rotation();
        rb.velocity = FromBt(b.dynamic->getLinearVelocity());
        rb.angularVelocity = FromBt(b.dynamic->getAngularVelocity());
    }
}

std::vector<ColliderPair> PhysicsWorld::CollectPairs() {
    const auto isTrigger = [this](const btCollisionObject& o) {
        return o.getUserIndex2() == kProxy &&
               proxies_[static_cast<std::size_t>(o.getUserIndex())].trigger;
    };
    std::vector<ColliderPair> now;
    const int count = dispatcher_.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        const btCollisionObject& a = *m->getBody0();
        const btCollisionObject& b = *m->getBody1();
        // Every other pair pushes, and its contacts belong to the solver.
        if (!isTrigger(a) && !isTrigger(b)) continue;
        bool touching = false;
        // Bullet also keeps points that are a little apart, so a manifold alone is no proof of
        // touching: distance 0 counts, 0.01 does not.
        for (int j = 0; j < m->getNumContacts() && !touching; ++j)
            touching = m->getContactPoint(j).getDistance() <= 0.0f;
        // Contact points from earlier steps must not keep a pair alive.
        m->clearManifold();
        const int sa = ColliderSlot(a);
        const int sb = ColliderSlot(b);
        if (touching && sa >= 0 && sb >= 0) now.push_back(ColliderPair::Of(IdOf(sa), IdOf(sb)));
    }
    return now;
}

void PhysicsWorld::Settle() {
    // A step leaves fast boxes stretched over their path and the colliders of dynamic bodies
    // where the bodies were before they moved. Most steps are never queried, so the first
    // query after a step puts them back where the step left their objects.
    if (!unsettled_) return;
    unsettled_ = false;
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        Proxy& p = proxies_[i];
        if (!p.collider) continue;
        // SyncProxy undoes a stretch and follows the moved body. If the body stands in, the proxy
        // has no broadphase box to update.
        if (p.body >= 0 && bodies_[static_cast<std::size_t>(p.body)].dynamic) {
            SyncProxy(static_cast<int>(i), false);
            if (!p.inWorld) continue;
        } else if (p.swept) {
            SetBoxHalf(static_cast<btBoxShape&>(*p.shape), p.dims);
            p.object->setWorldTransform(Pose(p.position, p.rotation));
            p.swept = false;
        } else {
            continue;
        }
        UpdateBounds(p, Vec3(0.0f));
    }
    // Bullet computed the boxes of these bodies before it moved them, and queries find them
    // through those boxes.
    for (Body& b : bodies_)
        if (b.single >= 0 && proxies_[static_cast<std::size_t>(b.single)].replaced)
            world_.updateSingleAabb(b.dynamic.get());
}

// Bullet must see current transforms and handlers must see the finished result, which fixes the
// order of the calls. stepping_ stays set through the callbacks, so a nested step cannot run while
// pairs are being delivered.
void PhysicsWorld::Step(float dt) {
    if (stepping_) {
        Log::Error("physics step requested from inside a trigger callback; ignored");
        return;
    }
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    stepping_ = true;
    SyncAll(true);
    PrepareBodies(dt);
    // Zero substeps makes Bullet take a single step of exactly dt.
    world_.stepSimulation(dt, 0, dt);
    WriteBack();
    std::vector<ColliderPair> enters;
    std::vector<ColliderPair> exits;
    pairs_.Update(CollectPairs(), enters, exits);
    // Set before the callbacks, so a query made by a handler settles the world first.
    unsettled_ = true;
    // Callbacks go in collider creation order, whatever slots the colliders got.
    const auto byCreation = [this](const ColliderPair& x, const ColliderPair& y) {
        return CreationOrder(x) < CreationOrder(y);
    };
    // Sorting reads the colliders, so it has to finish before the first handler can remove one.
    // Exits then go out before enters.
    std::sort(exits.begin(), exits.end(), byCreation);
    std::sort(enters.begin(), enters.end(), byCreation);
    // Outside Bullet's own callbacks: handlers may add, remove or move anything.
    for (const ColliderPair& pair : exits) Deliver(pair, false);
    for (const ColliderPair& pair : enters) Deliver(pair, true);
    stepping_ = false;
}

// The lower index goes first, so the pair's own order does not matter: 9 and 4 give (4, 9), which
// sorts after (4, 7) and before (5, 6).
std::pair<std::uint64_t, std::uint64_t> PhysicsWorld::CreationOrder(
    const ColliderPair& pair) const {
    const std::uint64_t a = proxies_[pair.a.slot].collider->CreationIndex();
    const std::uint64_t b = proxies_[pair.b.slot].collider->CreationIndex();
    return {std::min(a, b), std::max(a, b)};
}

// Tells both colliders about each other, the earlier created one first. Ids are checked because an
// earlier handler may have removed a collider, and its slot may already have a new occupant.
void PhysicsWorld::Deliver(const ColliderPair& pair, bool enter) {
    if (!IsCurrent(pair.a) || !IsCurrent(pair.b)) return;
    const bool aFirst = proxies_[pair.a.slot].collider->CreationIndex() <
                        proxies_[pair.b.slot].collider->CreationIndex();
    const ColliderId first = aFirst ? pair.a : pair.b;
    const ColliderId second = aFirst ? pair.b : pair.a;
    for (int side = 0; side < 2; ++side) {
        const ColliderId self = side == 0 ? first : second;
        const ColliderId other = side == 0 ? second : first;
        // An earlier handler may have switched either collider off.
        if (!IsCurrent(self) || !IsCurrent(other)) return;
        DeliverTo(*proxies_[self.slot].collider, *proxies_[other.slot].collider, enter);
    }
}

// Calls the handlers on the collider's own object and on its body's object. When the two are the
// same it is visited once, so its components do not hear of the event twice.
void PhysicsWorld::DeliverTo(Collider& self, Collider& other, bool enter) {
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    if (Rigidbody* rb = BodyOf(self); rb && &rb->gameObject() != targets[0])
        targets[1] = &rb->gameObject();
    for (GameObject* target : targets) {
        if (!target) continue;
        const auto& components = target->Components();
        const std::size_t count = components.size();  // not those a handler adds
        // A handler may grow or shrink the list, which would break iterators, so an index is
        // checked against both the old and the present size.
        for (std::size_t i = 0; i < count && i < components.size(); ++i) {
            Component* c = components[i].get();
            if (!c->IsActiveAndEnabled()) continue;
            if (enter)
                c->OnTriggerEnter(other);
            else
                c->OnTriggerExit(other);
        }
    }
}

// --- queries -------------------------------------------------------------------------------

std::vector<Collider*> PhysicsWorld::Overlap(btCollisionObject& probe, LayerMask mask) {
    Settle();
    struct Found final : btCollisionWorld::ContactResultCallback {
        const PhysicsWorld& world;
        const btCollisionObject& probe;
        LayerMask mask;
        std::vector<Collider*> colliders;
        Found(const PhysicsWorld& w, const btCollisionObject& p, LayerMask m)
            : world(w), probe(p), mask(m) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            // A body standing in for a collider is judged by the collider's layer, not its own.
            // Mask 8, for example, accepts layer 3.
            const int slot =
                world.ColliderSlot(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
            if (slot < 0) return false;
            const Proxy& p = world.proxies_[static_cast<std::size_t>(slot)];
            return p.collider && ((mask >> p.layer) & 1u);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                 int, const btCollisionObjectWrapper* b, int, int) override {
            // Bullet also reports points with a gap between the shapes, and those are not
            // overlaps.
            if (point.getDistance() > 0.0f) return 0.0f;
            const btCollisionObject* hit = a->getCollisionObject() == &probe
                                               ? b->getCollisionObject()
                                               : a->getCollisionObject();
            colliders.push_back(
                world.proxies_[static_cast<std::size_t>(world.ColliderSlot(*hit))].collider);
            return 0.0f;
        }
    };
    Found found(*this, probe, mask);
    world_.contactTest(&probe, found);
    std::vector<Collider*>& out = found.colliders;
    // Several contact points can name the same collider. Sorting brings the repeats together for
    // unique and gives the creation order callers are promised.
    std::sort(out.begin(), out.end(), [](const Collider* x, const Collider* y) {
        return x->CreationIndex() < y->CreationIndex();
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return std::move(out);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    if (!Finite(center) || !std::isfinite(radius)) {
        Log::Warning("OverlapSphere at (", center.x, ", ", center.y, ", ", center.z, ") radius ",
                     radius, " is not a number; nothing found");
        return {};
    }
    btSphereShape shape(std::abs(radius));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(Pose(center, kIdentity));
    return Overlap(probe, mask);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                                LayerMask mask) {
    if (!Finite(center) || !Finite(halfExtents) || !std::isfinite(rotation.w) ||
        !std::isfinite(rotation.x) || !std::isfinite(rotation.y) || !std::isfinite(rotation.z)) {
        Log::Warning("OverlapBox at (", center.x, ", ", center.y, ", ", center.z,
                     ") is not a number; nothing found");
        return {};
    }
    const Vec3 half = glm::abs(halfExtents);
    btBoxShape shape(ToBt(half));
    SetBoxHalf(shape, half);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    // Normalised because a quaternion of another length would not be a pure rotation.
    probe.setWorldTransform(Pose(center, glm::normalize(rotation)));
    return Overlap(probe, mask);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                LayerMask mask) {
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
        Log::Warning("Raycast from (", origin.x, ", ", origin.y, ", ", origin.z,
                     ") is not a number; no hit");
        return std::nullopt;
    }
    const float length = glm::length(direction);
    if (length <= 0.0f || maxDistance <= 0.0f || proxies_.size() == freeProxies_.size())
        return std::nullopt;
    Settle();
    const Vec3 dir = direction / length;
    // Bullet measures hits as fractions of the ray; an endless ray ends where the world does.
    btVector3 worldLo;
    btVector3 worldHi;
    broadphase_.getBroadphaseAabb(worldLo, worldHi);
    // With an exit at 40 and no limit the ray is 41 long; a maxDistance of 10 keeps it at 10. The
    // extra unit leaves room for a surface at the very edge of the world. Settle comes earlier
    // because it can change these bounds.
    const float exit = RayExit(origin, dir, FromBt(worldLo), FromBt(worldHi));
    if (exit < 0.0f) return std::nullopt;
    const float reach = std::min(maxDistance, exit + 1.0f);

    struct Nearest final : btCollisionWorld::RayResultCallback {
        const PhysicsWorld& world;
        LayerMask mask;
        const Proxy* best = nullptr;
        // Hit fractions run from 0 to 1, so the first hit is nearer than this.
        btScalar fraction = 2.0f;
        btVector3 normal{0.0f, 0.0f, 0.0f};
        Nearest(const PhysicsWorld& w, LayerMask m) : world(w), mask(m) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const int slot =
                world.ColliderSlot(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
            if (slot < 0) return false;
            const Proxy& p = world.proxies_[static_cast<std::size_t>(slot)];
            return p.collider && ((mask >> p.layer) & 1u);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit,
                                 bool normalInWorld) override {
            const Proxy& p =
                world
                    .proxies_[static_cast<std::size_t>(world.ColliderSlot(*hit.m_collisionObject))];
            // Objects are not visited in creation order, so equal fractions are settled by
            // CreationIndex.
            const bool nearer = hit.m_hitFraction < fraction;
            const bool tieEarlier = hit.m_hitFraction == fraction && best &&
                                    p.collider->CreationIndex() < best->collider->CreationIndex();
            if (nearer || tieEarlier) {
                best = &p;
                fraction = hit.m_hitFraction;
                normal = normalInWorld ? hit.m_hitNormalLocal
                                       : hit.m_collisionObject->getWorldTransform().getBasis() *
                                             hit.m_hitNormalLocal;
            }
            // Keep the whole ray open so that ties are all seen.
            return m_closestHitFraction;
        }
    };
    Nearest nearest(*this, mask);
    const Vec3 to = origin + dir * reach;
    world_.rayTest(ToBt(origin), ToBt(to), nearest);
    if (!nearest.best) return std::nullopt;
    RaycastHit hit;
    // dir has length 1, so the fraction times reach is a distance in world units: 0.25 of 41 is
    // 10.25.
    hit.distance = nearest.fraction * reach;
    hit.point = origin + dir * hit.distance;
    hit.normal =
        FromBt(nearest.normal.length2() > 0.0f ? nearest.normal.normalized() : nearest.normal);
    hit.collider = nearest.best->collider;
    return hit;
}

}  // namespace engine
