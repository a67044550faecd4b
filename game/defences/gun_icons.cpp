/*
 * Paints four weapon icons in code, one function for each. Each starts from Tile, lays shapes over
 * it with Canvas::Fill and Canvas::Glow, and turns the result into a texture. Later shapes cover
 * earlier ones, so the order of the calls is the depth order of the picture. Nothing is cached
 * here: every call paints the icon again and returns a new texture.
 */
#include "game/defences/gun_icons.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/defences/icon_shapes.hpp"

namespace game::gun_icons {

namespace {

using engine::Color;
using engine::Vec2;

// Width and height of an icon in pixels; the shapes use unit coordinates, so only the soft edges
// depend on it.
constexpr int kSize = 96;

// A picture in unit coordinates: (0, 0) top left, (1, 1) bottom right. Shapes are given as
// signed distances and blended over what is there with a one-pixel soft edge.
class Canvas {
public:
    Canvas() : pixels_(static_cast<std::size_t>(kSize * kSize), Color{0.0f}) {}

    using Distance = std::function<float(Vec2)>;

    // `shape` must be negative inside and positive outside, in unit coordinates. Only pixels of
    // the canvas are visited, so a shape that runs over the edge is simply cut off.
    void Fill(const Distance& shape, const std::function<Color(Vec2)>& paint) {
        const float pixel = 1.0f / static_cast<float>(kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Samples at the pixel's centre: the first one lies at 0.5 / 96, not at 0.
                const Vec2 p{(static_cast<float>(x) + 0.5f) * pixel,
                             (static_cast<float>(y) + 0.5f) * pixel};
                // Distance in pixels turned into coverage: on the outline it is 0.5, half a pixel
                // inside it reaches 1 and half a pixel outside 0.
                const float coverage = std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
                if (coverage <= 0.0f) continue;
                Color c = paint(p);
                c.a *= coverage;
                Color& dst = pixels_[static_cast<std::size_t>(y * kSize + x)];
                // Colours are stored unmultiplied, so the blend weighs both by alpha and divides
                // by the sum. A half-covered opaque paint over an empty pixel gives alpha 0.5 and
                // keeps the paint's full colour.
                const float a = c.a + dst.a * (1.0f - c.a);
                // A fully transparent paint over an empty pixel would otherwise divide by zero.
                if (a > 0.0f)
                    dst = Color{(Vec3Of(c) * c.a + Vec3Of(dst) * dst.a * (1.0f - c.a)) / a, a};
            }
    }
    void Fill(const Distance& shape, Color color) {
        Fill(shape, [color](Vec2) { return color; });
    }
    // A soft light added on top: `strength` at the centre falling to nothing at `radius`.
    void Glow(Vec2 centre, float radius, Color color, float strength) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Vec2 p{(static_cast<float>(x) + 0.5f) / kSize,
                             (static_cast<float>(y) + 0.5f) / kSize};
                const float d = glm::length(p - centre) / radius;
                if (d >= 1.0f) continue;
                // The square makes the light fall off quickly: halfway out only a quarter of
                // `strength` is left.
                const float k = (1.0f - d) * (1.0f - d) * strength;
                Color& dst = pixels_[static_cast<std::size_t>(y * kSize + x)];
                // Colour and alpha are added and capped at 1, so overlapping glows brighten
                // towards white instead of overflowing. Alpha grows too, which lets a glow show
                // where nothing was painted.
                dst = Color{glm::min(Vec3Of(dst) + Vec3Of(color) * k, glm::vec3{1.0f}),
                            std::min(1.0f, dst.a + k)};
            }
    }

    engine::TexturePtr Texture(const std::string& name) const {
        auto tex = std::make_shared<engine::Texture2D>(kSize, kSize, name);
        // Keeps filtering at the border from mixing in pixels of the opposite edge.
        tex->wrap = engine::Texture2D::Wrap::Clamp;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                tex->SetPixel(x, y, pixels_[static_cast<std::size_t>(y * kSize + x)]);
        return tex;
    }

private:
    static glm::vec3 Vec3Of(Color c) { return glm::vec3{c.r, c.g, c.b}; }
    std::vector<Color> pixels_;
};

using icon_shapes::Box;
using icon_shapes::Circle;
using icon_shapes::Segment;

const Color kMetal{0.78f, 0.81f, 0.87f, 1.0f};
const Color kShade{0.42f, 0.45f, 0.52f, 1.0f};
const Color kDarkMetal{0.2f, 0.22f, 0.27f, 1.0f};
const Color kOrange{1.0f, 0.58f, 0.2f, 1.0f};

