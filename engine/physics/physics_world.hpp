#pragma once
// The Bullet side of engine/physics (used by its own sources only). Every enabled
// collider has a proxy: a collision object that follows it and serves trigger contacts
// and queries. Every dynamic rigid body also has a Bullet rigid body whose shape is made of
// its solid colliders (a compound unless it is one collider at the body's origin); that one
// does the pushing. A body made of one collider at its origin (debris, loot, crates) also
// plays that collider's part in trigger contacts and queries, and its proxy stays out of
// the world, unless the body moved further than its own size in the last step: then the
// proxy comes back to be stretched over the path like any fast box.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/box_overlap.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/layer_matrix.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/trigger_pairs.hpp"

namespace engine {

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    Rigidbody* BodyOf(const Collider& collider) const;

    void Sync();
    void Step(float dt);

    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask);
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask);
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                      LayerMask mask);

    LayerMatrix layers;
    Vec3 gravity{0.0f, -9.81f, 0.0f};

    // Pairs the broadphase may keep (the layer matrix and the trigger rules).
    bool PairAllowed(const btCollisionObject& a, const btCollisionObject& b) const;

private:
    struct Proxy {
        Collider* collider = nullptr;       // null while the slot is free
        const GameObject* owner = nullptr;  // the collider's object
        std::uint32_t generation = 0;
        std::unique_ptr<btCollisionObject> object;
        std::unique_ptr<btCollisionShape> shape;
        int body = -1;  // slot of the rigid body it moves with
        int layer = 0;
        bool trigger = false;
        bool inWorld = false;
        bool replaced = false;  // its body's Bullet body stands in for it, see Body::single
        bool swept = false;
        bool hasStepPosition = false;
        bool badSizeReported = false;
        bool badLayerReported = false;
        Vec3 dims{0.0f};  // world-space shape dimensions, see ShapeDims
        Vec3 position{0.0f};
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vec3 stepPosition{0.0f};  // where the last step saw it; sweeps start there
        // The box the broadphase knows it by, see UpdateBounds.
        btVector3 boundsLo{0.0f, 0.0f, 0.0f};
        btVector3 boundsHi{0.0f, 0.0f, 0.0f};
        bool hasBounds = false;
        // Its object's parent, grandparent and so on when its body was looked up.
        std::vector<const Transform*> ancestors;
    };
    struct Body {
        Rigidbody* rigidbody = nullptr;        // null while the slot is free
        std::unique_ptr<btRigidBody> dynamic;  // only while not kinematic
        std::unique_ptr<btCompoundShape> compound;
        std::vector<std::unique_ptr<btCollisionShape>> parts;
        std::vector<int> colliders;  // proxy slots
        // The proxy slot of the one solid collider whose shape alone, at the body's origin, is
        // the Bullet body's shape; -1 for any other make-up.
        int single = -1;
        int layer = 0;
        bool kinematic = false;
        bool solid = false;  // the compound has a shape that pushes
        bool rebuild = true;
        float mass = 1.0f;
        Vec3 position{0.0f};  // what the last write-back left in the transform
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    enum Kind { kProxy = 0, kBody = 1 };

    ColliderId IdOf(int slot) const;
    bool IsCurrent(ColliderId id) const;
    int ResolveBody(const Collider& collider) const;
    void Attach(int proxySlot, int bodySlot);
    void Detach(int proxySlot);
    void Insert(Proxy& proxy);
    void Withdraw(Proxy& proxy);
    void InsertBody(Body& body);
    void WithdrawBody(Body& body);
    bool Dynamic(int bodySlot) const;
    // The proxy slot of the collider a collision object stands for; -1 for none.
    int ColliderSlot(const btCollisionObject& object) const;
    bool TriggerPairAllowed(int slotA, int slotB) const;
    // The collider's body starts or stops playing its part (see Body::single).
    void StandIn(int proxySlot);
    void StandDown(int proxySlot);
    // Puts a body into the world anew, so that its pairs are looked for again.
    void Refilter(Body& body);

    void SyncAll(bool sweep);
    void SyncProxy(int slot, bool sweep);
    // Tells the broadphase where a proxy in the world now is, `flight` being how far it flew
    // in the last step.
    void UpdateBounds(Proxy& p, Vec3 flight);
    void SyncBody(int slot);
    void RebuildBody(int slot);
    void PrepareBodies(float dt);
    void WriteBack();
    std::vector<ColliderPair> CollectPairs();
    void Settle();
    std::pair<std::uint64_t, std::uint64_t> CreationOrder(const ColliderPair& pair) const;
    void Deliver(const ColliderPair& pair, bool enter);
    void DeliverTo(Collider& self, Collider& other, bool enter);

    std::vector<Collider*> Overlap(btCollisionObject& probe, LayerMask mask);

    // Collider proxies are asleep as far as Bullet knows, so that a step does not refresh the
    // bounds of every one of them; SyncProxy refreshes those that moved. Pairs are tested
    // whatever their activity: the pair filter has already chosen them.
    class PairDispatcher final : public btCollisionDispatcher {
    public:
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject*, const btCollisionObject*) override {
            return true;
        }
    };

    btDefaultCollisionConfiguration config_;
    BoxPairCreateFunc boxPairs_;
    SphereBoxPairCreateFunc sphereBoxPairs_{
        config_.getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE)};
    SphereBoxPairCreateFunc boxSpherePairs_{
        config_.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE)};
    PairDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btSphereShape> placeholder_;  // shape of bodies without solid colliders

    std::vector<Proxy> proxies_;
    std::vector<int> freeProxies_;
    std::vector<Body> bodies_;
    std::vector<int> freeBodies_;
    TriggerPairs pairs_;
    std::uint64_t layersVersion_ = 0;
    bool stepping_ = false;
    bool unsettled_ = false;  // a step ran and no query has settled it yet, see Settle
};

}  // namespace engine
