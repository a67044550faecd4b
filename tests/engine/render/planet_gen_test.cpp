// Planets coloured by a surface map: the map must show the same land and sea as the relief
// of the mesh it wraps, and must wrap it the right way round.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/gen/planet_gen.hpp"

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
namespace gen = engine::gen;

const Color kSea{0, 0, 1, 1}, kLand{0, 1, 0, 1};

// The texel under texture coordinate `uv`, wrapping across like the renderer.
Color MapAt(const engine::Texture2D& map, Vec2 uv) {
    const int w = map.Width(), h = map.Height();
    const int x = static_cast<int>(std::floor(uv.x * static_cast<float>(w)));
    const int y = static_cast<int>(std::floor(uv.y * static_cast<float>(h)));
    return map.GetPixel(((x % w) + w) % w, std::clamp(y, 0, h - 1));
}

gen::IcosphereSettings SeaAndLand(const engine::Gradient& colours) {
    gen::IcosphereSettings s;
    s.radius = 2.0f;
    s.subdivisions = 4;
    s.noiseAmount = 0.05f;
    s.noiseScale = 1.6f;
    s.octaves = 3;
    s.seed = 21;
    s.seaLevel = 0.45f;
    s.heightColors = &colours;
    return s;
}

TEST(MappedPlanet, MapShowsLandWhereTheMeshRises) {
    engine::Gradient colours;
    colours.SetKeys({{kSea, 0.0f}, {kSea, 0.449f}, {kLand, 0.451f}, {kLand, 1.0f}}, {{1.0f, 0.0f}});
    const gen::IcosphereSettings s = SeaAndLand(colours);
    const gen::MappedPlanet planet = gen::MapPlanet(s, 512);
    ASSERT_TRUE(planet.mesh && planet.surface);
    EXPECT_EQ(planet.surface->Width(), 512);
    EXPECT_EQ(planet.surface->Height(), 256);
    EXPECT_EQ(planet.surface->wrap, engine::Texture2D::Wrap::RepeatAcross);

    // The sea is flattened to one radius; land stands above it.
    const float seaRadius = s.radius * (1.0f + s.noiseAmount * (s.seaLevel - 0.5f) * 2.0f);
    int land = 0, sea = 0, agree = 0;
    const engine::Mesh& m = *planet.mesh;
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        EXPECT_EQ(m.colors[i], Color{1.0f}) << "the colours belong in the map";
        const float r = glm::length(m.positions[i]);
        const bool high = r > seaRadius + 0.004f, flat = std::abs(r - seaRadius) < 1e-4f;
        if (!high && !flat) continue;  // right on the shore
        (high ? land : sea) += 1;
        if (MapAt(*planet.surface, m.uvs[i]) == (high ? kLand : kSea)) ++agree;
    }
    ASSERT_GT(land, 200);
    ASSERT_GT(sea, 200);
    EXPECT_GT(agree, (land + sea) * 97 / 100) << "land " << land << ", sea " << sea;
}

TEST(MappedPlanet, SizesAreClampedAndTintMultiplies) {
    engine::Gradient white;
    gen::IcosphereSettings s;
    s.subdivisions = 1;
    s.heightColors = &white;
    const struct {
        int asked, width;
    } sizes[] = {{1000, 1000}, {7, 16}, {333, 332}, {100000, 4096}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.asked);
        const auto map = gen::MapPlanet(s, c.asked).surface;
        EXPECT_EQ(map->Width(), c.width);
        EXPECT_EQ(map->Height(), c.width / 2);
    }

    // A tint whose left half is red and right half blue lands on the matching longitudes.
    auto tint = std::make_shared<engine::Texture2D>(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) tint->SetPixel(x, y, x < 2 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
    const auto map = gen::MapPlanet(s, 64, tint.get()).surface;
    EXPECT_EQ(map->GetPixel(8, 10), (Color{1, 0, 0, 1}));
    EXPECT_EQ(map->GetPixel(40, 20), (Color{0, 0, 1, 1}));
}

}  // namespace