// The tile: deep blue, lighter towards the top, with a rim in the kind's colour.
Canvas Tile(Color rim) {
    Canvas c;
    const auto tile = [](Vec2 p) { return Box(p, Vec2{0.5f}, Vec2{0.47f}, 0.12f); };
    c.Fill(tile, rim);
    // This box is smaller than the first by 0.04 each way, so the rim colour shows as a band just
    // under four pixels wide along the sides.
    c.Fill([](Vec2 p) { return Box(p, Vec2{0.5f}, Vec2{0.43f}, 0.09f); },
           [](Vec2 p) {
               const float t = std::clamp(p.y, 0.0f, 1.0f);
               return Color{0.09f + 0.05f * (1.0f - t), 0.11f + 0.07f * (1.0f - t),
                            0.19f + 0.1f * (1.0f - t), 1.0f};
           });
    return c;
}

// Metal lit from the top left: lighter where the shape faces the light.
std::function<Color(Vec2)> Lit(Color base, Vec2 from, Vec2 to) {
    return [=](Vec2 p) {
        const Vec2 axis = to - from;
        // How far p lies along the way from `from` to `to`, held within 0 and 1. The two points
        // must differ, as the squared length of the axis is the divisor.
        const float t = std::clamp(glm::dot(p - from, axis) / glm::dot(axis, axis), 0.0f, 1.0f);
        // Runs from 1.15 times the base at `from` to 0.7 times at `to`. The cap on the next line
        // is needed: kMetal's blue gives 0.87 * 1.15, just over 1.
        const float light = 1.15f - 0.45f * t;
        return Color{glm::min(glm::vec3{base} * light, glm::vec3{1.0f}), base.a};
    };
}

}  // namespace

engine::TexturePtr MachineGun() {
    Canvas c = Tile(Color{1.0f, 0.62f, 0.22f, 1.0f});
    const float angle = -0.6f;  // the guns point up and to the right
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    // At right angles to the barrels; with y growing downwards it points down and to the right, so
    // barrel 1 is the lower one.
    const Vec2 side{-dir.y, dir.x};
    const Vec2 hub{0.36f, 0.64f};
    // Tracers leaving both barrels.
    for (int barrel = -1; barrel <= 1; barrel += 2) {
        const Vec2 axis = hub + side * (0.085f * static_cast<float>(barrel));
        for (int k = 0; k < 3; ++k) {
            // The lower barrel's tracers sit 0.06 further out, so the two rows look staggered: the
            // first ones start at 0.5 and 0.56.
            const Vec2 a =
                axis + dir * (0.5f + 0.13f * static_cast<float>(k) + (barrel > 0 ? 0.06f : 0.0f));
            // Each tracer further out is redder and fainter: green goes 0.85, 0.7, 0.55 and alpha
            // 1, 0.75, 0.5.
            c.Fill([=](Vec2 p) { return Segment(p, a, a + dir * 0.06f, 0.013f); },
                   Color{1.0f, 0.85f - 0.15f * static_cast<float>(k), 0.45f,
                         1.0f - 0.25f * static_cast<float>(k)});
        }
        c.Fill([=](Vec2 p) { return Segment(p, axis, axis + dir * 0.4f, 0.032f); },
               Lit(kShade, axis - side * 0.04f, axis + side * 0.04f));
        // A dark collar around the barrel's end, a little thicker than the barrel (0.042 against
        // 0.032).
        c.Fill([=](Vec2 p) { return Segment(p, axis + dir * 0.38f, axis + dir * 0.42f, 0.042f); },
               kDarkMetal);
        c.Glow(axis + dir * 0.45f, 0.09f, Color{1.0f, 0.7f, 0.3f, 1.0f}, 0.9f);
    }
    // The housing between them.
    c.Fill(
        [=](Vec2 p) {
            // Turned by the same angle as the barrels and painted after them, so it hides where
            // they start.
            return Box(p, hub, Vec2{0.15f, 0.12f}, 0.05f, angle);
        },
        Lit(kMetal, hub - Vec2{0.12f}, hub + Vec2{0.12f}));
    c.Fill(
        [=](Vec2 p) {
            return Box(p, hub + side * -0.02f, Vec2{0.1f, 0.025f}, 0.012f, angle);
        },
        kOrange);
    c.Fill([=](Vec2 p) { return Circle(p, hub - dir * 0.04f + side * 0.05f, 0.03f); }, kDarkMetal);
    return c.Texture("Machine Gun icon");
}

