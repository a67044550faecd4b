#pragma once
// Where the outermost enemy orbit shows on the screen: how far from the planet's point the
// rim of the largest enemy's ball reaches, anywhere on the orbit, as a camera sees it now.
// The ball is sampled every five degrees round the orbit, its rim in the play plane and
// leaning toward the camera (where a ball off the view's axis shows widest).
#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"
#include "game/core/play_field.hpp"

namespace game::testing {

inline float OrbitRimOnScreen(const engine::Camera& camera) {
    const engine::Vec2 planet{camera.WorldToScreenPoint(engine::Vec3{0.0f})};
    float farthest = 0.0f;
    for (int i = 0; i < 72; ++i) {
        const float a = static_cast<float>(i) * 5.0f * engine::kDeg2Rad;
        const engine::Vec3 out{std::cos(a), std::sin(a), 0.0f};
        for (const engine::Vec3 lean :
             {out, glm::normalize(out + engine::Vec3{0.0f, 0.0f, -0.35f})}) {
            const engine::Vec3 s =
                camera.WorldToScreenPoint(out * kOutermostOrbit + lean * kLargestEnemyRadius);
            farthest = std::max(farthest, glm::length(engine::Vec2{s} - planet));
        }
    }
    return farthest;
}

}  // namespace game::testing
