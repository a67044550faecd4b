/*
 * Checks the random helpers by drawing many values and testing their bounds, and by seeding again
 * to see the same sequence return. The generator's state is shared by the whole process, so the
 * tests that draw from it seed it first and don't depend on the order they run in.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.hpp"

namespace {

using engine::Random;

TEST(Random, IntegerRangeNeverReturnsItsUpperEnd) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const int v = Random::Range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        seen.insert(v);
    }
    // All of 3 to 7 turned up. The fixed seed makes this result repeatable.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Random::Range(4, 4), 4);
    for (int i = 0; i < 1000; ++i) {
        // The first argument is still the included end and the second the excluded one.
        const int v = Random::Range(8, 3);  // reversed: (3, 8]
        ASSERT_GT(v, 3);
        ASSERT_LE(v, 8);
    }
}

TEST(Random, FloatRangeIsInclusiveAndSeedsRepeat) {
    Random::InitState(11);
    // Each starts at the far end of the range, so the draws pull them apart.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);

    Random::InitState(42);
    const int a = Random::Range(0, 1000000);
    const float b = Random::Range(-5.0f, 5.0f);
    Random::InitState(42);
    // The draws must repeat in the same order, int then float, because each one moves the state
    // on. The same steps give the same bits, so the float is compared exactly.
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Range(-5.0f, 5.0f), b);
    Random::InitState(43);
    EXPECT_NE(Random::Range(0, 1000000), a);
}

TEST(Random, RotationsAreUnitAndColoursInRange) {
    Random::InitState(3);
    for (int i = 0; i < 100; ++i) {
        EXPECT_NEAR(glm::length(Random::RotationUniform()), 1.0f, 1e-4f);
        const engine::Color c = Random::ColorHSV(0.5f, 0.6f, 1.0f, 1.0f, 1.0f, 1.0f);
        EXPECT_LE(c.r, 1e-4f) << "hue 0.5-0.6 at full saturation has no red";
        EXPECT_FLOAT_EQ(c.a, 1.0f);
    }
}

TEST(Random, PerlinNoiseStaysInUnitRangeAndIsSmooth) {
    for (float x = -20.0f; x < 20.0f; x += 0.37f)
        for (float y = -20.0f; y < 20.0f; y += 0.41f) {
            const float v = engine::PerlinNoise(x, y);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            // A step of 0.001 may move the value by less than 0.01, which catches jumps at cell
            // borders.
            EXPECT_LT(std::abs(engine::PerlinNoise(x + 0.001f, y) - v), 0.01f);
        }
    EXPECT_FLOAT_EQ(engine::PerlinNoise(2.0f, 3.0f), 0.5f) << "zero on lattice points";
}

}  // namespace
