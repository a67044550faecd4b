// Procedural textures: repeatable by seed, seamless where they tile, sane on bad sizes.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/gen/texture_gen.hpp"

namespace {

namespace gen = engine::gen;
using engine::Color;

// Adds up colour distances row by row, so the result is about 1 when the step from the last column
// back to the first looks like an ordinary step between columns. The image must be at least 2
// wide, because at width 1 the inner pair would be columns 0 and -1.
float EdgeMismatch(const engine::Texture2D& t) {
    // Difference across the wrap seam compared with the difference between neighbours.
    float seam = 0.0f, inner = 0.0f;
    for (int y = 0; y < t.Height(); ++y) {
        seam += glm::length(t.GetPixel(0, y) - t.GetPixel(t.Width() - 1, y));
        inner += glm::length(t.GetPixel(t.Width() / 2, y) - t.GetPixel(t.Width() / 2 - 1, y));
    }
    // The floor keeps a flat image, whose inner sum is 0, from dividing by zero.
    return seam / std::max(inner, 1e-3f);
}

TEST(TextureGen, SeedsRepeatAndDiffer) {
    const Color a{0.1f, 0.2f, 0.3f, 1}, b{0.9f, 0.8f, 0.7f, 1};
    EXPECT_EQ(gen::NoiseTexture(64, 1, a, b)->Pixels(), gen::NoiseTexture(64, 1, a, b)->Pixels());
    EXPECT_NE(gen::NoiseTexture(64, 1, a, b)->Pixels(), gen::NoiseTexture(64, 2, a, b)->Pixels());
    EXPECT_EQ(gen::PanelTexture(64, 3, a, b)->Pixels(), gen::PanelTexture(64, 3, a, b)->Pixels());
    EXPECT_NE(gen::PanelTexture(64, 3, a, b)->Pixels(), gen::PanelTexture(64, 4, a, b)->Pixels());
}

TEST(TextureGen, SurfaceTexturesTile) {
    const Color a{0.1f, 0.2f, 0.3f, 1}, b{0.9f, 0.8f, 0.7f, 1};
    EXPECT_LT(EdgeMismatch(*gen::NoiseTexture(128, 5, a, b, 4)), 2.0f);
    EXPECT_LT(EdgeMismatch(*gen::StripeTexture(128, 5, {a, b}, 4, 45.0f)), 3.0f);
}

TEST(TextureGen, GlowFadesFromTheCentreAndBadSizesAreClamped) {
    const auto glow = gen::RadialGlow(32);
    // An even width has no pixel exactly at the centre, so the bound is 0.8 and not full alpha.
    EXPECT_GT(glow->GetPixel(16, 16).a, 0.8f);
    EXPECT_LT(glow->GetPixel(0, 0).a, 0.01f);
    // Emptied first so that the message found below can come only from this call.
    engine::Log::Clear();
    const auto tiny = gen::NoiseTexture(-4, 1, Color{0}, Color{1});
    EXPECT_EQ(tiny->Width(), 1);
    EXPECT_TRUE(engine::Log::Contains("clamped"));
    EXPECT_EQ(gen::StripeTexture(8, 1, {})->Width(), 8) << "no colours: plain white, no crash";
}

}  // namespace
