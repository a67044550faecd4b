/*
 * Bakes a planet's colours into a longitude-latitude texture and builds the mesh to go with it.
 * MapPlanet samples noise in the direction each texel shows, settles the height range, turns
 * heights into pixels, and then passes the same settings to Icosphere. The range has to be settled
 * between the two passes over the rows, because the pixels and the mesh both depend on it.
 */
#include "engine/render/gen/planet_gen.hpp"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/render/gen/noise.hpp"

namespace engine::gen {
namespace {

// The point on the unit sphere that texture coordinate (u, v) shows: the inverse of the
// icosphere's mapping.
Vec3 Direction(float u, float v) {
    const float longitude = (u - 0.5f) * 2.0f * kPi;
    const float latitude = (v - 0.5f) * kPi;
    return Vec3{std::cos(latitude) * std::cos(longitude), std::sin(latitude), std::cos(latitude) * std::sin(longitude)};
}

Color Bilinear(const Texture2D& t, float u, float v) {
    // Texel centres lie at half steps, hence the 0.5: on a map 4 wide, u = 0 gives x = -0.5, an
    // even blend of column -1, wrapped to 3, and column 0.
    const float x = u * static_cast<float>(t.Width()) - 0.5f, y = v * static_cast<float>(t.Height()) - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&t](int px, int py) {
        // Across wraps like the planet; up and down stop at the poles.
        const int w = t.Width();
        return t.GetPixel(((px % w) + w) % w, py);
    };
    return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), fx), glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

// Half a million texels take a noticeable moment on one thread: the rows are shared out
// between several, each writing only its own.
template <typename Row>
void ForEachRow(int rows, const Row& row) {
    // hardware_concurrency may return 0 when the count is unknown; the clamp then leaves one
    // worker, the calling thread.
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    auto share = [&](int first) {
        for (int y = first; y < rows; y += workers) row(y);
    };
    std::vector<std::thread> threads;
    for (int k = 1; k < workers; ++k) threads.emplace_back(share, k);
    share(0);
    // The threads hold references to locals of this call and to `row`, so they must finish before
    // it returns.
    for (std::thread& t : threads) t.join();
}

}  // namespace

MappedPlanet MapPlanet(IcosphereSettings settings, int mapWidth, const Texture2D* tint) {
    // Clearing the lowest bit makes the width even: 101 becomes 100, with a height of 50.
    const int width = std::clamp(mapWidth, 16, 4096) & ~1;
    const int height = width / 2;
    const auto texel = [width](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x); };
    const auto u = [width](int x) { return (static_cast<float>(x) + 0.5f) / static_cast<float>(width); };
    const auto v = [height](int y) { return (static_cast<float>(y) + 0.5f) / static_cast<float>(height); };

    const Noise3 noise(settings.seed);
    std::vector<float> heights(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0.0f);
    if (settings.noiseAmount != 0.0f)
        ForEachRow(height, [&](int y) {
            for (int x = 0; x < width; ++x) heights[texel(x, y)] = noise.Fbm(Direction(u(x), v(y)) * settings.noiseScale, settings.octaves);
        });
    const auto [lowest, highest] = std::minmax_element(heights.begin(), heights.end());
    // A high limit not above the low one means no range was given, so the measured extremes are
    // used. They go into the by-value settings, which carry them on to Icosphere. A flat field, as
    // with zero noiseAmount, leaves the limits alone.
    if (settings.heightHigh <= settings.heightLow && *highest > *lowest) {
        settings.heightLow = *lowest;
        settings.heightHigh = *highest;
    }

    auto map = std::make_shared<Texture2D>(width, height, "PlanetSurface");
    map->wrap = Texture2D::Wrap::RepeatAcross;
    std::uint8_t* pixels = map->Pixels().data();
    const float range = settings.heightHigh - settings.heightLow > 1e-6f ? settings.heightHigh - settings.heightLow : 1.0f;
    ForEachRow(height, [&](int y) {
        for (int x = 0; x < width; ++x) {
            const float share = Clamp01((heights[texel(x, y)] - settings.heightLow) / range);
            Color c = settings.heightColors ? settings.heightColors->Evaluate(share) : Color{1.0f};
            if (tint) c *= Bilinear(*tint, u(x), v(y));
            std::uint8_t* p = pixels + texel(x, y) * 4;
            for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(std::lround(Clamp01(c[k]) * 255.0f));
        }
    });

    // The colours now lie in the map; leaving them in the settings would colour the vertices as
    // well.
    settings.heightColors = nullptr;
    return {Icosphere(settings), map};
}

}  // namespace engine::gen
