#pragma once
// An axis-aligned box given by its centre and full size, in some object's local space
// (a mesh's bounds, a collider fitted to them).
#include "engine/core/math.hpp"

namespace engine {

struct Bounds {
    Vec3 center{0.0f};
    Vec3 size{0.0f};

    Vec3 Extents() const { return size * 0.5f; }
};

}  // namespace engine
