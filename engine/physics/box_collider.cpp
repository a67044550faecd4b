/*
 * Overwrites both the box's centre and its size from mesh bounds.
 */
#include "engine/physics/box_collider.hpp"

namespace engine {

void BoxCollider::FitToMesh(const Bounds& meshBounds) {
    center = meshBounds.center;
    size = meshBounds.size;
}

}  // namespace engine
