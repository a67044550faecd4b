/*
 * Paints four square icons pixel by pixel from signed distances. Paint lays down the tile and its
 * rim, hands each pixel inside the frame to the kind's lambda, then stores the colour with the
 * tile's own coverage as alpha. A lambda sees one pixel's Brush at a time, and later fills cover
 * earlier ones, so the order of its calls is the depth order from back to front. Each public
 * function paints on its first call and keeps the texture in a local static, so later calls return
 * the same one.
 */
#include "game/defences/beam_icons.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "game/defences/beam_models.hpp"
#include "game/defences/icon_shapes.hpp"

namespace game::beam_icons {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Shapes and glows are measured in unit coordinates, so another size changes the sharpness and
// leaves the layout alone.
constexpr int kSize = 96;

// One pixel of a picture in unit coordinates ((0, 0) top left, (1, 1) bottom right),
// painted layer over layer. Shapes are signed distances (negative inside).
struct Brush {
    Vec2 p;
    // Width of one pixel in unit coordinates, 1/96 here; Cover divides by it, so it must not be
    // zero.
    float pixel;
    // Carries no alpha: Paint takes that from the tile's outline.
    Vec3 rgb{0.0f};

    // Antialiasing by a ramp one pixel wide, centred on the outline: d = 0 gives 0.5, half a pixel
    // inside gives 1, half a pixel outside gives 0.
    float Cover(float d) const { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); }
    void Fill(float d, Color c) {
        const float k = Cover(d) * c.a;
        rgb = rgb + (Vec3{c.r, c.g, c.b} - rgb) * k;
    }
    // Light added around a shape, falling off over `reach`.
    void Glow(float d, Color c, float reach, float strength = 1.0f) {
        // Inside the shape the distance counts as 0, so the light stays at full strength there; at
        // `reach` outside it is down to about 0.37. Sums may pass 1 until Paint clamps them.
        rgb += Vec3{c.r, c.g, c.b} * (strength * std::exp(-std::max(d, 0.0f) / reach));
    }
};

using icon_shapes::Box;
using icon_shapes::Circle;
using icon_shapes::Ellipse;
using icon_shapes::Polyline;
using icon_shapes::Segment;

const Color kMetal{0.8f, 0.83f, 0.89f, 1.0f};
const Color kShade{0.44f, 0.47f, 0.54f, 1.0f};
const Color kDarkMetal{0.18f, 0.2f, 0.25f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Shades a part from 1.15 times its colour at t = 0 down to 0.7 times at t = 1. Callers pass how
// far the pixel lies across the part, with 0 on the lit side. The cap matters for bright bases:
// kMetal's blue 0.89 × 1.15 would be 1.02.
Color Lit(Color base, float t) {
    const float light = 1.15f - 0.45f * std::clamp(t, 0.0f, 1.0f);
    return Color{std::min(base.r * light, 1.0f), std::min(base.g * light, 1.0f),
                 std::min(base.b * light, 1.0f), base.a};
}

// The tile (deep blue, lighter towards the top, a rim in the kind's colour) with `art` on it.
engine::TexturePtr Paint(const std::string& name, Color rim,
                         const std::function<void(Brush&)>& art) {
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, name);
    texture->wrap = engine::Texture2D::Wrap::Clamp;
    const float pixel = 1.0f / static_cast<float>(kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The half pixel samples each pixel at its centre, which keeps the picture
            // symmetrical.
            Brush b{Vec2{(static_cast<float>(x) + 0.5f) * pixel,
                         (static_cast<float>(y) + 0.5f) * pixel},
                    pixel};
            // Half sizes 0.47 and 0.43 leave a rim 0.04 wide, nearly four pixels.
            const float outer = Box(b.p, Vec2{0.5f}, Vec2{0.47f}, 0.12f);
            const float inner = Box(b.p, Vec2{0.5f}, Vec2{0.43f}, 0.09f);
            b.Fill(outer, rim);
            // y grows downwards, so t is 1 at the top: blue runs from 0.19 at the bottom to 0.29
            // there.
            const float t = 1.0f - b.p.y;
            b.Fill(inner, Color{0.09f + 0.05f * t, 0.11f + 0.07f * t, 0.19f + 0.1f * t, 1.0f});
            // Glows have no outer limit, so the art is skipped on the rim rather than left to fade
            // out.
            if (inner < 0.0f) art(b);
            // The art stays inside the tile's frame.
            if (inner > 0.0f) b.Fill(outer, rim);
            // Overlapping glows can add up past 1.
            const Vec3 rgb = glm::clamp(b.rgb, Vec3{0.0f}, Vec3{1.0f});
            texture->SetPixel(x, y, Color{rgb.r, rgb.g, rgb.b, b.Cover(outer)});
        }
    return texture;
}

}  // namespace

