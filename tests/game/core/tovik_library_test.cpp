// TovikLibrary: its worked values and edge cases, the random helpers by the
// frequency of their results, the noise helpers against the engine's noise at a set time.
#include "game/core/tovik_library.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

namespace game {
namespace {

using engine::Color;
using engine::Quat;
using engine::Vec3;

// Puts the log, the random generator and game time into a known state before each test. The fixed
// seed makes the frequency tests repeat the same draws on each run, and the emptied log lets a
// test check that a helper logged nothing.
class TovikLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::Random::InitState(1234);
        engine::Time::Reset();
    }
    // Echo and time are shared by the whole process, so they are put back for later tests. The
    // generator needs no such step here, as SetUp seeds it again.
    void TearDown() override {
        engine::Log::SetEcho(true);
        engine::Time::Reset();
    }
};

// Compares exactly, without a tolerance, so expected values must be representable in binary or
// computed by the same float operations as the helper.
void ExpectVec3Eq(Vec3 actual, Vec3 expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

void ExpectColorEq(Color actual, Color expected) {
    EXPECT_EQ(actual.r, expected.r);
    EXPECT_EQ(actual.g, expected.g);
    EXPECT_EQ(actual.b, expected.b);
    EXPECT_EQ(actual.a, expected.a);
}

// --- Random helpers.

TEST_F(TovikLibraryTest, RandomChoiceFollowsTheWeights) {
    // The weights sum to 4, giving shares of 0.25, 0.25 and 0.5. With this many draws the standard
    // deviation of a share is about 0.001, so a tolerance of 0.01 leaves wide room for chance
    // while still exposing a wrong weighting.
    constexpr int kDraws = 200000;
    std::array<int, 3> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const int k = TovikLibrary::RandomChoice({1.0f, 1.0f, 2.0f});
        // Checked before k is used as an index, since a bad result would write outside counts.
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 3);
        ++counts[static_cast<std::size_t>(k)];
    }
    EXPECT_NEAR(counts[2] / static_cast<double>(kDraws), 0.5, 0.01);  // half of the draws
    EXPECT_NEAR(counts[0] / static_cast<double>(kDraws), 0.25, 0.01);
    EXPECT_NEAR(counts[1] / static_cast<double>(kDraws), 0.25, 0.01);
}

TEST_F(TovikLibraryTest, RandomChoiceEdgeCases) {
    for (int i = 0; i < 1000; ++i) {
        // With no weight to share out, the answer falls back to index 0. An empty list gives 0 as
        // well, so a caller has to rule out an empty list before indexing with the result.
        EXPECT_EQ(TovikLibrary::RandomChoice({0.0f, 0.0f, 0.0f}), 0);
        EXPECT_EQ(TovikLibrary::RandomChoice(std::span<const float>()), 0);
        // Entries of zero weight must not be picked, whether they come before or after the one
        // that has weight.
        EXPECT_EQ(TovikLibrary::RandomChoice({0.0f, 5.0f, 0.0f}), 1);
    }
    // Passes a vector instead of a braced list; 3 out of a total of 4 gives the expected 0.75.
    const std::vector<float> weights{3.0f, 1.0f};
    int zeros = 0;
    for (int i = 0; i < 40000; ++i) zeros += TovikLibrary::RandomChoice(weights) == 0;
    EXPECT_NEAR(zeros / 40000.0, 0.75, 0.015);
}

