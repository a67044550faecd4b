/*
 * Paints the speakers' portraits into square textures by arithmetic, pixel by pixel. PaintPortrait
 * turns a pixel into a point in portrait units and hands it, as a Pixel, to the one painter the
 * speaker selects. A painter starts with Backdrop, then lays shapes from back to front: a distance
 * function says how far the point is from a shape, and Fill or Glow turns that into colour. The
 * order of calls within a painter therefore decides what covers what. Last, PaintPortrait darkens
 * the rim, clamps the colour and sets the alpha.
 */
#include "game/progression/speaker_portraits.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Indexed by the Speaker value in LookOf, so the entries must stand in the order of that enum. The
// first one also serves for a value out of range.
const std::array<SpeakerLook, kSpeakerCount> kLooks{{
    {"System", Color{0.72f, 0.78f, 0.86f, 1.0f}},
    {"Core", Color{0.3f, 0.85f, 1.0f, 1.0f}},
    {"Mac", Color{1.0f, 0.72f, 0.3f, 1.0f}},
    {"Vivoz", Color{1.0f, 0.42f, 0.22f, 1.0f}},
    {"Vendetta", Color{0.86f, 0.45f, 1.0f, 1.0f}},
    {"Zirud", Color{0.55f, 0.95f, 0.35f, 1.0f}},
    {"Vivoz Reborn", Color{1.0f, 0.3f, 0.36f, 1.0f}},
}};

// Scales the sampled points, so the image shows -0.84 to 0.84 of the portrait and a smaller value
// enlarges the shapes. The rim and the round mask are measured in the scaled units too and move
// with it.
constexpr float kZoom = 0.84f;

// --- Soft shapes: signed distances in portrait units (the portrait spans -1..1, y up).

float Circle(Vec2 p, Vec2 c, float r) {
    // Negative inside, zero on the outline, positive outside; the other shapes keep the same
    // signs, and Fill and Glow depend on them.
    return glm::length(p - c) - r;
}

// Measures in a space where the ellipse is a unit circle, then scales back by the smaller radius.
// That is exact along the short axis and too small along the long one: with radii 0.4 and 0.5, a
// point 0.1 above the top gives 0.2 * 0.4 = 0.08. Soft edges and glows stretch slightly there.
// Neither radius may be zero.
float Ellipse(Vec2 p, Vec2 c, Vec2 r) {
    const Vec2 q = (p - c) / r;
    return (glm::length(q) - 1.0f) * std::min(r.x, r.y);
}