engine::TexturePtr TeslaArray() {
    static const engine::TexturePtr icon =
        Paint("Tesla Array icon", beam_models::kTeslaBlue, [](Brush& b) {
            const Vec2 p = b.p;
            const Color blue = beam_models::kTeslaBlue;
            // The bolt from the crown to the top right, behind the tower.
            const Vec2 bolt[] = {{0.47f, 0.3f},  {0.58f, 0.26f}, {0.55f, 0.19f},
                                 {0.69f, 0.17f}, {0.66f, 0.1f},  {0.8f, 0.08f}};
            b.Glow(Polyline(p, bolt, 0.006f), blue, 0.03f, 0.9f);
            b.Fill(Polyline(p, bolt, 0.011f), kWhite);
            // Foot, column, three copper coils, crown.
            b.Fill(Box(p, Vec2{0.45f, 0.86f}, Vec2{0.2f, 0.035f}, 0.02f),
                   Lit(kShade, (p.x - 0.25f) / 0.4f));
            // The column spans x from 0.41 to 0.49, matching the shading's offset and divisor;
            // move one and the other must follow. Its lower end overlaps the foot, so no gap
            // shows.
            b.Fill(Box(p, Vec2{0.45f, 0.6f}, Vec2{0.04f, 0.26f}, 0.02f),
                   Lit(kMetal, (p.x - 0.41f) / 0.08f));
            // From bottom to top the coils sit at y = 0.72, 0.6 and 0.48 with half widths 0.13,
            // 0.11 and 0.09, a taper towards the crown.
            for (int i = 0; i < 3; ++i) {
                const float y = 0.72f - 0.12f * static_cast<float>(i);
                const float w = 0.13f - 0.02f * static_cast<float>(i);
                b.Fill(Box(p, Vec2{0.45f, y}, Vec2{w, 0.035f}, 0.03f),
                       Lit(beam_models::kCopper, (p.y - y + 0.035f) / 0.07f));
            }
            b.Glow(Circle(p, Vec2{0.45f, 0.3f}, 0.07f), blue, 0.06f, 0.8f);
            // Slightly larger than the glow's circle, so just the falling-off part of the halo
            // stays visible around the ball.
            b.Fill(Circle(p, Vec2{0.45f, 0.3f}, 0.075f), Color{0.75f, 0.9f, 1.0f, 1.0f});
            b.Fill(Circle(p, Vec2{0.43f, 0.28f}, 0.03f), kWhite);
            // Sparks jumping off the crown.
            const Vec2 arc[] = {{0.4f, 0.27f}, {0.33f, 0.24f}, {0.3f, 0.17f}, {0.24f, 0.15f}};
            b.Fill(Polyline(p, arc, 0.006f), Color{0.85f, 0.95f, 1.0f, 0.9f});
        });
    return icon;
}

