// Each picture is a handful of flat facets (convex polygons) painted back to front, each
// with its own shade, then supersampled four by four so the edges come out smooth. A thin
// darker rim round the whole outline keeps a light mineral readable on a light slot.
#include "game/scene/mineral_sprites.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/math.hpp"

namespace game {

namespace {

using engine::Vec2;

constexpr int kSize = 64;
constexpr int kSamples = 4;

struct Facet {
    std::vector<Vec2> points;  // convex, in unit coordinates, y down
    float shade;               // grey, 1 white
};

bool Inside(const Facet& f, Vec2 p) {
    // Inside a convex polygon: on the same side of every edge.
    float sign = 0.0f;
    const std::size_t n = f.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = f.points[i], b = f.points[(i + 1) % n];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross == 0.0f) continue;
        if (sign == 0.0f) sign = cross;
        if ((cross > 0.0f) != (sign > 0.0f)) return false;
    }
    return true;
}

// The shade of the last facet under `p`, or -1 for the clear ground.
float ShadeAt(const std::vector<Facet>& facets, Vec2 p) {
    for (auto f = facets.rbegin(); f != facets.rend(); ++f)
        if (Inside(*f, p)) return f->shade;
    return -1.0f;
}

engine::TexturePtr Paint(const std::string& name, const std::vector<Facet>& facets) {
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, name);
    texture->wrap = engine::Texture2D::Wrap::Clamp;
    constexpr float kPixel = 1.0f / static_cast<float>(kSize);
    constexpr float kRim = 1.5f * kPixel;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float shade = 0.0f;
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Vec2 p{
                        (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) *
                            kPixel,
                        (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) *
                            kPixel};
                    const float s = ShadeAt(facets, p);
                    if (s < 0.0f) continue;
                    // Near the outline (ground within the rim's width) the shade darkens.
                    const bool edge = ShadeAt(facets, p + Vec2{kRim, 0.0f}) < 0.0f ||
                                      ShadeAt(facets, p - Vec2{kRim, 0.0f}) < 0.0f ||
                                      ShadeAt(facets, p + Vec2{0.0f, kRim}) < 0.0f ||
                                      ShadeAt(facets, p - Vec2{0.0f, kRim}) < 0.0f;
                    shade += edge ? s * 0.45f : s;
                    ++covered;
                }
            const float cover = static_cast<float>(covered) / (kSamples * kSamples);
            const float grey = covered > 0 ? shade / static_cast<float>(covered) : 0.0f;
            texture->SetPixel(x, y, engine::Color{grey, grey, grey, cover});
        }
    return texture;
}

// A six-sided crystal standing from `base` to its point at `tip`, `half` wide: its left
// face lit, its right in shade, a bright sliver of its top facet.
void Prism(std::vector<Facet>& out, Vec2 base, Vec2 tip, float half, float lit) {
    const Vec2 axis = glm::normalize(tip - base);
    const Vec2 side{-axis.y, axis.x};
    const float length = glm::length(tip - base);
    const Vec2 shoulder = base + axis * (length * 0.72f);
    const Vec2 bl = base - side * half, br = base + side * half;
    const Vec2 sl = shoulder - side * half, sr = shoulder + side * half;
    const Vec2 bottom = base - axis * (half * 0.35f);
    out.push_back({{bottom, bl, sl, tip, shoulder, base}, 0.55f * lit});
    out.push_back({{bottom, base, shoulder, tip, sr, br}, 0.85f * lit});
    out.push_back({{sl, tip, shoulder}, 1.0f * lit});
}

std::vector<Facet> Cluster() {
    std::vector<Facet> f;
    Prism(f, Vec2{0.3f, 0.86f}, Vec2{0.14f, 0.36f}, 0.09f, 0.8f);
    Prism(f, Vec2{0.7f, 0.86f}, Vec2{0.86f, 0.4f}, 0.09f, 0.85f);
    Prism(f, Vec2{0.5f, 0.9f}, Vec2{0.5f, 0.08f}, 0.13f, 1.0f);
    return f;
}

std::vector<Facet> Shard() {
    const Vec2 top{0.56f, 0.06f}, left{0.2f, 0.46f}, right{0.82f, 0.5f}, bottom{0.44f, 0.94f};
    const Vec2 middle{0.52f, 0.48f};
    return {{{top, left, middle}, 1.0f},
            {{top, middle, right}, 0.8f},
            {{left, bottom, middle}, 0.62f},
            {{middle, bottom, right}, 0.42f}};
}

// A cut gem seen from above: a bright table inside a ring of facets lit from the upper left.
std::vector<Facet> Gem() {
    std::vector<Facet> f;
    constexpr int kSides = 8;
    const Vec2 c{0.5f, 0.5f};
    const auto at = [&](float r, int i) {
        const float a = static_cast<float>(i) * 2.0f * 3.14159265f / kSides + 0.3927f;
        return c + Vec2{std::cos(a), std::sin(a)} * r;
    };
    for (int i = 0; i < kSides; ++i) {
        const Vec2 mid = (at(0.44f, i) + at(0.44f, i + 1)) * 0.5f - c;
        // Facing up and to the left is lit: y grows downwards.
        const float light = 0.6f + 0.35f * glm::dot(glm::normalize(mid), Vec2{-0.7071f, -0.7071f});
        f.push_back({{at(0.44f, i), at(0.44f, i + 1), at(0.24f, i + 1), at(0.24f, i)}, light});
    }
    std::vector<Vec2> table;
    for (int i = 0; i < kSides; ++i) table.push_back(at(0.245f, i));
    f.push_back({table, 0.95f});
    return f;
}

// A lump of ore: an uneven outline broken into facets round a point off its centre.
std::vector<Facet> Nugget() {
    const Vec2 c{0.44f, 0.42f};
    const Vec2 rim[] = {{0.3f, 0.12f}, {0.62f, 0.1f}, {0.86f, 0.34f}, {0.9f, 0.62f},
                        {0.7f, 0.88f}, {0.36f, 0.9f}, {0.12f, 0.7f},  {0.1f, 0.36f}};
    constexpr float kShades[] = {0.95f, 0.85f, 0.66f, 0.5f, 0.42f, 0.55f, 0.72f, 0.9f};
    std::vector<Facet> f;
    for (std::size_t i = 0; i < std::size(rim); ++i)
        f.push_back({{c, rim[i], rim[(i + 1) % std::size(rim)]}, kShades[i]});
    return f;
}

}  // namespace

std::vector<engine::TexturePtr> MineralSprites() {
    return {Paint("Mineral Cluster", Cluster()), Paint("Mineral Shard", Shard()),
            Paint("Mineral Gem", Gem()), Paint("Mineral Nugget", Nugget())};
}

}  // namespace game
