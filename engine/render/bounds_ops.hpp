#pragma once
// Building and growing engine::Bounds (the renderers' world bounds, a mesh's local ones).
#include "engine/core/bounds.hpp"

namespace engine {

inline Vec3 BoundsMin(const Bounds& b) { return b.center - b.size * 0.5f; }
inline Vec3 BoundsMax(const Bounds& b) { return b.center + b.size * 0.5f; }
inline Bounds BoundsFromMinMax(Vec3 lo, Vec3 hi) { return Bounds{(lo + hi) * 0.5f, hi - lo}; }
inline void Encapsulate(Bounds& b, Vec3 p) {
    b = BoundsFromMinMax(glm::min(BoundsMin(b), p), glm::max(BoundsMax(b), p));
}

}  // namespace engine