engine::TexturePtr Hive() {
    static const engine::TexturePtr icon =
        Paint("Hive icon", beam_models::kHiveAmber, [](Brush& b) {
            const Vec2 p = b.p;
            const Color amber = beam_models::kHiveAmber;
            // Two drones to the upper right, one stinging.
            const Vec2 drones[] = {{0.72f, 0.3f}, {0.58f, 0.17f}};
            const Vec2 stung{0.8f, 0.47f};
            // The first drone alone gets a sting line.
            b.Glow(Segment(p, drones[0], stung, 0.004f), amber, 0.02f, 0.9f);
            b.Fill(Segment(p, drones[0], stung, 0.009f), Color{1.0f, 0.95f, 0.7f, 1.0f});
            b.Glow(Circle(p, stung, 0.02f), amber, 0.04f, 0.8f);
            for (const Vec2& d : drones) {
                // Wings go down before the body, which then hides their inner ends.
                for (float side : {-1.0f, 1.0f})
                    b.Fill(Ellipse(p, d + Vec2{0.045f * side, -0.02f}, Vec2{0.04f, 0.02f}),
                           Color{0.85f, 0.9f, 1.0f, 0.55f});
                b.Fill(Ellipse(p, d, Vec2{0.032f, 0.045f}), beam_models::kHoney);
                // The larger of two distances is the intersection of the shapes: a stripe 0.016
                // high, cut off at the body's outline.
                b.Fill(std::max(std::abs(p.y - d.y - 0.005f) - 0.008f,
                                Ellipse(p, d, Vec2{0.032f, 0.045f})),
                       kDarkMetal);
                b.Glow(Circle(p, d + Vec2{0.0f, 0.035f}, 0.008f), amber, 0.015f, 0.9f);
            }
            // The skep on its mast: stacked rings, a dark mouth with a warm glow.
            b.Fill(Box(p, Vec2{0.4f, 0.85f}, Vec2{0.15f, 0.03f}, 0.02f),
                   Lit(kShade, (p.x - 0.25f) / 0.3f));
            b.Fill(Box(p, Vec2{0.4f, 0.78f}, Vec2{0.035f, 0.06f}, 0.01f),
                   Lit(kMetal, (p.x - 0.36f) / 0.08f));
            // Kept in a variable because the rings below are clipped against it.
            const float dome = Ellipse(p, Vec2{0.4f, 0.54f}, Vec2{0.25f, 0.22f});
            // Shaded diagonally from the upper left; towards the lower right the value can pass 1,
            // where Lit clamps it.
            b.Fill(dome, Lit(beam_models::kHoney, (p.x - 0.15f + p.y - 0.32f) / 0.8f));
            for (int i = 0; i < 4; ++i) {
                const float y = 0.4f + 0.075f * static_cast<float>(i);
                // Adding 0.01 to the dome's distance shrinks it a little, so the rings stop short
                // of the outline.
                b.Fill(std::max(std::abs(p.y - y) - 0.008f, dome + 0.01f),
                       Color{0.62f, 0.42f, 0.16f, 1.0f});
            }
            // Painted after the rings, since the lowest one at y = 0.625 runs across the mouth.
            b.Fill(Ellipse(p, Vec2{0.44f, 0.62f}, Vec2{0.07f, 0.06f}), kDarkMetal);
            b.Glow(Circle(p, Vec2{0.44f, 0.62f}, 0.02f), amber, 0.035f, 0.9f);
        });
    return icon;
}

engine::TexturePtr LaserRelay() {
    static const engine::TexturePtr icon =
        Paint("Laser Relay icon", beam_models::kRelayRed, [](Brush& b) {
            const Vec2 p = b.p;
            const Color red = beam_models::kRelayRed;
            // In radians; with y growing downwards a negative angle points up to the right, here
            // about (0.8, −0.61).
            const float angle = -0.65f;
            const Vec2 dir{std::cos(angle), std::sin(angle)};
            const Vec2 hub{0.33f, 0.66f};
            const Vec2 lens = hub + dir * 0.16f;
            // The beam out of the lens to the tile's edge: a soft red glow round a white core.
            const float beam = Segment(p, lens, lens + dir * 0.8f, 0.0f);
            b.Glow(beam, red, 0.035f, 0.9f);
            // `beam` is the distance to a line without thickness, so subtracting 0.018 or 0.007
            // gives a wide or a narrow band from one evaluation. The line ends near x = 1.09,
            // beyond the tile, and the frame cuts it.
            b.Fill(beam - 0.018f, Color{1.0f, 0.45f, 0.45f, 0.9f});
            b.Fill(beam - 0.007f, kWhite);
            // Mast, housing, focusing claws, lens.
            b.Fill(Box(p, Vec2{0.33f, 0.85f}, Vec2{0.15f, 0.03f}, 0.02f),
                   Lit(kShade, (p.x - 0.18f) / 0.3f));
            b.Fill(Box(p, Vec2{0.33f, 0.76f}, Vec2{0.03f, 0.08f}, 0.01f),
                   Lit(kMetal, (p.x - 0.3f) / 0.06f));
            // Turned by the same angle as `dir`, so the housing stays in line with the beam.
            b.Fill(Box(p, hub, Vec2{0.17f, 0.075f}, 0.07f, angle),
                   Lit(kMetal, (p.x - 0.2f + p.y - 0.55f) / 0.5f));
            b.Fill(Box(p, hub - dir * 0.02f, Vec2{0.02f, 0.078f}, 0.01f, angle),
                   Color{1.0f, 0.55f, 0.18f, 1.0f});
            b.Fill(Box(p, lens - dir * 0.02f, Vec2{0.03f, 0.085f}, 0.015f, angle), kDarkMetal);
            // `dir` turned by a quarter, to step sideways from the beam's axis.
            const Vec2 side{-dir.y, dir.x};
            // Each claw starts 0.08 off the axis and closes to 0.03 a little further ahead.
            for (float s : {-1.0f, 1.0f})
                b.Fill(Segment(p, lens + side * (0.08f * s),
                               lens + dir * 0.07f + side * (0.03f * s), 0.01f),
                       kShade);
            b.Glow(Circle(p, lens, 0.03f), red, 0.05f, 0.9f);
            b.Fill(Circle(p, lens, 0.035f), Color{1.0f, 0.7f, 0.7f, 1.0f});
            // Sparks drawn into the lens.
            for (int i = 0; i < 6; ++i) {
                // 1.047 radians is about 60°, so six sparks go evenly round the lens; 0.4 turns
                // the whole ring.
                const float a = static_cast<float>(i) * 1.047f + 0.4f;
                const Vec2 at = lens + Vec2{std::cos(a), std::sin(a)} * 0.1f;
                // Runs from 0.1 to 0.07 from the lens centre, leaving a gap to the lens's radius
                // of 0.035.
                b.Fill(Segment(p, at, lens + (at - lens) * 0.7f, 0.005f),
                       Color{1.0f, 0.6f, 0.6f, 0.9f});
            }
        });
    return icon;
}

