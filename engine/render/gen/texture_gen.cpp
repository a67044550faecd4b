/*
 * Paints square textures texel by texel from noise, a small random generator or the distance to
 * the centre. The surface painters stretch a whole number of noise units over the tile and pass
 * that number as the noise period, which is what makes opposite edges meet. PanelTexture also cuts
 * the tile into rectangles and looks up the owner of each texel; the two sprite painters need no
 * seed and put their shape into alpha alone. Requested sizes go through CheckedSize first.
 */
#include "engine/render/gen/texture_gen.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/render/gen/noise.hpp"

namespace engine::gen {
namespace {

int CheckedSize(int size, const char* what) {
    const int clamped = std::clamp(size, 1, 4096);
    if (clamped != size) Log::Warning(what, " texture size ", size, " clamped to ", clamped);
    return clamped;
}

// A small seeded generator of our own, so textures never disturb the shared one.
struct Hash {
    std::uint32_t state;
    explicit Hash(std::int32_t seed) : state(static_cast<std::uint32_t>(seed) * 747796405u + 2891336453u) {}
    // Advances the state by xorshift and keeps the low 24 bits, which a float holds exactly. The
    // result lies in [0, 1] with both ends possible.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    }
};

struct Rect {
    int x0, y0, x1, y1;
};

// Cuts the rectangle in two and recurses until the depth runs out or both sides are under 12. The
// ends x1 and y1 are exclusive and both halves share the cut, so the pieces cover the plate
// without gaps or overlap. The generator is passed by reference; changing the order of draws or
// calls changes the layout for a given seed.
void Split(Rect r, int depth, Hash& h, std::vector<Rect>& out) {
    const int w = r.x1 - r.x0, hgt = r.y1 - r.y0;
    if (depth <= 0 || (w < 12 && hgt < 12)) {
        out.push_back(r);
        return;
    }
    // The longer side is usually the one cut, which keeps panels from becoming slivers.
    const bool vertical = w > hgt ? h.Next() < 0.8f : h.Next() < 0.2f;
    const float at = 0.3f + h.Next() * 0.4f;
    if (vertical && w >= 12) {
        // The cut falls between 30% and 70% of the side, so a side of 12 is cut 3 to 8 texels in
        // and neither half is empty.
        const int cut = r.x0 + static_cast<int>(static_cast<float>(w) * at);
        Split({r.x0, r.y0, cut, r.y1}, depth - 1, h, out);
        Split({cut, r.y0, r.x1, r.y1}, depth - 1, h, out);
    } else if (hgt >= 12) {
        const int cut = r.y0 + static_cast<int>(static_cast<float>(hgt) * at);
        Split({r.x0, r.y0, r.x1, cut}, depth - 1, h, out);
        Split({r.x0, cut, r.x1, r.y1}, depth - 1, h, out);
    } else {
        out.push_back(r);
    }
}

}  // namespace

TexturePtr NoiseTexture(int size, std::int32_t seed, Color a, Color b, int scale, int octaves) {
    size = CheckedSize(size, "noise");
    scale = std::max(scale, 1);
    auto tex = std::make_shared<Texture2D>(size, size, "Noise");
    const Noise3 noise(seed);
    // At size 256 and scale 4 a texel is 1/64 unit and the tile spans 4 units, exactly the period
    // given to Fbm.
    const float step = static_cast<float>(scale) / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float n = noise.Fbm(Vec3{static_cast<float>(x) * step, static_cast<float>(y) * step, 0.37f}, octaves, scale);
            // Zero noise maps to 0.5, the even mix of both colours.
            tex->SetPixel(x, y, LerpColor(a, b, SmoothStep(0.0f, 1.0f, n * 0.9f + 0.5f)));
        }
    return tex;
}

