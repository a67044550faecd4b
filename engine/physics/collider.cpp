#include "engine/physics/collider.hpp"

#include "engine/physics/physics_world.hpp"

namespace engine {
namespace {
std::uint64_t gNextCreationIndex = 0;
}  // namespace

Collider::Collider(Shape kind) : kind_(kind), creationIndex_(++gNextCreationIndex) {}

// Disable always runs first in the scene's life-cycle; this covers components that die
// some other way while still registered.
Collider::~Collider() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    return PhysicsWorld::Get().BodyOf(*this);
}

}  // namespace engine
