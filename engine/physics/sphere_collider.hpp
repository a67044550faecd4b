#pragma once
// A sphere of `radius` around `center`; the largest axis of the object's scale scales it.
#include "engine/physics/collider.hpp"

namespace engine {

class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(Shape::Sphere) {}

    float radius = 0.5f;
};

}  // namespace engine
