#pragma once
// Signed distances (negative inside) of the flat shapes the structures' shop pictures are
// painted from, in the pictures' unit coordinates.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/math.hpp"

namespace game::icon_shapes {

inline float Circle(engine::Vec2 p, engine::Vec2 c, float r) {
    return glm::length(p - c) - r;
}

inline float Ellipse(engine::Vec2 p, engine::Vec2 c, engine::Vec2 r) {
    const engine::Vec2 q = (p - c) / r;
    return (glm::length(q) - 1.0f) * std::min(r.x, r.y);
}

// A stroke from a to b.
inline float Segment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, float halfWidth) {
    const engine::Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfWidth;
}

// A box of half size `half` with rounded corners, turned by `angle` radians about `c`.
inline float Box(engine::Vec2 p, engine::Vec2 c, engine::Vec2 half, float round,
                 float angle = 0.0f) {
    const float s = std::sin(-angle), k = std::cos(-angle);
    engine::Vec2 q = p - c;
    q = engine::Vec2{q.x * k - q.y * s, q.x * s + q.y * k};
    const engine::Vec2 d = glm::abs(q) - half + engine::Vec2{round};
    return glm::length(glm::max(d, engine::Vec2{0.0f})) + std::min(std::max(d.x, d.y), 0.0f) -
           round;
}

// A zig-zag through the points, as one stroke.
template <std::size_t N>
float Polyline(engine::Vec2 p, const engine::Vec2 (&points)[N], float halfWidth) {
    float d = 1e9f;
    for (std::size_t i = 0; i + 1 < N; ++i)
        d = std::min(d, Segment(p, points[i], points[i + 1], halfWidth));
    return d;
}

}  // namespace game::icon_shapes