// The box is shrunk by `round` and the distance then let out by the same amount, so `half` is the
// full half size with the rounding included. The first term measures points outside the shrunk
// box, the second those inside it.
float Box(Vec2 p, Vec2 c, Vec2 half, float round = 0.0f) {
    const Vec2 q = glm::abs(p - c) - half + Vec2{round};
    return glm::length(glm::max(q, Vec2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

// A stroke from a to b whose radius runs from ra to rb (horns, rods, visor lines).
float Stroke(Vec2 p, Vec2 a, Vec2 b, float ra, float rb) {
    const Vec2 ab = b - a;
    // The place along the stroke nearest to p, 0 at a and 1 at b. The clamp gives the stroke its
    // round ends; a and b must differ, or this divides zero by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - (ra + (rb - ra) * t);
}

// Folds the circle's distance at its outline, so `thickness` is the full width: radius 0.74 with
// thickness 0.05 covers 0.715 to 0.765.
float Ring(Vec2 p, Vec2 c, float r, float thickness) {
    return std::abs(Circle(p, c, r)) - thickness * 0.5f;
}

Vec3 Rgb(float r, float g, float b) {
    return Vec3{r, g, b};
}
// The clamp lets painters pass ramps that run below 0 or above 1, which they do for shading and
// for cracks.
Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// One pixel being painted, layer over layer.
struct Pixel {
    Vec2 p;
    float aa;  // half a pixel's width of soft edge
    Vec3 rgb{0.0f};

    // Coverage falls in a straight line from 1 at half of aa inside the outline to 0 at half of aa
    // outside, and is 0.5 on the outline itself.
    float Cover(float d) const { return std::clamp(0.5f - d / aa, 0.0f, 1.0f); }
    void Fill(float d, Vec3 colour, float opacity = 1.0f) {
        rgb = Mix(rgb, colour, Cover(d) * opacity);
    }
    // Light added around a shape, falling off over `reach`.
    void Glow(float d, Vec3 colour, float reach, float strength = 1.0f) {
        // Inside the shape the light has its full strength; at a distance of `reach` about 37% is
        // left. It adds up without a limit, so colours may pass 1 until PaintPortrait clamps them.
        // A Fill of the same shape afterwards leaves just the halo around it.
        rgb += colour * (strength * std::exp(-std::max(d, 0.0f) / reach));
    }
};

// The seed moves the sampled area by a different amount on each axis, so layers with different
// seeds do not show the same pattern.
float Noise(Vec2 p, float scale, float seed) {
    return engine::PerlinNoise(p.x * scale + seed, p.y * scale + seed * 0.37f);
}

// A dark-to-lit radial backdrop with a little cloudiness.
void Backdrop(Pixel& px, Vec3 edge, Vec3 centre, Vec2 light, float seed) {
    // Assigns the colour instead of blending, so it must come before the other layers. The edge
    // colour is reached at 1 / 0.75, about 1.33 units from the light.
    const float d = glm::length(px.p - light);
    px.rgb = Mix(centre, edge, d * 0.75f) * (0.85f + 0.3f * Noise(px.p, 2.5f, seed));
}

void PaintSystem(Pixel& px) {
    const Vec2 p = px.p;
    Backdrop(px, Rgb(0.06f, 0.07f, 0.09f), Rgb(0.2f, 0.23f, 0.28f), Vec2{0.0f, 0.4f}, 1.0f);
    // A console: stand, frame, screen with scan lines, a prompt and its cursor.
    px.Fill(Box(p, Vec2{0.0f, -0.62f}, Vec2{0.34f, 0.05f}, 0.04f), Rgb(0.32f, 0.35f, 0.4f));
    px.Fill(Box(p, Vec2{0.0f, -0.5f}, Vec2{0.08f, 0.1f}), Rgb(0.26f, 0.29f, 0.33f));
    px.Fill(Box(p, Vec2{0.0f, 0.02f}, Vec2{0.62f, 0.46f}, 0.1f), Rgb(0.5f, 0.55f, 0.62f));
    px.Fill(Box(p, Vec2{0.0f, 0.02f}, Vec2{0.56f, 0.4f}, 0.06f), Rgb(0.72f, 0.76f, 0.82f), 0.35f);
    const float screen = Box(p, Vec2{0.0f, 0.02f}, Vec2{0.52f, 0.36f}, 0.05f);
    // Brightness swings between 0.7 and 1.0, one line about every 0.07 units of height (2 pi /
    // 90).
    const float scan = 0.85f + 0.15f * std::sin(p.y * 90.0f);
    px.Fill(screen, Rgb(0.02f, 0.07f, 0.06f) * scan);
    // A circle of radius zero gives the plain distance to the screen's centre. The test on
    // `screen` keeps the light from spilling onto the frame.
    if (screen < 0.0f) px.Glow(Circle(p, Vec2{0.0f, 0.02f}, 0.0f), Rgb(0.05f, 0.22f, 0.16f), 0.35f);
    const Vec3 phosphor = Rgb(0.55f, 1.0f, 0.72f);
    const float chevron =
        std::min(Stroke(p, Vec2{-0.34f, 0.16f}, Vec2{-0.16f, 0.03f}, 0.04f, 0.04f),
                 Stroke(p, Vec2{-0.16f, 0.03f}, Vec2{-0.34f, -0.1f}, 0.04f, 0.04f));
    const float cursor = Box(p, Vec2{0.06f, -0.09f}, Vec2{0.12f, 0.035f}, 0.01f);
    // The smaller of two distances joins the shapes, so chevron and cursor are lit and filled as
    // one and their overlap is not lit twice.
    const float marks = std::min(chevron, cursor);
    if (screen < 0.0f) px.Glow(marks, phosphor * 0.5f, 0.05f, 0.6f);
    px.Fill(marks, phosphor);
}

void PaintCore(Pixel& px) {
    const Vec2 p = px.p;
    Backdrop(px, Rgb(0.01f, 0.03f, 0.08f), Rgb(0.04f, 0.14f, 0.3f), Vec2{0.0f}, 2.0f);
    const float r = glm::length(p);
    const float angle = std::atan2(p.y, p.x);
    // Outer housing, a segmented ring of lights, then the eye itself.
    px.Fill(Ring(p, Vec2{0.0f}, 0.74f, 0.05f), Rgb(0.16f, 0.32f, 0.48f));
    // Twelve steps go round the ring. The 12.5 keeps fmod's argument positive for the negative
    // angles atan2 returns and puts 0 at the middle of a step, 0.5 at its ends.
    const float segment =
        std::abs(std::fmod(angle / (2.0f * engine::kPi) * 12.0f + 12.5f, 1.0f) - 0.5f);
    // The larger of two distances keeps just the overlap, here the ring where `segment` is above
    // 0.36. That lights 0.28 of each 30 degree step, the first light centred on 15 degrees.
    px.Fill(std::max(Ring(p, Vec2{0.0f}, 0.62f, 0.07f), 0.36f - segment), Rgb(0.35f, 0.9f, 1.0f));
    px.Fill(Circle(p, Vec2{0.0f}, 0.5f), Rgb(0.03f, 0.08f, 0.14f));
    const float iris = Circle(p, Vec2{0.0f}, 0.44f);
    // The factors 26 and 7 on the angle must stay whole numbers, or a seam shows on the left,
    // where atan2 jumps from pi to -pi. The radius term twists the streaks; the result lies
    // between 0.5 and 1.
    const float streaks =
        0.75f + 0.25f * std::sin(angle * 26.0f) * std::sin(angle * 7.0f + r * 9.0f);
    px.Fill(iris, Mix(Rgb(0.35f, 0.95f, 1.0f), Rgb(0.02f, 0.25f, 0.55f), r / 0.44f) * streaks);
    px.Fill(Circle(p, Vec2{0.0f}, 0.16f), Rgb(0.01f, 0.04f, 0.08f));
    px.Glow(Circle(p, Vec2{0.0f}, 0.07f), Rgb(0.5f, 0.95f, 1.0f), 0.05f);
    px.Fill(Circle(p, Vec2{0.0f}, 0.07f), Rgb(0.92f, 1.0f, 1.0f));
    px.Fill(Ellipse(p, Vec2{-0.17f, 0.19f}, Vec2{0.09f, 0.05f}), Rgb(1.0f, 1.0f, 1.0f), 0.55f);
}

void PaintMac(Pixel& px) {
    const Vec2 p = px.p;
    Backdrop(px, Rgb(0.16f, 0.08f, 0.03f), Rgb(0.62f, 0.34f, 0.12f), Vec2{0.2f, 0.5f}, 3.0f);
    const Vec3 skin = Rgb(0.88f, 0.66f, 0.5f);
    const Vec3 shade = Rgb(0.7f, 0.48f, 0.34f);
    const Vec3 hair = Rgb(0.42f, 0.25f, 0.14f);
    // Overalls with a collar, neck, ears, face.
    px.Fill(Ellipse(p, Vec2{0.0f, -1.1f}, Vec2{0.9f, 0.6f}), Rgb(0.2f, 0.33f, 0.48f));
    px.Fill(Stroke(p, Vec2{-0.3f, -0.56f}, Vec2{-0.12f, -0.72f}, 0.05f, 0.05f),
            Rgb(0.85f, 0.62f, 0.2f));
    px.Fill(Stroke(p, Vec2{0.3f, -0.56f}, Vec2{0.12f, -0.72f}, 0.05f, 0.05f),
            Rgb(0.85f, 0.62f, 0.2f));
    px.Fill(Box(p, Vec2{0.0f, -0.44f}, Vec2{0.15f, 0.14f}, 0.04f), shade);
    px.Fill(Circle(p, Vec2{-0.36f, -0.04f}, 0.08f), shade);
    px.Fill(Circle(p, Vec2{0.36f, -0.04f}, 0.08f), shade);
    // Kept as a distance because the beard is cut with it, with the face let out by 0.01 so that
    // the beard covers its soft edge.
    const float face = Ellipse(p, Vec2{0.0f, -0.04f}, Vec2{0.36f, 0.44f});
    // Plain skin up to x of about 0.08, then darker to the right, with a quarter of the shade at
    // the face's edge.
    px.Fill(face, Mix(skin, shade, (p.x + 0.36f) * 0.9f - 0.4f));
    // Beard and moustache, cut to the face.
    px.Fill(std::max(Ellipse(p, Vec2{0.0f, -0.26f}, Vec2{0.34f, 0.26f}), face - 0.01f), hair);
    px.Fill(Ellipse(p, Vec2{0.0f, -0.14f}, Vec2{0.17f, 0.055f}), hair * 0.85f);
    px.Fill(Ellipse(p, Vec2{0.0f, -0.24f}, Vec2{0.08f, 0.025f}), Rgb(0.5f, 0.2f, 0.16f));
    px.Fill(Ellipse(p, Vec2{0.0f, -0.04f}, Vec2{0.05f, 0.08f}), shade, 0.7f);
    // Goggles over the eyes, then the hard hat and its brim.
    px.Fill(Box(p, Vec2{0.0f, 0.08f}, Vec2{0.38f, 0.035f}), Rgb(0.12f, 0.12f, 0.13f));
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 c{0.15f * side, 0.08f};
        px.Fill(Circle(p, c, 0.12f), Rgb(0.18f, 0.18f, 0.2f));
        px.Fill(Circle(p, c, 0.085f),
                Mix(Rgb(0.35f, 0.85f, 0.9f), Rgb(0.1f, 0.4f, 0.5f), (c.y - p.y) * 5.0f + 0.5f));
        px.Fill(Ellipse(p, c + Vec2{-0.03f, 0.035f}, Vec2{0.03f, 0.018f}), Rgb(1.0f, 1.0f, 1.0f),
                0.8f);
    }
    // The term 0.2 - p.y cuts the ellipse flat at y = 0.2 and keeps what is above. The brim,
    // painted last at that height, hides the cut.
    const float dome = std::max(Ellipse(p, Vec2{0.0f, 0.2f}, Vec2{0.43f, 0.4f}), 0.2f - p.y);
    px.Fill(dome, Mix(Rgb(1.0f, 0.86f, 0.3f), Rgb(0.85f, 0.58f, 0.1f), (p.x + 0.4f) * 1.1f));
    px.Fill(std::max(Box(p, Vec2{0.0f, 0.42f}, Vec2{0.06f, 0.2f}), dome), Rgb(1.0f, 0.93f, 0.55f),
            0.7f);
    px.Fill(Box(p, Vec2{0.0f, 0.2f}, Vec2{0.52f, 0.04f}, 0.035f), Rgb(0.9f, 0.64f, 0.14f));
}

void PaintVivoz(Pixel& px) {
    const Vec2 p = px.p;
    Backdrop(px, Rgb(0.1f, 0.01f, 0.01f), Rgb(0.4f, 0.07f, 0.02f), Vec2{0.0f, -0.7f}, 4.0f);
    // Heat rising from below.
    px.rgb +=
        Rgb(1.0f, 0.35f, 0.05f) * (0.35f * std::clamp(-p.y, 0.0f, 1.0f) * Noise(p, 4.0f, 9.0f));
    // The orb shield on its orbit, behind the head.
    px.Fill(Ring(p, Vec2{0.0f, 0.02f}, 0.72f, 0.015f), Rgb(1.0f, 0.5f, 0.2f), 0.5f);
    // Six orbs 60 degrees apart, starting at the top. Radius and centre repeat those of the ring
    // above, so a change to one needs the other.
    for (int i = 0; i < 6; ++i) {
        const float a = engine::kPi * (0.5f + static_cast<float>(i) / 3.0f);
        const Vec2 c = Vec2{std::cos(a), std::sin(a)} * 0.72f + Vec2{0.0f, 0.02f};
        px.Glow(Circle(p, c, 0.06f), Rgb(1.0f, 0.35f, 0.08f), 0.06f, 0.7f);
        px.Fill(Circle(p, c, 0.065f), Rgb(1.0f, 0.78f, 0.4f));
    }
    // A head of cracked basalt with lava in the cracks.
    const float rough = (Noise(p, 6.0f, 2.0f) - 0.5f) * 0.08f;
    // Adding noise to a distance pushes the outline in and out, which makes the edge uneven.
    const float head = Ellipse(p, Vec2{0.0f, -0.02f}, Vec2{0.4f, 0.5f}) + rough;
    // Near zero along the lines where the noise crosses 0.5; those thin winding lines are the
    // cracks.
    const float crack = std::abs(Noise(p, 5.0f, 7.0f) - 0.5f);
    Vec3 rock = Mix(Rgb(0.3f, 0.17f, 0.13f), Rgb(0.1f, 0.05f, 0.05f), (p.x + 0.4f) * 0.9f);
    // Full lava where `crack` is below about 0.007, fading to bare rock at 0.04. Mix clamps the
    // rest, so the first number sets the width and the second the sharpness.
    rock = Mix(rock, Rgb(1.0f, 0.45f, 0.08f), (0.04f - crack) * 30.0f);
    px.Fill(head, rock);
    // Three burning eyes and a seam of a mouth.
    const Vec2 eyes[] = {{-0.16f, 0.06f}, {0.16f, 0.06f}, {0.0f, 0.24f}};
    for (const Vec2& e : eyes) {
        px.Glow(Circle(p, e, 0.05f), Rgb(1.0f, 0.4f, 0.05f), 0.05f, 0.9f);
        px.Fill(Ellipse(p, e, Vec2{0.075f, 0.05f}), Rgb(1.0f, 0.9f, 0.45f));
    }
    // The sine moves the edge by 0.02 against a radius of 0.018, so the seam swells to 0.038 and
    // pinches shut about every 0.1 units.
    const float mouth = Stroke(p, Vec2{-0.16f, -0.26f}, Vec2{0.16f, -0.26f}, 0.018f, 0.018f) +
                        0.02f * std::sin(p.x * 60.0f);
    px.Glow(mouth, Rgb(1.0f, 0.3f, 0.05f), 0.04f, 0.8f);
    px.Fill(mouth, Rgb(1.0f, 0.7f, 0.25f));
}

void PaintVendetta(Pixel& px) {
    const Vec2 p = px.p;
    Backdrop(px, Rgb(0.04f, 0.01f, 0.08f), Rgb(0.3f, 0.08f, 0.4f), Vec2{0.0f, 0.3f}, 5.0f);
    const Vec3 armour = Rgb(0.2f, 0.17f, 0.27f);
    const Vec3 edge = Rgb(0.55f, 0.45f, 0.7f);
    // Armoured shoulders, a helmet with a crest, cheek plates and the glowing V visor.
    const float shoulders = Ellipse(p, Vec2{0.0f, -1.05f}, Vec2{0.95f, 0.55f});
    // Subtracting from a distance grows the shape. The larger copy goes first in the edge colour,
    // and the plain shape over it leaves a rim 0.025 wide; the helmet gets its rim the same way.
    px.Fill(shoulders - 0.025f, edge);
    px.Fill(shoulders, armour * 0.8f);
    px.Fill(Box(p, Vec2{0.0f, 0.5f}, Vec2{0.05f, 0.16f}, 0.04f), edge);
    const float helmet = Ellipse(p, Vec2{0.0f, 0.0f}, Vec2{0.42f, 0.52f});
    px.Fill(helmet - 0.02f, edge);
    px.Fill(helmet, Mix(Rgb(0.32f, 0.28f, 0.42f), armour * 0.6f, (p.x + 0.42f) * 1.1f));
    for (float side : {-1.0f, 1.0f})
        px.Fill(Stroke(p, Vec2{0.3f * side, -0.1f}, Vec2{0.1f * side, -0.38f}, 0.02f, 0.012f),
                edge * 0.7f);
    const float visor = std::min(Stroke(p, Vec2{-0.32f, 0.2f}, Vec2{0.0f, -0.06f}, 0.07f, 0.045f),
                                 Stroke(p, Vec2{0.32f, 0.2f}, Vec2{0.0f, -0.06f}, 0.07f, 0.045f));
    // A dark socket 0.03 wider than the visor goes under the glow, so the light has something dark
    // to show against.
    px.Fill(visor - 0.03f, Rgb(0.05f, 0.02f, 0.07f));
    px.Glow(visor, Rgb(1.0f, 0.25f, 0.85f), 0.06f, 0.9f);
    px.Fill(visor, Rgb(1.0f, 0.55f, 0.95f));
    // Two of its drones hanging at its shoulders.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 c{0.66f * side, 0.5f};
        px.Fill(Box(p, c, Vec2{0.07f, 0.035f}, 0.03f), edge);
        px.Glow(Circle(p, c, 0.015f), Rgb(1.0f, 0.3f, 0.9f), 0.03f, 0.8f);
    }
}

void PaintZirud(Pixel& px) {
    const Vec2 p = px.p;
    Backdrop(px, Rgb(0.01f, 0.06f, 0.03f), Rgb(0.08f, 0.26f, 0.1f), Vec2{0.0f, 0.2f}, 6.0f);
    // Laser rods standing behind it.
    for (float x : {-0.62f, 0.62f}) {
        const float rod = Box(p, Vec2{x, 0.05f}, Vec2{0.035f, 0.7f}, 0.03f);
        px.Glow(rod, Rgb(0.3f, 1.0f, 0.3f), 0.08f, 0.35f);
        px.Fill(rod, Rgb(0.75f, 1.0f, 0.65f));
    }
    // A spiked frill, horns, a long scaled head.
    const float angle = std::atan2(p.y + 0.1f, p.x);
    // The angle is taken about (0, -0.1), the ellipse's own centre, so the points spread around
    // it. The absolute sine of six times the angle has twelve peaks a turn, each reaching 0.06
    // outwards.
    const float frill = Ellipse(p, Vec2{0.0f, -0.1f}, Vec2{0.56f, 0.36f}) -
                        0.06f * std::abs(std::sin(angle * 6.0f));
    px.Fill(frill, Rgb(0.1f, 0.3f, 0.12f));
    for (float side : {-1.0f, 1.0f})
        px.Fill(Stroke(p, Vec2{0.17f * side, 0.36f}, Vec2{0.44f * side, 0.82f}, 0.065f, 0.012f),
                Mix(Rgb(0.9f, 0.88f, 0.72f), Rgb(0.55f, 0.5f, 0.38f), p.y - 0.3f));
    const float head = Ellipse(p, Vec2{0.0f, 0.0f}, Vec2{0.3f, 0.56f});
    // The inner sine bends the vertical bands sideways as y changes, which breaks them into
    // scales; the brightness runs from 0.76 to 1.0.
    const float scales = 0.88f + 0.12f * std::sin(p.x * 55.0f + std::sin(p.y * 55.0f) * 2.0f);
    px.Fill(head,
            Mix(Rgb(0.38f, 0.66f, 0.26f), Rgb(0.14f, 0.32f, 0.12f), (p.x + 0.3f) * 1.4f) * scales);
    // One slit eye, nostrils and a jaw seam.
    const Vec2 eye{0.0f, 0.14f};
    px.Glow(Ellipse(p, eye, Vec2{0.17f, 0.09f}), Rgb(0.8f, 0.9f, 0.1f), 0.05f, 0.5f);
    // The ramp reaches full orange at 1/6, about 0.167 from the centre, close to the eye's half
    // width of 0.17.
    px.Fill(Ellipse(p, eye, Vec2{0.17f, 0.09f}),
            Mix(Rgb(1.0f, 0.95f, 0.3f), Rgb(0.9f, 0.5f, 0.05f), glm::length(p - eye) * 6.0f));
    px.Fill(Ellipse(p, eye, Vec2{0.025f, 0.085f}), Rgb(0.02f, 0.03f, 0.0f));
    px.Fill(Circle(p, Vec2{-0.06f, -0.3f}, 0.022f), Rgb(0.05f, 0.12f, 0.04f));
    px.Fill(Circle(p, Vec2{0.06f, -0.3f}, 0.022f), Rgb(0.05f, 0.12f, 0.04f));
    px.Fill(Stroke(p, Vec2{-0.2f, -0.22f}, Vec2{0.0f, -0.44f}, 0.012f, 0.012f),
            Rgb(0.06f, 0.16f, 0.05f));
    px.Fill(Stroke(p, Vec2{0.2f, -0.22f}, Vec2{0.0f, -0.44f}, 0.012f, 0.012f),
            Rgb(0.06f, 0.16f, 0.05f));
}

void PaintVivozReborn(Pixel& px) {
    const Vec2 p = px.p;
    Backdrop(px, Rgb(0.02f, 0.0f, 0.01f), Rgb(0.3f, 0.02f, 0.06f), Vec2{0.0f, 0.1f}, 8.0f);
    // A golden halo of orbs, and a crown of rods.
    px.Glow(Ring(p, Vec2{0.0f, 0.05f}, 0.76f, 0.02f), Rgb(1.0f, 0.7f, 0.3f), 0.04f, 0.5f);
    px.Fill(Ring(p, Vec2{0.0f, 0.05f}, 0.76f, 0.02f), Rgb(1.0f, 0.82f, 0.45f));
    for (int i = 0; i < 8; ++i) {
        // The half step puts the first orb at 22.5 degrees and leaves the top free for the crown's
        // middle rod.
        const float a = engine::kPi * 2.0f * (static_cast<float>(i) + 0.5f) / 8.0f;
        const Vec2 c = Vec2{std::cos(a), std::sin(a)} * 0.76f + Vec2{0.0f, 0.05f};
        px.Fill(Circle(p, c, 0.05f), Rgb(1.0f, 0.95f, 0.8f));
    }
    // Five rods fan out from straight up, 0.38 radians (about 22 degrees) apart. Their bases lie
    // inside the head's outline, which is painted later and hides them.
    for (int i = -2; i <= 2; ++i) {
        const float a = engine::kPi * 0.5f + static_cast<float>(i) * 0.38f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        px.Fill(Stroke(p, dir * 0.34f + Vec2{0.0f, 0.05f}, dir * 0.66f + Vec2{0.0f, 0.05f}, 0.05f,
                       0.008f),
                Rgb(0.85f, 0.62f, 0.25f));
    }
    // An obsidian head split by white-hot cracks.
    const float head =
        Ellipse(p, Vec2{0.0f, -0.02f}, Vec2{0.38f, 0.48f}) + (Noise(p, 7.0f, 3.0f) - 0.5f) * 0.06f;
    const float crack = std::abs(Noise(p, 4.0f, 11.0f) - 0.5f);
    Vec3 stone = Mix(Rgb(0.16f, 0.1f, 0.14f), Rgb(0.04f, 0.02f, 0.04f), (p.x + 0.4f) * 0.9f);
    stone = Mix(stone, Rgb(1.0f, 0.25f, 0.2f), (0.06f - crack) * 22.0f);
    // Must follow the red: the white band is narrower (0.025 against 0.06), so each crack keeps a
    // red border around a white core.
    stone = Mix(stone, Rgb(1.0f, 0.92f, 0.8f), (0.025f - crack) * 50.0f);
    px.Fill(head, stone);
    // Five eyes in an arc.
    for (int i = -2; i <= 2; ++i) {
        const float x = static_cast<float>(i) * 0.12f;
        // The eyes drop with the square of x: the middle one sits at 0.1, the outermost, at x =
        // 0.24, at about 0.085.
        const Vec2 e{x, 0.1f - 0.035f * x * x * 25.0f * 0.3f};
        const float r = i == 0 ? 0.055f : 0.04f;
        px.Glow(Circle(p, e, r), Rgb(1.0f, 0.15f, 0.2f), 0.05f, 0.8f);
        px.Fill(Circle(p, e, r), Rgb(1.0f, 0.95f, 0.9f));
    }
    px.Fill(Stroke(p, Vec2{-0.14f, -0.28f}, Vec2{0.14f, -0.28f}, 0.02f, 0.02f),
            Rgb(1.0f, 0.3f, 0.25f));
}

}  // namespace