engine::TexturePtr PhotonBlaster() {
    Canvas c = Tile(Color{0.35f, 0.85f, 1.0f, 1.0f});
    const Vec2 orb{0.5f, 0.45f};
    c.Glow(orb, 0.42f, Color{0.2f, 0.6f, 1.0f, 1.0f}, 0.7f);
    // The focusing ring, seen at a slant.
    c.Fill(
        [=](Vec2 p) {
            // Dividing y by 0.38 squashes the circle: the ring reaches 0.28 to the sides but only
            // about 0.106 up and down.
            const Vec2 q{(p.x - orb.x) / 1.0f, (p.y - orb.y) / 0.38f};
            // A band of 0.028 either side of the circle. The squash overstates vertical distances
            // up to 2.6 times, so halving is a compromise: the edge is about two pixels soft at
            // the sides and three quarters of a pixel at top and bottom.
            return (std::abs(glm::length(q) - 0.28f) - 0.028f) * 0.5f;
        },
        Lit(kMetal, orb - Vec2{0.3f}, orb + Vec2{0.3f}));
    c.Fill([=](Vec2 p) { return Circle(p, orb, 0.17f); },
           [=](Vec2 p) {
               // 0 at the centre and 1 at the orb's edge, blending white into light blue.
               const float d = glm::length(p - orb) / 0.17f;
               return Color{glm::mix(glm::vec3{1.0f}, glm::vec3{0.3f, 0.8f, 1.0f}, d), 1.0f};
           });
    c.Glow(orb, 0.24f, Color{0.7f, 0.95f, 1.0f, 1.0f}, 1.0f);
    // The front of the ring passes over the orb.
    c.Fill(
        [=](Vec2 p) {
            const Vec2 q{(p.x - orb.x), (p.y - orb.y) / 0.38f};
            const float ring = (std::abs(glm::length(q) - 0.28f) - 0.028f) * 0.5f;
            // The same ring again, but only its lower part: a distance of 1 gives no coverage, so
            // above the cut the orb stays in front of the ring.
            return p.y > orb.y + 0.02f ? ring : 1.0f;
        },
        Lit(kMetal, orb - Vec2{0.3f}, orb + Vec2{0.3f}));
    // The emitter beneath.
    c.Fill(
        [](Vec2 p) {
            return Box(p, Vec2{0.5f, 0.8f}, Vec2{0.13f, 0.06f}, 0.03f);
        },
        Lit(kShade, Vec2{0.4f, 0.74f}, Vec2{0.6f, 0.86f}));
    c.Fill(
        [](Vec2 p) {
            return Box(p, Vec2{0.5f, 0.8f}, Vec2{0.08f, 0.012f}, 0.006f);
        },
        Color{0.4f, 0.9f, 1.0f, 1.0f});
    return c.Texture("Photon Blaster icon");
}

engine::TexturePtr FlakCannon() {
    Canvas c = Tile(Color{1.0f, 0.82f, 0.3f, 1.0f});
    const Vec2 muzzle{0.5f, 0.58f};
    // The pellets fanning out upwards, brighter near the middle of the cone.
    const float spreads[] = {-0.62f, -0.4f, -0.2f, 0.0f, 0.2f, 0.4f, 0.62f};
    // The inner loop's 7 must match the length of `spreads`.
    for (int ring = 0; ring < 3; ++ring)
        for (int i = 0; i < 7; ++i) {
            // Leaves out every other pellet, shifted by one from ring to ring: rings 0 and 2 show
            // four, ring 1 shows three, eleven in all.
            if ((i + ring) % 2 == 1) continue;
            const float a = spreads[i] + 0.05f * static_cast<float>(ring);
            const float reach = 0.2f + 0.12f * static_cast<float>(ring);
            // The angle is measured from straight up: 0 gives (0, -1), which is upwards as y grows
            // downwards. The rings lie 0.2, 0.32 and 0.44 from the muzzle.
            const Vec2 at = muzzle + Vec2{std::sin(a), -std::cos(a)} * reach;
            // Pellets shrink with distance: 0.026, 0.021, 0.016.
            const float r = 0.026f - 0.005f * static_cast<float>(ring);
            c.Glow(at, r * 2.6f, Color{1.0f, 0.75f, 0.3f, 1.0f}, 0.6f);
            c.Fill([=](Vec2 p) { return Circle(p, at, r); }, Color{1.0f, 0.93f, 0.6f, 1.0f});
        }
    // The flash comes before the barrel, which then covers its lower part.
    c.Glow(muzzle - Vec2{0.0f, 0.06f}, 0.16f, Color{1.0f, 0.6f, 0.2f, 1.0f}, 1.0f);
    // The wide barrel and its mount.
    c.Fill(
        [](Vec2 p) {
            return Box(p, Vec2{0.5f, 0.68f}, Vec2{0.09f, 0.1f}, 0.02f);
        },
        Lit(kShade, Vec2{0.41f, 0.6f}, Vec2{0.59f, 0.78f}));
    c.Fill(
        [](Vec2 p) {
            return Box(p, Vec2{0.5f, 0.59f}, Vec2{0.12f, 0.03f}, 0.015f);
        },
        kDarkMetal);
    c.Fill(
        [](Vec2 p) {
            return Box(p, Vec2{0.5f, 0.82f}, Vec2{0.2f, 0.07f}, 0.05f);
        },
        Lit(kMetal, Vec2{0.3f, 0.76f}, Vec2{0.7f, 0.88f}));
    c.Fill([](Vec2 p) { return Box(p, Vec2{0.5f, 0.82f}, Vec2{0.14f, 0.014f}, 0.007f); }, kOrange);
    return c.Texture("Flak Cannon icon");
}

