#pragma once
// A capsule along one local axis: `height` is end to end including the two caps.
#include "engine/physics/collider.hpp"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() : Collider(Shape::Capsule) {}

    float radius = 0.5f;
    float height = 2.0f;
    Axis axis = Axis::Y;
};

}  // namespace engine
