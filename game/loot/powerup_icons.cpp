#include "game/loot/powerup_icons.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "game/defences/icon_shapes.hpp"

namespace game::powerup_icons {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using icon_shapes::Box;
using icon_shapes::Circle;
using icon_shapes::Polyline;

constexpr int kSize = 96;

// `shape` is a signed distance in unit coordinates ((0, 0) top left). The symbol is white
// at its heart, shades to the colour at its edge, and a halo of the colour falls off around
// it; `inner` (negative inside) marks a part drawn in the colour alone, for a second tone.
engine::TexturePtr Paint(const std::string& name, Color colour,
                         const std::function<float(Vec2)>& shape,
                         const std::function<float(Vec2)>& inner = {}) {
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, name);
    texture->wrap = engine::Texture2D::Wrap::Clamp;
    const float pixel = 1.0f / static_cast<float>(kSize);
    const Vec3 tint{colour.r, colour.g, colour.b};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) * pixel,
                         (static_cast<float>(y) + 0.5f) * pixel};
            const float d = shape(p);
            const float cover = std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
            const float halo = 0.55f * std::exp(-std::max(d, 0.0f) / 0.06f);
            // Depth inside the symbol: white towards the middle of a stroke.
            const float depth = std::clamp(-d / 0.05f, 0.0f, 1.0f);
            Vec3 rgb = glm::mix(tint, Vec3{1.0f}, depth * 0.75f);
            if (inner && inner(p) < 0.0f) rgb = glm::mix(tint, Vec3{1.0f}, 0.15f);
            const float a = std::max(cover, halo * (1.0f - cover));
            const Vec3 out = cover > 0.0f ? rgb : tint;
            texture->SetPixel(x, y, Color{out.r, out.g, out.b, std::clamp(a, 0.0f, 1.0f)});
        }
    return texture;
}

}  // namespace

engine::TexturePtr Bolt(Color colour) {
    return Paint("PowerBolt", colour, [](Vec2 p) {
        const Vec2 stroke[] = {{0.64f, 0.08f}, {0.36f, 0.5f}, {0.6f, 0.48f}, {0.36f, 0.92f}};
        const Vec2 fork[] = {{0.47f, 0.68f}, {0.66f, 0.76f}};
        return std::min(Polyline(p, stroke, 0.065f), Polyline(p, fork, 0.035f));
    });
}

engine::TexturePtr DamageBuff(Color colour) {
    return Paint("PowerDamageBuff", colour, [](Vec2 p) {
        float d = 1e9f;
        for (int k = 0; k < 3; ++k) {
            const float y = 0.2f + 0.22f * static_cast<float>(k);
            const Vec2 chevron[] = {{0.22f, y + 0.17f}, {0.5f, y}, {0.78f, y + 0.17f}};
            d = std::min(d, Polyline(p, chevron, 0.06f - 0.008f * static_cast<float>(k)));
        }
        return d;
    });
}

engine::TexturePtr GammaBomb(Color colour) {
    return Paint("PowerGammaBomb", colour, [](Vec2 p) {
        const Vec2 c{0.5f, 0.52f};
        const Vec2 q = p - c;
        const float r = glm::length(q);
        // Three blades a sixth of a turn wide between two radii, one pointing up.
        const float band = std::max(0.15f - r, r - 0.4f);
        const float turn = 2.0f * std::numbers::pi_v<float> / 3.0f;
        float angle = std::atan2(q.x, -q.y);
        angle = std::fmod(angle + turn * 10.5f, turn) - turn * 0.5f;
        const float wedge = (std::fabs(angle) - std::numbers::pi_v<float> / 6.0f) * r;
        const float blades = std::max(band, wedge);
        return std::min(blades, Circle(p, c, 0.085f));
    });
}

engine::TexturePtr Invulnerable(Color colour) {
    const auto shield = [](Vec2 p, float grow) {
        const float top = Box(p, Vec2{0.5f, 0.38f}, Vec2{0.28f + grow, 0.22f + grow}, 0.06f);
        const float point = Box(p, Vec2{0.5f, 0.6f}, Vec2{0.2f + grow * 0.7f}, 0.04f,
                                std::numbers::pi_v<float> / 4.0f);
        return std::min(top, point);
    };
    return Paint(
        "PowerInvulnerable", colour, [shield](Vec2 p) { return shield(p, 0.0f); },
        // The shield's right half in the colour: a gleam down its left.
        [shield](Vec2 p) { return p.x > 0.5f ? shield(p, -0.07f) : 1.0f; });
}

}  // namespace game::powerup_icons