TEST_F(TovikLibraryTest, RandomChanceBooleanAndSign) {
    constexpr int kDraws = 100000;
    int chance = 0;
    int boolean = 0;
    int plus = 0;
    for (int i = 0; i < kDraws; ++i) {
        // The bool counts as 0 or 1, so the sum is the number of hits.
        chance += TovikLibrary::RandomChance(0.3f);
        boolean += TovikLibrary::RandomBoolean();
        const int sign = TovikLibrary::RandomSign();
        ASSERT_TRUE(sign == 1 || sign == -1);
        plus += sign == 1;
        // The generator may return exactly 0, so a chance of zero holds only if the draw is
        // compared with a strict less-than.
        ASSERT_FALSE(TovikLibrary::RandomChance(0.0f));
    }
    EXPECT_NEAR(chance / static_cast<double>(kDraws), 0.3, 0.01);
    EXPECT_NEAR(boolean / static_cast<double>(kDraws), 0.5, 0.01);
    EXPECT_NEAR(plus / static_cast<double>(kDraws), 0.5, 0.01);
}

TEST_F(TovikLibraryTest, RandomHelpersDrawFromTheSharedGenerator) {
    engine::Random::InitState(77);
    const bool chance = TovikLibrary::RandomChance(0.4f);
    const int sign = TovikLibrary::RandomSign();
    // Seeding again replays the sequence, which pins each helper to a single draw: a float for the
    // chance, then an integer for the sign. An extra draw in the first helper would shift the
    // second.
    engine::Random::InitState(77);
    EXPECT_EQ(chance, engine::Random::Range(0.0f, 1.0f) < 0.4f);
    // The integer range excludes its upper bound, so the draw is 0 or 1 and maps to -1 or 1.
    EXPECT_EQ(sign, engine::Random::Range(0, 2) * 2 - 1);
}

TEST_F(TovikLibraryTest, RandomVec3DrawsXThenYThenZ) {
    engine::Random::InitState(42);
    const Vec3 v = TovikLibrary::RandomVec3(3.0f);
    engine::Random::InitState(42);
    // The draws are stored in named variables because C++ does not fix the order in which function
    // arguments are evaluated; drawing inside the Vec3 call could swap the axes.
    const float x = engine::Random::Range(-3.0f, 3.0f);
    const float y = engine::Random::Range(-3.0f, 3.0f);
    const float z = engine::Random::Range(-3.0f, 3.0f);
    ExpectVec3Eq(v, Vec3(x, y, z));
    for (int i = 0; i < 10000; ++i) {
        const Vec3 r = TovikLibrary::RandomVec3(2.5f);
        for (int k = 0; k < 3; ++k) {
            ASSERT_GE(r[k], -2.5f);
            ASSERT_LE(r[k], 2.5f);
        }
    }
}

// A stand-in with the two members the transform forms use.
struct FakeTransform {
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Keeps the Euler angles of each Rotate call, so a test can compare the exact turn instead of
    // recovering it from the quaternion.
    std::vector<Vec3> turns;
    void SetRotation(Quat q) { rotation = q; }
    void Rotate(Vec3 euler) {
        turns.push_back(euler);
        // Multiplying on the right turns about the object's own axes, matching the order used for
        // the plain quaternion form.
        rotation = rotation * engine::Euler(euler);
    }
};

TEST_F(TovikLibraryTest, RotateRandom) {
    Quat q = engine::kIdentity;
    TovikLibrary::RotateRandom(q);
    // Without a spread the result has no expected direction, so the test asks only for a unit
    // quaternion, the condition for a valid rotation.
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    // With a spread: RandomVec3(spread × 0.5) as Euler angles about the own axes.
    const Quat start = engine::Euler(10.0f, 20.0f, 30.0f);
    engine::Random::InitState(5);
    Quat turned = start;
    TovikLibrary::RotateRandom(turned, 15.0f);
    engine::Random::InitState(5);
    const Vec3 turn = TovikLibrary::RandomVec3(7.5f);
    const Quat expected = start * engine::Euler(turn);
    // For unit quaternions a dot product of 1 means the same rotation. Both sides start from the
    // same quaternion and apply the same turn, so their signs agree too.
    EXPECT_NEAR(glm::dot(turned, expected), 1.0f, 1e-6f);
    for (int i = 0; i < 1000; ++i) {
        Quat r = start;
        TovikLibrary::RotateRandom(r, 15.0f);
        ASSERT_LE(engine::Angle(start, r), 13.0f);  // at most 7.5 degrees about each axis
    }
    // The transform forms do the same through the object.
    FakeTransform t;
    engine::Random::InitState(9);
    TovikLibrary::RotateRandom(t, 15.0f);
    // The spread form must reach the object through exactly one Rotate call; the next check reads
    // that entry.
    ASSERT_EQ(t.turns.size(), 1u);
    engine::Random::InitState(9);
    ExpectVec3Eq(t.turns[0], TovikLibrary::RandomVec3(7.5f));
    TovikLibrary::RotateRandom(t);
    EXPECT_NEAR(glm::length(t.rotation), 1.0f, 1e-5f);
}

