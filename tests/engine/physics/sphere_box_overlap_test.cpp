// The overlap test that trigger pairs of a sphere and a box use: a table of spheres near the
// box's faces, edges and corners (where a box's own extents would wrongly say they touch),
// and a seeded sweep of random poses checked against Bullet's own signed distance of the
// sphere's centre to a sharp-cornered box.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "engine/physics/box_overlap.hpp"

namespace physics_test {
namespace {

constexpr float kPi = 3.14159265f;

TEST(SphereBoxOverlap, FacesEdgesAndCornersOfAnAxisAlignedAndATurnedBox) {
    const btVector3 half(1.0f, 0.5f, 0.25f);
    struct Case {
        const char* what;
        btVector3 centre;
        float radius;
        bool overlap;
    };
    const float diagonal = std::sqrt(2.0f);
    const Case cases[] = {
        {"centre inside", btVector3(0.2f, 0.1f, 0.0f), 0.05f, true},
        {"a big sphere round the whole box", btVector3(0, 0, 0), 5.0f, true},
        {"beyond the x face, just reaching", btVector3(1.29f, 0, 0), 0.3f, true},
        {"beyond the x face, just short", btVector3(1.31f, 0, 0), 0.3f, false},
        {"beyond the z face, just reaching", btVector3(0, 0, 0.54f), 0.3f, true},
        // Off the x-y edge along the diagonal: within the radius on each axis, not in all.
        {"off an edge, reaching", btVector3(1.2f, 0.7f, 0), 0.3f, true},
        {"off an edge, the axes say yes but it is apart", btVector3(1.0f + 0.25f, 0.5f + 0.25f, 0),
         0.3f, false},
        {"off a corner, apart though each axis is within", btVector3(1.2f, 0.7f, 0.45f), 0.3f,
         false},
        {"off a corner, reaching", btVector3(1.1f, 0.6f, 0.35f), 0.3f, true},
        {"along the edge's diagonal, just reaching",
         btVector3(1.0f + 0.2f / diagonal, 0.5f + 0.2f / diagonal, 0), 0.21f, true},
    };
    for (const Case& c : cases) {
        const btTransform still(btQuaternion::getIdentity(), btVector3(0, 0, 0));
        EXPECT_EQ(engine::SphereBoxOverlap(still, half, c.centre, c.radius), c.overlap) << c.what;
        // The same pair moved and turned as a whole.
        const btTransform world(btQuaternion(btVector3(0.3f, -1, 0.6f).normalized(), 2.4f),
                                btVector3(-25, 60, 13));
        EXPECT_EQ(engine::SphereBoxOverlap(world, half, world(c.centre), c.radius), c.overlap)
            << c.what << ", moved and turned";
    }
}

TEST(SphereBoxOverlap, AgreesWithBulletsSignedDistanceOnRandomPoses) {
    std::mt19937 random(77);
    const auto uniform = [&](float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(random() % 1000000u) / 1000000.0f;
    };
    std::array<int, 2> seen{};  // apart, overlapping
    for (int i = 0; i < 3000; ++i) {
        const btVector3 half(uniform(0.05f, 1.5f), uniform(0.05f, 1.5f), uniform(0.05f, 1.5f));
        btBoxShape box(half);
        box.setMargin(0.0f);  // sharp corners, as the test above treats the box
        const btVector3 axis(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1) + 0.01f);
        const btTransform pose(btQuaternion(axis.normalized(), uniform(0, 2 * kPi)),
                               btVector3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)));
        const btVector3 centre(uniform(-2, 2), uniform(-2, 2), uniform(-2, 2));
        const float radius = uniform(0.02f, 1.5f);
        btGjkEpaSolver2::sResults results;
        const btScalar distance =
            btGjkEpaSolver2::SignedDistance(centre, 0.0f, &box, pose, results);
        // Too close to touching for two methods to be held to the same side.
        if (std::abs(distance - radius) < 1e-3f) continue;
        const bool expected = distance < radius;
        ASSERT_EQ(engine::SphereBoxOverlap(pose, half, centre, radius), expected)
            << "pose " << i << ", distance " << distance << ", radius " << radius;
        ++seen[expected ? 1 : 0];
    }
    EXPECT_GT(seen[0], 400);
    EXPECT_GT(seen[1], 400);
}

}  // namespace
}  // namespace physics_test