TexturePtr PanelTexture(int size, std::int32_t seed, Color base, Color seam, int detail) {
    size = CheckedSize(size, "panel");
    auto tex = std::make_shared<Texture2D>(size, size, "Panels");
    Hash h(seed);
    std::vector<Rect> panels;
    // Each level at most doubles the panels, so the limit of 10 keeps them to 1024.
    Split({0, 0, size, size}, std::clamp(detail, 0, 10), h, panels);
    const Noise3 grime(seed + 17);
    std::vector<float> shade(panels.size());
    for (float& s : shade) s = 0.82f + h.Next() * 0.3f;
    std::vector<int> owner(static_cast<std::size_t>(size) * size, 0);
    for (std::size_t i = 0; i < panels.size(); ++i)
        for (int y = panels[i].y0; y < panels[i].y1; ++y)
            for (int x = panels[i].x0; x < panels[i].x1; ++x) owner[static_cast<std::size_t>(y) * size + x] = static_cast<int>(i);
    const int seamWidth = std::max(1, size / 128);
    const float step = 6.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const std::size_t i = static_cast<std::size_t>(owner[static_cast<std::size_t>(y) * size + x]);
            const Rect& r = panels[i];
            // Distance to the nearest side, 0 on the outermost texels; the -1 is there because x1
            // and y1 are exclusive.
            const int edge = std::min({x - r.x0, r.x1 - 1 - x, y - r.y0, r.y1 - 1 - y});
            Color c = base * shade[i];
            // A bevelled lip just inside each seam catches the light.
            if (edge == seamWidth) c = c * 1.12f;
            if (edge < seamWidth) c = seam;
            // Rivets near the panel corners.
            const int inset = seamWidth * 3 + 1;
            const int dx = std::min(x - r.x0, r.x1 - 1 - x), dy = std::min(y - r.y0, r.y1 - 1 - y);
            // Distances are measured from the nearer sides, so one test serves all four corners.
            // With seamWidth 2 the inset is 7 and the rivet covers 3 by 3 texels; panels 28 wide
            // or narrower get none.
            if (std::abs(dx - inset) <= seamWidth / 2 && std::abs(dy - inset) <= seamWidth / 2 && r.x1 - r.x0 > inset * 4)
                c = LerpColor(c, seam, 0.7f);
            const float g = grime.Fbm(Vec3{static_cast<float>(x) * step, static_cast<float>(y) * step, 0.5f}, 4, 6);
            c = c * (0.92f + g * 0.16f);
            // The brightness factors above scale alpha too, so it is set back to opaque.
            c.a = 1.0f;
            tex->SetPixel(x, y, c);
        }
    return tex;
}

TexturePtr StripeTexture(int size, std::int32_t seed, const std::vector<Color>& colors, int count, float angleDegrees) {
    size = CheckedSize(size, "stripe");
    auto tex = std::make_shared<Texture2D>(size, size, "Stripes");
    // Without colours the texture is returned unpainted; the code below divides by their number
    // and reads the first.
    if (colors.empty()) return tex;
    count = std::max(count, 1);
    // Directions with whole-number steps across the tile keep the stripes seamless.
    const float a = angleDegrees * kDeg2Rad;
    // A count of 6 at 45 degrees gives 4.24 on each axis, rounded to 4, so the stripe angle and
    // number can shift a little.
    const float kx = std::round(std::cos(a) * static_cast<float>(count));
    const float ky = std::round(std::sin(a) * static_cast<float>(count));
    const Noise3 wear(seed);
    const float step = 8.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(size), v = static_cast<float>(y) / static_cast<float>(size);
            float phase = (u * kx + v * ky) * static_cast<float>(colors.size()) / 1.0f;
            // Wraps the phase into one run of the colours, negative values included: with two
            // colours -0.5 becomes 1.5, band 1. The remainder below catches a phase that rounds up
            // to the number of colours.
            phase -= std::floor(phase / static_cast<float>(colors.size())) * static_cast<float>(colors.size());
            const auto band = static_cast<std::size_t>(phase) % colors.size();
            Color c = colors[band];
            const float w = wear.Fbm(Vec3{static_cast<float>(x) * step, static_cast<float>(y) * step, 1.3f}, 4, 8);
            c = c * (0.9f + 0.2f * w);
            if (w > 0.35f) c = LerpColor(c, colors.front() * 0.6f, 0.5f);  // chipped paint
            c.a = 1.0f;
            tex->SetPixel(x, y, c);
        }
    return tex;
}

TexturePtr RadialGlow(int size, float falloff) {
    size = CheckedSize(size, "glow");
    auto tex = std::make_shared<Texture2D>(size, size, "RadialGlow");
    tex->wrap = Texture2D::Wrap::Clamp;
    tex->filter = Texture2D::Filter::Linear;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // The corners lie beyond radius 1 and clamp to 0. The exponent is kept above 0 because
            // 0 to the power 0 is 1, which would make them opaque.
            const float alpha = std::pow(Clamp01(1.0f - r), std::max(falloff, 0.1f));
            tex->SetPixel(x, y, Color{1.0f, 1.0f, 1.0f, alpha});
        }
    return tex;
}

TexturePtr AtmosphereHalo(int size, float limb) {
    size = CheckedSize(size, "halo");
    // Keeps both divisors below, limb and 1 - limb, away from zero.
    limb = Clamp(limb, 0.05f, 0.95f);
    auto tex = std::make_shared<Texture2D>(size, size, "AtmosphereHalo");
    tex->wrap = Texture2D::Wrap::Clamp;
    tex->filter = Texture2D::Filter::Linear;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            float alpha;
            // Both branches reach 1 at the limb, so the disc and the outer fade join without a
            // step.
            if (r < limb) alpha = 0.25f + 0.75f * std::pow(r / limb, 6.0f);  // thin over the disc, thick at the rim
            else alpha = std::pow(Clamp01(1.0f - (r - limb) / (1.0f - limb)), 2.2f);
            tex->SetPixel(x, y, Color{1.0f, 1.0f, 1.0f, alpha});
        }
    return tex;
}

}  // namespace engine::gen