// --- Noise helpers.

TEST_F(TovikLibraryTest, PerlinHelpersSampleAlongGameTime) {
    engine::Time::time = 12.5;
    const float seed = 3.0f;
    const float ts = 2.0f;
    // 12.5 and 25 are exact in float, so the comparisons below can demand equality. With seed 3
    // the first sample lies at (3, 28).
    const float t = 12.5f * ts;
    EXPECT_EQ(TovikLibrary::RandomPerlinFloat(seed, ts), engine::PerlinNoise(seed, t + seed));
    // Noise between 0 and 1 is moved to between -1 and 1: 0.25 becomes -0.5.
    EXPECT_EQ(TovikLibrary::RandomPerlinFloatBalanced(seed, ts),
              (engine::PerlinNoise(seed, t + seed) - 0.5f) * 2.0f);
    const Vec3 v = TovikLibrary::RandomPerlinVec3(seed, ts);
    // The y and z axes shift the seed by 1,000 and 1,000,000 in both coordinates, so the three
    // components read different places in the noise and do not move together.
    ExpectVec3Eq(v, Vec3(engine::PerlinNoise(seed, t + seed),
                         engine::PerlinNoise(seed + 1000.0f, seed + 1000.0f + t),
                         engine::PerlinNoise(seed + 1000000.0f, seed + 1000000.0f + t)));
    const Vec3 b = TovikLibrary::RandomPerlinVec3Balanced(seed, ts);
    ExpectVec3Eq(b, (v - Vec3(0.5f)) * 2.0f);
    // Equal seeds give equal values at the same moment; values stay in range.
    EXPECT_EQ(TovikLibrary::RandomPerlinFloat(seed, ts), TovikLibrary::RandomPerlinFloat(seed, ts));
    for (int i = 0; i < 1000; ++i) {
        // Steps of 0.037 seconds carry the range check across about 37 seconds of game time.
        engine::Time::time = i * 0.037;
        const float f = TovikLibrary::RandomPerlinFloat(0.3f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        const Vec3 bal = TovikLibrary::RandomPerlinVec3Balanced(0.0f, 1.0f);
        for (int k = 0; k < 3; ++k) {
            ASSERT_GE(bal[k], -1.0f);
            ASSERT_LE(bal[k], 1.0f);
        }
    }
}

TEST_F(TovikLibraryTest, PerlinValuesVarySmoothlyFromFrameToFrame) {
    // Taken at the time set by the reset in SetUp, this is the value before frame 1.
    float previous = TovikLibrary::RandomPerlinFloat(0.5f, 1.0f);
    for (int frame = 1; frame < 600; ++frame) {
        // Ten seconds at 60 frames a second. A helper that drew afresh on each call would soon
        // jump by more than the 0.1 allowed between frames.
        engine::Time::time = frame / 60.0;
        const float now = TovikLibrary::RandomPerlinFloat(0.5f, 1.0f);
        ASSERT_LT(std::fabs(now - previous), 0.1f) << frame;
        previous = now;
    }
}

TEST_F(TovikLibraryTest, RotateRandomPerlin) {
    engine::Time::time = 4.0;
    const Quat start = engine::Euler(0.0f, 90.0f, 0.0f);
    Quat q = start;
    TovikLibrary::RotateRandomPerlin(q, 0.0f, 1.0f);
    // Time stands still within the test, so calling the noise helper again returns the very turn
    // that was applied. Its components, between 0 and 1, are used as degrees.
    const Quat expected = start * engine::Euler(TovikLibrary::RandomPerlinVec3(0.0f, 1.0f));
    EXPECT_NEAR(glm::dot(q, expected), 1.0f, 1e-6f);
    FakeTransform t;
    TovikLibrary::RotateRandomPerlin(t, 0.0f, 1.0f);
    ASSERT_EQ(t.turns.size(), 1u);
    ExpectVec3Eq(t.turns[0], TovikLibrary::RandomPerlinVec3(0.0f, 1.0f));
}

// --- Conversions and small maths.

TEST_F(TovikLibraryTest, ToIntAndToIntNegative) {
    // The two conversions differ only for false: ToIntNegative gives the negated amount and ToInt
    // gives 0. The amount defaults to 1.
    EXPECT_EQ(TovikLibrary::ToIntNegative(false, 3), -3);
    EXPECT_EQ(TovikLibrary::ToIntNegative(true, 3), 3);
    EXPECT_EQ(TovikLibrary::ToInt(false, 3), 0);
    EXPECT_EQ(TovikLibrary::ToInt(true, 3), 3);
    EXPECT_EQ(TovikLibrary::ToInt(true), 1);
    EXPECT_EQ(TovikLibrary::ToIntNegative(false), -1);
}

TEST_F(TovikLibraryTest, VectorsColoursAndSteps) {
    ExpectVec3Eq(TovikLibrary::ToVector3(2.5f), Vec3(2.5f, 2.5f, 2.5f));
    ExpectColorEq(TovikLibrary::ToColor(0.25f, 0.5f), Color(0.25f, 0.25f, 0.25f, 0.5f));
    EXPECT_EQ(TovikLibrary::Step(0.0f, 10.0f, 0.25f), 2.5f);
    EXPECT_EQ(TovikLibrary::Step(0.0f, 10.0f, 1.5f), 15.0f);  // not clamped
    // A negative fraction runs backwards past the start: 10 + (0 - 10) × -1 = 20.
    EXPECT_EQ(TovikLibrary::Step(10.0f, 0.0f, -1.0f), 20.0f);
    ExpectVec3Eq(TovikLibrary::Step(Vec3(0.0f), Vec3(2.0f, 4.0f, -8.0f), 1.5f),
                 Vec3(3.0f, 6.0f, -12.0f));
    const Vec3 a(0.0f, 10.0f, -4.0f);
    const Vec3 b(8.0f, 20.0f, 4.0f);
    // The curve is 3t² - 2t³, which passes through 0.5 at t = 0.5, so each axis lands on its
    // midpoint.
    ExpectVec3Eq(TovikLibrary::SmoothStep(a, b, 0.5f), Vec3(4.0f, 15.0f, 0.0f));
    ExpectVec3Eq(TovikLibrary::SmoothStep(a, b, -1.0f), a);  // clamped
    ExpectVec3Eq(TovikLibrary::SmoothStep(a, b, 2.0f), b);
    // u(0.25) = 3/16 − 2/64 = 0.15625
    ExpectVec3Eq(TovikLibrary::SmoothStep(a, b, 0.25f),
                 Vec3(8.0f * 0.15625f, 10.0f + 10.0f * 0.15625f, -4.0f + 8.0f * 0.15625f));
}

TEST_F(TovikLibraryTest, AngleBetweenTwoPoints) {
    // The angle is that of the first point seen from the second, in degrees, and z is ignored: (1,
    // 1) - (0, 0) points at 45.
    EXPECT_FLOAT_EQ(TovikLibrary::AngleBetweenTwoPoints(Vec3(1.0f, 1.0f, 5.0f), Vec3(0.0f)), 45.0f);
    EXPECT_FLOAT_EQ(TovikLibrary::AngleBetweenTwoPoints(Vec3(0.0f), Vec3(1.0f, 0.0f, -3.0f)),
                    180.0f);
    // The difference is (0, -5), straight down, so results are signed and do not run from 0 to
    // 360.
    EXPECT_FLOAT_EQ(
        TovikLibrary::AngleBetweenTwoPoints(Vec3(2.0f, 0.0f, 0.0f), Vec3(2.0f, 5.0f, 0.0f)),
        -90.0f);
    EXPECT_EQ(TovikLibrary::AngleBetweenTwoPoints(Vec3(3.0f, 0.0f, 0.0f), Vec3(0.0f)), 0.0f);
}

TEST_F(TovikLibraryTest, RoundToNearestMultiple) {
    // The value is divided by the multiple, rounded, and multiplied back: 7 / 5 = 1.4 becomes 1,
    // giving 5. Exact halves go to the even neighbour, which is why 12.5 falls while 17.5 rises.
    EXPECT_EQ(TovikLibrary::RoundToNearestMultiple(7.0f, 5.0f), 5.0f);
    EXPECT_EQ(TovikLibrary::RoundToNearestMultiple(8.0f, 5.0f), 10.0f);
    EXPECT_EQ(TovikLibrary::RoundToNearestMultiple(12.5f, 5.0f), 10.0f);   // 2.5 → 2
    EXPECT_EQ(TovikLibrary::RoundToNearestMultiple(17.5f, 5.0f), 20.0f);   // 3.5 → 4
    EXPECT_EQ(TovikLibrary::RoundToNearestMultiple(-7.5f, 5.0f), -10.0f);  // −1.5 → −2
    EXPECT_EQ(TovikLibrary::RoundToNearestMultiple(0.26f, 0.5f), 0.5f);
}

TEST_F(TovikLibraryTest, IntegerHelpers) {
    // Digits are dropped without rounding, as 12345 / 100 gives 123. An exponent of zero or below
    // leaves the number unchanged.
    EXPECT_EQ(TovikLibrary::OverPow10(12345, 2), 123u);
    EXPECT_EQ(TovikLibrary::OverPow10(12345, 0), 12345u);
    EXPECT_EQ(TovikLibrary::OverPow10(12345, -3), 12345u);
    EXPECT_EQ(TovikLibrary::OverPow10(12345, 5), 0u);
    // 10^19 is the largest power of ten that fits in 64 unsigned bits, and the maximum, about 1.8
    // × 10^19, holds it once. Any higher exponent must give 0 without computing the power, which
    // would overflow.
    EXPECT_EQ(TovikLibrary::OverPow10(std::numeric_limits<std::uint64_t>::max(), 19), 1u);
    EXPECT_EQ(TovikLibrary::OverPow10(std::numeric_limits<std::uint64_t>::max(), 1000000), 0u);
    EXPECT_EQ(TovikLibrary::LongDivCeil(10, 3), 4u);
    EXPECT_EQ(TovikLibrary::LongDivCeil(9, 3), 3u);
    EXPECT_EQ(TovikLibrary::LongDivCeil(1, 5), 1u);
    // Adding the divisor before dividing is a common way to round up, but it can overflow near the
    // maximum; here the result must come back intact.
    EXPECT_EQ(TovikLibrary::LongDivCeil(std::numeric_limits<std::uint64_t>::max(), 1),
              std::numeric_limits<std::uint64_t>::max());
    // Zero is raised to 1 and other values pass through, so the result can serve as a divisor.
    EXPECT_EQ(TovikLibrary::Min01(0), 1u);
    EXPECT_EQ(TovikLibrary::Min01(7), 7u);
}

TEST_F(TovikLibraryTest, LongDivCeilDecisionsForZero) {
    EXPECT_EQ(TovikLibrary::LongDivCeil(0, 3), 0u);  // the true ceiling, no wrap-around
    // Has to come before the division by zero, because the log keeps that line until it is
    // cleared.
    EXPECT_FALSE(engine::Log::Contains("LongDivCeil"));
    EXPECT_EQ(TovikLibrary::LongDivCeil(5, 0), 0u);  // no crash, a log line
    EXPECT_TRUE(engine::Log::Contains("LongDivCeil"));
}

TEST_F(TovikLibraryTest, IsDigitsOnly) {
    EXPECT_FALSE(TovikLibrary::IsDigitsOnly("12a"));
    // No character fails the test in an empty text, so it passes; a caller about to parse a number
    // must check for emptiness separately.
    EXPECT_TRUE(TovikLibrary::IsDigitsOnly(""));
    EXPECT_TRUE(TovikLibrary::IsDigitsOnly("0123456789"));
    EXPECT_FALSE(TovikLibrary::IsDigitsOnly("-1"));
    EXPECT_FALSE(TovikLibrary::IsDigitsOnly(" 1"));
    EXPECT_FALSE(TovikLibrary::IsDigitsOnly("1.0"));
}

TEST_F(TovikLibraryTest, HexToColor) {
    // Spaces and # signs are stripped from both ends and the alpha is clamped, here from 2 to 1.
    // Each channel is divided by 256, not 255, so ff gives 0.99609375 and a full 1 is not reached.
    ExpectColorEq(TovikLibrary::HexToColor(" #ff8000 ", 2.0f),
                  Color(255.0f / 256.0f, 128.0f / 256.0f, 0.0f, 1.0f));
    ExpectColorEq(TovikLibrary::HexToColor("#FF8000", 0.5f),
                  Color(255.0f / 256.0f, 128.0f / 256.0f, 0.0f, 0.5f));
    // The two kinds of stripped character may be mixed in any order. The pairs 10, 20 and 30 are
    // hexadecimal, hence 16, 32 and 48.
    ExpectColorEq(TovikLibrary::HexToColor("## 102030 #", -1.0f),
                  Color(16.0f / 256.0f, 32.0f / 256.0f, 48.0f / 256.0f, 0.0f));
    ExpectColorEq(TovikLibrary::HexToColor("ffffff"),
                  Color(255.0f / 256.0f, 255.0f / 256.0f, 255.0f / 256.0f, 1.0f));
    // Anything but six characters: opaque black.
    ExpectColorEq(TovikLibrary::HexToColor("#ff800", 0.3f), Color(0.0f, 0.0f, 0.0f, 1.0f));
    ExpectColorEq(TovikLibrary::HexToColor("", 0.3f), Color(0.0f, 0.0f, 0.0f, 1.0f));
    ExpectColorEq(TovikLibrary::HexToColor("  ##  ", 0.3f), Color(0.0f, 0.0f, 0.0f, 1.0f));
    ExpectColorEq(TovikLibrary::HexToColor("#ff80001", 0.3f), Color(0.0f, 0.0f, 0.0f, 1.0f));
    // A wrong length is answered silently; this must be checked before the bad digits below add
    // their line.
    EXPECT_FALSE(engine::Log::Contains("HexToColor"));
    // Our decision: six characters that are not all hexadecimal digits, too, and a log line.
    ExpectColorEq(TovikLibrary::HexToColor("#zz8000", 0.3f), Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(engine::Log::Contains("HexToColor"));
}

TEST_F(TovikLibraryTest, HexToFloat) {
    // The number is divided by 256 whatever its length: 80 is 128 / 256 = 0.5, and 100 is 256 /
    // 256 = 1.
    EXPECT_EQ(TovikLibrary::HexToFloat("80"), 0.5f);
    EXPECT_EQ(TovikLibrary::HexToFloat("FF"), 255.0f / 256.0f);
    EXPECT_EQ(TovikLibrary::HexToFloat("ff"), 255.0f / 256.0f);
    EXPECT_EQ(TovikLibrary::HexToFloat("100"), 1.0f);
    EXPECT_EQ(TovikLibrary::HexToFloat("0"), 0.0f);
    EXPECT_FALSE(engine::Log::Contains("HexToFloat"));
    // Nothing is trimmed here, unlike in HexToColor, so a space or a # makes the text invalid. The
    // last entry has 17 digits, one more than 64 bits can hold.
    for (const char* bad : {"", "g1", "1 ", "#80", "12345678901234567"}) {
        // Cleared for each input, otherwise the line logged for the first one would satisfy the
        // check for the rest.
        engine::Log::Clear();
        EXPECT_EQ(TovikLibrary::HexToFloat(bad), 0.0f) << bad;
        EXPECT_TRUE(engine::Log::Contains("HexToFloat")) << bad;
    }
}

// --- Time text.

TEST_F(TovikLibraryTest, TimeToString) {
    using std::chrono::days;
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    // The text begins at the largest unit that is not zero and then names each smaller one, even
    // at zero. Unit names stay plural, as in "1 days".
    EXPECT_EQ(TovikLibrary::TimeToString(days(1) + hours(2) + minutes(3) + seconds(4)),
              "1 days, 2 hours, 3 minutes and 4 seconds");
    EXPECT_EQ(TovikLibrary::TimeToString(seconds(75)), "1 minutes and 15 seconds");
    EXPECT_EQ(TovikLibrary::TimeToString(seconds(59)), "59 seconds");
    EXPECT_EQ(TovikLibrary::TimeToString(seconds(0)), "0 seconds");
    EXPECT_EQ(TovikLibrary::TimeToString(seconds(60)), "1 minutes and 0 seconds");
    EXPECT_EQ(TovikLibrary::TimeToString(hours(1)), "1 hours, 0 minutes and 0 seconds");
    EXPECT_EQ(TovikLibrary::TimeToString(seconds(3599)), "59 minutes and 59 seconds");
    EXPECT_EQ(TovikLibrary::TimeToString(days(1)), "1 days, 0 hours, 0 minutes and 0 seconds");
    EXPECT_EQ(TovikLibrary::TimeToString(hours(23) + minutes(59) + seconds(59)),
              "23 hours, 59 minutes and 59 seconds");
    // Days are the top unit and keep counting, with no weeks or months.
    EXPECT_EQ(TovikLibrary::TimeToString(days(40) + hours(5)),
              "40 days, 5 hours, 0 minutes and 0 seconds");
    // Finer spans count whole seconds.
    EXPECT_EQ(TovikLibrary::TimeToString(std::chrono::milliseconds(75999)),
              "1 minutes and 15 seconds");
    // The engine clock's own duration type must be accepted without a cast by the caller.
    EXPECT_EQ(TovikLibrary::TimeToString(engine::Time::Clock::duration(std::chrono::seconds(5))),
              "5 seconds");
}

// Uses its own suite name because GoogleTest does not allow TEST and TEST_F to share one; nothing
// here needs the fixture's log, seed or clock.
TEST(TovikLibrary, ShortTimeTextInDaysHoursAndMinutes) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0 min"},
        {59.0, "0 min"},
        {7.0 * 60.0 + 30.0, "7 min"},
        {2.0 * 3600.0 + 300.0, "2 h 05 min"},
        {11.0 * 3600.0 + 55.0 * 60.0, "11 h 55 min"},
        {86400.0 * 40.0 + 3600.0, "40 d 1 h"},
        {-5.0, "0 min"},
    };
    // Seconds are dropped, so 450 becomes "7 min". Minutes after hours take two digits, as 7,500
    // gives "2 h 05 min"; from a day upwards the minutes disappear, and a negative span reads as
    // zero.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TovikLibrary::ShortTimeText(seconds), text);
}

}  // namespace
}  // namespace game