const SpeakerLook& LookOf(Speaker speaker) {
    const auto i = static_cast<std::size_t>(speaker);
    // A value beyond the table falls back to the first entry, matching the default case in
    // PaintPortrait.
    return kLooks[i < kSpeakerCount ? i : 0];
}

engine::TexturePtr PaintPortrait(Speaker speaker, int size) {
    // Keeps the divisions by `size` below away from zero, and the texture from being empty.
    size = std::max(size, 8);
    auto texture = std::make_shared<engine::Texture2D>(
        size, size, "Portrait " + std::string(LookOf(speaker).name));
    texture->filter = engine::Texture2D::Filter::Linear;
    texture->wrap = engine::Texture2D::Wrap::Clamp;
    // The portrait is 2 units wide, so a pixel is 2 / size and the soft edge three quarters of
    // that: at size 128, about 0.0117 against 0.0156.
    const float aa = 1.5f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres and turns y over, as rows count downwards here while portrait
            // units count up. At size 8 the first pixel is (-0.875, 0.875).
            const Vec2 uv{(static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f,
                          1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f};
            // Drawn a little closer than the shapes are laid out, so the face fills the frame.
            Pixel px{uv * kZoom, aa * kZoom};
            switch (speaker) {
                case Speaker::Core:
                    PaintCore(px);
                    break;
                case Speaker::Mac:
                    PaintMac(px);
                    break;
                case Speaker::Vivoz:
                    PaintVivoz(px);
                    break;
                case Speaker::Vendetta:
                    PaintVendetta(px);
                    break;
                case Speaker::Zirud:
                    PaintZirud(px);
                    break;
                case Speaker::VivozReborn:
                    PaintVivozReborn(px);
                    break;
                case Speaker::System:
                default:
                    PaintSystem(px);
                    break;
            }
            // Round, with a soft edge and a darker rim so it sits in its frame.
            const float d = Circle(px.p, Vec2{0.0f}, 1.0f - aa);
            // The rim starts to darken at length 0.8 and has lost 35% at 1.0. The clamp comes
            // after it, so a glow above 1 is dimmed first and may still end at full brightness.
            const Vec3 rgb = glm::clamp(
                px.rgb * (1.0f - 0.35f * std::clamp((glm::length(px.p) - 0.8f) * 5.0f, 0.0f, 1.0f)),
                Vec3{0.0f}, Vec3{1.0f});
            // The mask goes into alpha alone; the colour is not multiplied by it, so whoever draws
            // the texture must blend with straight alpha.
            texture->SetPixel(x, y, Color{rgb, std::clamp(0.5f - d / aa, 0.0f, 1.0f)});
        }
    return texture;
}

}  // namespace game