engine::TexturePtr TriBeam() {
    static const engine::TexturePtr icon =
        Paint("Tri-Beam icon", beam_models::kTriViolet, [](Brush& b) {
            const Vec2 p = b.p;
            const Color violet = beam_models::kTriViolet;
            const Vec2 hub{0.32f, 0.68f};
            const Vec2 target{0.76f, 0.24f};
            const Vec2 prongs[] = {{0.3f, 0.5f}, {0.48f, 0.7f}, {0.44f, 0.56f}};
            // Three beams meeting on the target, which bursts.
            for (const Vec2& tip : prongs) {
                const float beam = Segment(p, tip, target, 0.0f);
                // The three glows add up where the beams meet, so the light grows towards the
                // target.
                b.Glow(beam, violet, 0.02f, 0.7f);
                b.Fill(beam - 0.008f, Color{0.95f, 0.85f, 1.0f, 1.0f});
            }
            b.Glow(Circle(p, target, 0.03f), violet, 0.06f, 1.0f);
            b.Fill(Circle(p, target, 0.03f), kWhite);
            // Mast, the hub and its three prongs with glowing tips.
            b.Fill(Box(p, Vec2{0.32f, 0.86f}, Vec2{0.15f, 0.03f}, 0.02f),
                   Lit(kShade, (p.x - 0.17f) / 0.3f));
            b.Fill(Box(p, Vec2{0.32f, 0.78f}, Vec2{0.03f, 0.07f}, 0.01f),
                   Lit(kMetal, (p.x - 0.29f) / 0.06f));
            // Drawn after the beams, so the prongs cover where those begin; the hub then covers
            // the prongs' inner ends.
            for (const Vec2& tip : prongs)
                b.Fill(Segment(p, hub, tip, 0.022f), Lit(kShade, (p.y - 0.5f) / 0.2f));
            // Shaded by distance from a point up and left of the hub's centre, which makes the
            // disc look round: 0 at that point, about 1 at the opposite edge, some 0.185 away.
            b.Fill(Circle(p, hub, 0.1f), Lit(kMetal, glm::length(p - (hub - Vec2{0.06f})) / 0.18f));
            b.Fill(Circle(p, hub + Vec2{0.03f, -0.03f}, 0.04f), kDarkMetal);
            // A second pass, so the tips lie over all prongs and the hub.
            for (const Vec2& tip : prongs) {
                b.Glow(Circle(p, tip, 0.02f), violet, 0.03f, 0.9f);
                b.Fill(Circle(p, tip, 0.025f), Color{0.9f, 0.8f, 1.0f, 1.0f});
            }
        });
    return icon;
}

}  // namespace game::beam_icons
