#pragma once
// A box of `size` around `center`, both in the object's local space.
#include "engine/core/bounds.hpp"
#include "engine/physics/collider.hpp"

namespace engine {

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(Shape::Box) {}

    Vec3 size{1.0f};

    // Takes the centre and size of a mesh's local bounds.
    void FitToMesh(const Bounds& meshBounds);
};

}  // namespace engine
