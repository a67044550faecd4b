/*
 * Seeded gradient noise in three dimensions. The constructor shuffles a table, Grad hashes a
 * lattice corner through it to pick a slope, Sample blends the eight corners of a cell, and Fbm
 * and Ridged add up samples at doubling frequencies. The same seed gives the same noise.
 */
#include "engine/render/gen/noise.hpp"

#include <cmath>
#include <numeric>

namespace engine::gen {
namespace {

// Slope and curvature are zero at 0 and 1, so neighbouring cells join smoothly.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The remainder of a negative number is negative in C++, so -1 with period 4 gives -1 and is
// raised to 3.
int Wrap(int i, int period) {
    if (period <= 0) return i;
    const int m = i % period;
    return m < 0 ? m + period : m;
}

}  // namespace

Noise3::Noise3(std::int32_t seed) {
    std::array<std::uint8_t, 256> p{};
    std::iota(p.begin(), p.end(), 0);
    // A small generator of our own keeps the noise independent of the shared one.
    std::uint32_t state = static_cast<std::uint32_t>(seed) * 2654435761u + 0x9E3779B9u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    // Swaps from the top down, so the table keeps each value from 0 to 255 exactly once.
    for (int i = 255; i > 0; --i) std::swap(p[static_cast<std::size_t>(i)], p[next() % static_cast<std::uint32_t>(i + 1)]);
    for (std::size_t i = 0; i < 512; ++i) perm_[i] = p[i & 255];
}

// The low four hash bits choose the slope: 0 gives x + y, 1 gives -x + y. The masks also make the
// lattice repeat every 256 cells.
float Noise3::Grad(int ix, int iy, int iz, Vec3 f) const {
    const int h = perm_[(perm_[(perm_[ix & 255] + iy) & 255] + iz) & 255] & 15;
    const float u = h < 8 ? f.x : f.y;
    const float v = h < 4 ? f.y : (h == 12 || h == 14 ? f.x : f.z);
    return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

// The period applies to x and y only. At whole coordinates the result is 0.
float Noise3::Sample(Vec3 p, int period) const {
    const Vec3 base = glm::floor(p);
    const int x0 = static_cast<int>(base.x), y0 = static_cast<int>(base.y), z0 = static_cast<int>(base.z);
    const Vec3 f = p - base;
    const float u = Fade(f.x), v = Fade(f.y), w = Fade(f.z);
    const int xa = Wrap(x0, period), xb = Wrap(x0 + 1, period);
    const int ya = Wrap(y0, period), yb = Wrap(y0 + 1, period);
    auto g = [&](int x, int y, int dz, Vec3 d) { return Grad(x, y, z0 + dz, d); };
    const float n000 = g(xa, ya, 0, f);
    const float n100 = g(xb, ya, 0, f - Vec3{1, 0, 0});
    const float n010 = g(xa, yb, 0, f - Vec3{0, 1, 0});
    const float n110 = g(xb, yb, 0, f - Vec3{1, 1, 0});
    const float n001 = g(xa, ya, 1, f - Vec3{0, 0, 1});
    const float n101 = g(xb, ya, 1, f - Vec3{1, 0, 1});
    const float n011 = g(xa, yb, 1, f - Vec3{0, 1, 1});
    const float n111 = g(xb, yb, 1, f - Vec3{1, 1, 1});
    const float x00 = LerpUnclamped(n000, n100, u), x10 = LerpUnclamped(n010, n110, u);
    const float x01 = LerpUnclamped(n001, n101, u), x11 = LerpUnclamped(n011, n111, u);
    return LerpUnclamped(LerpUnclamped(x00, x10, v), LerpUnclamped(x01, x11, v), w);
}

float Noise3::Fbm(Vec3 p, int octaves, int period) const {
    float sum = 0.0f, amplitude = 0.5f, norm = 0.0f;
    for (int i = 0; i < std::max(octaves, 1); ++i) {
        sum += Sample(p, period) * amplitude;
        norm += amplitude;
        amplitude *= 0.5f;
        p *= 2.0f;
        // Doubles along with p, so every octave still repeats over the original period.
        period *= 2;
    }
    return sum / norm;
}

float Noise3::Ridged(Vec3 p, int octaves) const {
    float sum = 0.0f, amplitude = 0.5f, norm = 0.0f;
    for (int i = 0; i < std::max(octaves, 1); ++i) {
        // Highest where the noise crosses zero: a sample of 0 gives 1, and 0.5 gives 0.25 once
        // squared.
        const float r = 1.0f - std::abs(Sample(p));
        sum += r * r * amplitude;
        norm += amplitude;
        amplitude *= 0.5f;
        p *= 2.0f;
    }
    return sum / norm;
}

}  // namespace engine::gen