engine::TexturePtr MissileSilo() {
    Canvas c = Tile(Color{1.0f, 0.4f, 0.3f, 1.0f});
    const float angle = -0.85f;
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    const Vec2 side{-dir.y, dir.x};
    const Vec2 tail{0.3f, 0.72f};
    // The reference point for the front end: the body stops 0.06 short of it and the tip of the
    // cone lies 0.04 beyond it.
    const Vec2 nose = tail + dir * 0.46f;
    // Exhaust and smoke behind it.
    for (int k = 0; k < 4; ++k) {
        const Vec2 puff = tail - dir * (0.07f + 0.07f * static_cast<float>(k));
        // Puffs grow and thin out away from the tail: radius 0.035 to 0.071, alpha 0.55 down to
        // 0.19.
        c.Fill([=](Vec2 p) { return Circle(p, puff, 0.035f + 0.012f * static_cast<float>(k)); },
               Color{0.6f, 0.6f, 0.66f, 0.55f - 0.12f * static_cast<float>(k)});
    }
    c.Glow(tail - dir * 0.04f, 0.14f, Color{1.0f, 0.55f, 0.2f, 1.0f}, 1.0f);
    c.Fill([=](Vec2 p) { return Segment(p, tail - dir * 0.01f, tail - dir * 0.09f, 0.025f); },
           Color{1.0f, 0.85f, 0.45f, 1.0f});
    // Fins, body and the red nose.
    for (float s : {-1.0f, 1.0f}) {
        const Vec2 root = tail + dir * 0.06f;
        c.Fill(
            [=](Vec2 p) {
                // Each fin runs 0.1 outwards and 0.05 backwards from its root, so it looks swept;
                // the body painted next covers the roots.
                return Segment(p, root, root + side * (0.1f * s) - dir * 0.05f, 0.022f);
            },
            kOrange);
    }
    c.Fill([=](Vec2 p) { return Segment(p, tail, nose - dir * 0.06f, 0.05f); },
           Lit(kMetal, tail - side * 0.05f, tail + side * 0.05f));
    c.Fill(
        [=](Vec2 p) {
            // Position measured from the base of the nose cone, split below into the part along
            // the missile and the part across it.
            const Vec2 q = p - (nose - dir * 0.06f);
            const float along = glm::dot(q, dir), across = std::abs(glm::dot(q, side));
            // The largest of three limits is negative only where all hold: within the taper, ahead
            // of the base, behind the tip. The half-width shrinks from 0.05 at the base to 0.025
            // halfway and 0 at the tip. Halfway along and 0.02 off the axis gives -0.005, just
            // inside.
            return std::max(across - 0.05f * (1.0f - along / 0.1f), std::max(-along, along - 0.1f));
        },
        Color{0.95f, 0.3f, 0.22f, 1.0f});
    c.Fill(
        [=](Vec2 p) {
            // A stripe across the body, 0.2 ahead of the tail and as wide as the body.
            return Segment(p, tail + dir * 0.2f - side * 0.05f, tail + dir * 0.2f + side * 0.05f,
                           0.012f);
        },
        kOrange);
    return c.Texture("Missile Silo icon");
}

}  // namespace game::gun_icons
