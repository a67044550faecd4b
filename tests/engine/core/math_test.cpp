/*
 * Checks the vector, quaternion and scalar helpers against values worked out by hand, with all
 * angles in degrees. Rotations are judged by where they send forward (+z) and up (+y), or by the
 * angle between two of them, and not by their components, because q and -q are the same rotation.
 * The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/core/math.hpp"

namespace {

using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Forward and up together pin a rotation down; either one alone would leave the turn about itself
// unchecked.
struct EulerCase {
    Vec3 euler;
    Vec3 forward;
    Vec3 up;
};

// The order shows in {-90, 90, -90}. Up starts as +y, the z turn takes it to +x, the x turn leaves
// it there, and the y turn takes it to -z. Forward starts as +z, is untouched by z, goes to +y by
// x, and stays there under y.
TEST(Math, EulerAppliesZThenXThenY) {
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},
        {{-90, 90, -90}, {0, 1, 0}, {0, 0, -1}},
        {{0, 90, -90}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        const auto q = engine::Euler(c.euler);
        ExpectNear(engine::Forward(q), c.forward);
        ExpectNear(engine::Up(q), c.up);
    }
}

TEST(Math, EulerAnglesRoundTrip) {
    const Vec3 cases[] = {{10, 20, 30}, {-45, 170, 5}, {80, -30, 200}, {0, 0, 0}, {300, 10, 359}};
    for (const Vec3 e : cases) {
        const auto q = engine::Euler(e);
        // The rotations are compared, not the angles, since one rotation has several triples: an x
        // of -45 can't come back as it was when results lie from 0 up to 360.
        const auto back = engine::Euler(engine::EulerAngles(q));
        // The absolute value accepts q and -q alike. A limit of 0.9999 lets the two rotations
        // differ by about 1.6 degrees.
        EXPECT_GT(std::abs(glm::dot(q, back)), 0.9999f) << e.x << "," << e.y << "," << e.z;
        const Vec3 angles = engine::EulerAngles(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(angles[i], 0.0f);
            EXPECT_LT(angles[i], 360.0f);
        }
    }
}

TEST(Math, LookRotationFacesForwardWithUpClosest) {
    const auto q = engine::LookRotation({0, 1, 0}, {0, 0, -1});
    ExpectNear(engine::Forward(q), {0, 1, 0});
    ExpectNear(engine::Up(q), {0, 0, -1});

    // The up hint is not of unit length, but it is at right angles to forward, so it comes back
    // with its direction kept and its length brought to 1: 1/√2 = 0.7071 on y and z.
    const auto tilted = engine::LookRotation({1, 0, 0}, {0, 1, 1});
    ExpectNear(engine::Forward(tilted), {1, 0, 0});
    ExpectNear(engine::Up(tilted), {0, 0.70710678f, 0.70710678f});

    // A zero forward is identity; a forward along up still faces it.
    ExpectNear(engine::Forward(engine::LookRotation({0, 0, 0})), {0, 0, 1});
    // With up parallel to forward the roll is not determined, so only forward is checked. The
    // length of 2 must not matter.
    ExpectNear(engine::Forward(engine::LookRotation({0, 2, 0}, {0, 1, 0})), {0, 1, 0});
}

TEST(Math, RotationHelpers) {
    const auto a = engine::Euler(0, 0, 0);
    const auto b = engine::Euler(0, 90, 0);
    EXPECT_NEAR(engine::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(engine::Angle(engine::Slerp(a, b, 0.5f), a), 45.0f, 1e-3f);
    EXPECT_NEAR(engine::Angle(engine::Slerp(a, b, 2.0f), b), 0.0f, 1e-2f);  // t is clamped
    EXPECT_NEAR(engine::Angle(engine::RotateTowards(a, b, 30.0f), a), 30.0f, 1e-3f);
    // A step larger than the 90 degrees left lands on the target and does not swing past it.
    EXPECT_NEAR(engine::Angle(engine::RotateTowards(a, b, 200.0f), b), 0.0f, 1e-2f);
    // The offset from the pivot is (1, 0, 0). Turned 90 degrees about z it is (0, 1, 0), and
    // adding the pivot back gives (1, 1, 0).
    ExpectNear(engine::RotateAround({2, 0, 0}, {1, 0, 0}, {0, 0, 1}, 90.0f), {1, 1, 0});
    EXPECT_NEAR(engine::Angle(Vec3{1, 0, 0}, Vec3{0, 1, 0}), 90.0f, 1e-4f);
}

TEST(Math, ScalarHelpers) {
    EXPECT_EQ(engine::RoundToInt(2.5f), 2);  // halves go to the even integer
    EXPECT_EQ(engine::RoundToInt(3.5f), 4);
    EXPECT_EQ(engine::RoundToInt(-2.5f), -2);
    EXPECT_FLOAT_EQ(engine::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    // Equal ends leave no span to divide by, and the answer is then 0.
    EXPECT_FLOAT_EQ(engine::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    // The short way round through 360: +20, not -340.
    EXPECT_FLOAT_EQ(engine::DeltaAngle(350.0f, 10.0f), 20.0f);
    // Negative input wraps up into the range, where std::fmod would keep the sign and give -1.
    EXPECT_FLOAT_EQ(engine::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(engine::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(engine::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

}  // namespace
