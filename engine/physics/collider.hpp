#pragma once
// Base of the box, sphere and capsule colliders. An enabled collider on an active object
// takes part in trigger contacts and queries. It belongs to the rigid body of its own
// object or, failing that, of the nearest ancestor that has one.
#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };

    ~Collider() override;

    // Triggers report contacts and never push anything.
    bool isTrigger = false;
    // Centre of the shape in the object's local space (scaled with the object).
    Vec3 center{0.0f};

    Shape Kind() const { return kind_; }
    // The rigid body this collider moves with; nullptr for a collider moved by its transform.
    Rigidbody* AttachedRigidbody() const;
    // Increases with every collider made; queries report colliders in this order.
    std::uint64_t CreationIndex() const { return creationIndex_; }

    void OnEnable() final;
    void OnDisable() final;

protected:
    explicit Collider(Shape kind);

private:
    friend class PhysicsWorld;

    Shape kind_;
    std::uint64_t creationIndex_;
    std::int32_t slot_ = -1;  // index in the physics world while registered
};

}  // namespace engine
