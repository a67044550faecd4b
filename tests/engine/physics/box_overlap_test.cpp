// The separating-axis test that trigger box pairs use: a table of poses near and across the
// touching point, each also tried the other way round and moved and turned as a whole, and a
// seeded sweep of random poses checked against clipping every edge of one box by the other.
#include "engine/physics/box_overlap.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <random>
#include <vector>

namespace physics_test {
namespace {

constexpr float kPi = 3.14159265f;

btQuaternion Turn(btVector3 axis, float degrees) {
    return btQuaternion(axis.normalized(), degrees * kPi / 180.0f);
}

// Turns a box so that its corner (+x, +y, +z) points along `direction`.
btQuaternion CornerTowards(btVector3 direction) {
    return shortestArcQuat(btVector3(1, 1, 1).normalized(), direction.normalized());
}

const btQuaternion kNoTurn = btQuaternion::getIdentity();
const btVector3 kX(1, 0, 0);
const btVector3 kY(0, 1, 0);
const btVector3 kZ(0, 0, 1);

struct BoxPose {
    btVector3 half;
    btVector3 position;
    btQuaternion rotation;

    btTransform Transform() const { return btTransform(rotation, position); }
};

struct OverlapCase {
    const char* name;
    BoxPose a;
    BoxPose b;
    bool overlap;
    // Exactly touching: rounding in a moved copy could tip it either way.
    bool touchingExactly = false;

    friend void PrintTo(const OverlapCase& c, std::ostream* os) {
        *os << c.name << (c.overlap ? " overlap" : " apart");
    }
};

// Two unit cubes (half extents 0.5) unless a case says otherwise.
const btVector3 kUnit(0.5f, 0.5f, 0.5f);

std::vector<OverlapCase> Cases() {
    // A cube turned 45 degrees about z has an edge along z standing out to x = 0.7071; one
    // turned about y has an edge along y there. Placed side by side along x at d, every face
    // axis of either box still overlaps up to d = 1.914, but the two edges cross (and so the
    // boxes touch) only up to d = 1.4142: only the cross axis of the two edges sees the gap.
    const btQuaternion ridgeZ = Turn(kZ, 45);
    const btQuaternion ridgeY = Turn(kY, 45);
    return {
        {"AxisAlignedOverlap",
         {kUnit, {0, 0, 0}, kNoTurn},
         {kUnit, {0.8f, 0.3f, -0.2f}, kNoTurn},
         true},
        {"OneInsideTheOther",
         {btVector3(3, 3, 3), {0, 0, 0}, kNoTurn},
         {btVector3(0.1f, 0.1f, 0.1f), {1, -1, 2}, Turn(kX, 30)},
         true},
        {"TouchingFaces", {kUnit, {0, 0, 0}, kNoTurn}, {kUnit, {1, 0, 0}, kNoTurn}, true, true},
        {"TouchingEdges", {kUnit, {0, 0, 0}, kNoTurn}, {kUnit, {1, 1, 0}, kNoTurn}, true, true},
        {"ApartAlongX", {kUnit, {0, 0, 0}, kNoTurn}, {kUnit, {1.01f, 0, 0}, kNoTurn}, false},
        {"ApartAlongY", {kUnit, {0, 0, 0}, kNoTurn}, {kUnit, {0.2f, -1.01f, 0.3f}, kNoTurn}, false},
        {"ApartAlongZ", {kUnit, {0, 0, 0}, kNoTurn}, {kUnit, {0, 0.4f, 1.01f}, kNoTurn}, false},
        // B's own face is what separates: B is a slab turned 30 degrees about z.
        {"ApartAlongTheTurnedBoxsFace",
         {kUnit, {0, 0, 0}, kNoTurn},
         {btVector3(0.05f, 2, 2), btVector3(0.8660254f, 0.5f, 0) * 0.78f, Turn(kZ, 30)},
         false},
        {"TouchingTheTurnedBoxsFace",
         {kUnit, {0, 0, 0}, kNoTurn},
         {btVector3(0.05f, 2, 2), btVector3(0.8660254f, 0.5f, 0) * 0.7f, Turn(kZ, 30)},
         true},
        // A corner of B pointing straight at A's face reaches 0.866 from B's centre.
        {"CornerPokesIn",
         {kUnit, {0, 0, 0}, kNoTurn},
         {kUnit, {1.3f, 0, 0}, CornerTowards(btVector3(-1, 0, 0))},
         true},
        {"CornerJustShort",
         {kUnit, {0, 0, 0}, kNoTurn},
         {kUnit, {1.4f, 0, 0}, CornerTowards(btVector3(-1, 0, 0))},
         false},
        {"EdgeOfADiamondPokesIn",
         {kUnit, {0, 0, 0}, kNoTurn},
         {kUnit, {1.18f, 0, 0}, ridgeZ},
         true},
        {"EdgeOfADiamondJustShort",
         {kUnit, {0, 0, 0}, kNoTurn},
         {kUnit, {1.23f, 0, 0}, ridgeZ},
         false},
        {"CrossedEdgesTouch", {kUnit, {0, 0, 0}, ridgeZ}, {kUnit, {1.38f, 0, 0}, ridgeY}, true},
        {"CrossedEdgesApartOnlyAlongTheirCross",
         {kUnit, {0, 0, 0}, ridgeZ},
         {kUnit, {1.46f, 0, 0}, ridgeY},
         false},
        // A thin hull and a bullet-sized cube.
        {"BulletGrazesAThinHull",
         {btVector3(0.02f, 1, 1), {0, 0, 0}, kNoTurn},
         {btVector3(0.1f, 0.1f, 0.1f), {0.11f, 0.95f, 0}, kNoTurn},
         true},
        {"BulletBesideAThinHull",
         {btVector3(0.02f, 1, 1), {0, 0, 0}, kNoTurn},
         {btVector3(0.1f, 0.1f, 0.1f), {0.13f, 0, 0}, kNoTurn},
         false},
        // A long beam turned a quarter about z lies along y, no longer along x.
        {"TurnedBeamReachesUp",
         {btVector3(3, 0.1f, 0.1f), {0, 0, 0}, Turn(kZ, 90)},
         {btVector3(0.1f, 0.1f, 0.1f), {0, 2.9f, 0}, kNoTurn},
         true},
        {"TurnedBeamNoLongerReachesAside",
         {btVector3(3, 0.1f, 0.1f), {0, 0, 0}, Turn(kZ, 90)},
         {btVector3(0.1f, 0.1f, 0.1f), {2.9f, 0, 0}, kNoTurn},
         false},
        // Far from the origin, both turned, unequal sizes.
        {"OffsetAndTurnedOverlap",
         {btVector3(2, 0.5f, 1), {40, -12, 7}, Turn(btVector3(1, 2, 3), 25)},
         {btVector3(0.3f, 0.3f, 0.3f), {41.5f, -11.6f, 7.2f}, Turn(btVector3(-2, 1, 0), 70)},
         true},
        {"OffsetAndTurnedApart",
         {btVector3(2, 0.5f, 1), {40, -12, 7}, Turn(btVector3(1, 2, 3), 25)},
         {btVector3(0.3f, 0.3f, 0.3f), {40, -10.5f, 7}, Turn(btVector3(-2, 1, 0), 70)},
         false},
    };
}

class BoxOverlapTable : public testing::TestWithParam<OverlapCase> {};

TEST_P(BoxOverlapTable, MatchesTheCaseInEitherOrderAnywhere) {
    const OverlapCase& c = GetParam();
    const btTransform a = c.a.Transform();
    const btTransform b = c.b.Transform();
    EXPECT_EQ(engine::BoxesOverlap(a, c.a.half, b, c.b.half), c.overlap);
    EXPECT_EQ(engine::BoxesOverlap(b, c.b.half, a, c.a.half), c.overlap) << "swapped";
    if (c.touchingExactly) return;
    // Moving and turning both boxes together changes nothing.
    const btTransform world(Turn(btVector3(0.3f, -1, 0.6f), 137), btVector3(-25, 60, 13));
    EXPECT_EQ(engine::BoxesOverlap(world * a, c.a.half, world * b, c.b.half), c.overlap)
        << "moved and turned together";
}

INSTANTIATE_TEST_SUITE_P(Poses, BoxOverlapTable, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<OverlapCase>& info) {
                             return info.param.name;
                         });

// Whether the segment from p to q meets the box of half extents `half` at `pose`.
bool SegmentMeetsBox(const btVector3& p, const btVector3& q, const btTransform& pose,
                     const btVector3& half) {
    const btTransform toBox = pose.inverse();
    const btVector3 from = toBox(p);
    const btVector3 delta = toBox(q) - from;
    btScalar enter = 0.0f;
    btScalar leave = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(delta[i]) < 1e-9f) {
            if (std::abs(from[i]) > half[i]) return false;
            continue;
        }
        btScalar t0 = (-half[i] - from[i]) / delta[i];
        btScalar t1 = (half[i] - from[i]) / delta[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

// Two solid boxes meet exactly when an edge of one meets the other: every corner of their
// common part lies on an edge of one of them.
bool SomeEdgeMeetsTheOther(const btTransform& a, const btVector3& halfA, const btTransform& b,
                           const btVector3& halfB) {
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            btVector3 p(0, 0, 0);
            p[u] = (corner & 1) ? halfA[u] : -halfA[u];
            p[v] = (corner & 2) ? halfA[v] : -halfA[v];
            btVector3 q = p;
            p[axis] = -halfA[axis];
            q[axis] = halfA[axis];
            if (SegmentMeetsBox(a(p), a(q), b, halfB)) return true;
        }
    }
    return false;
}

TEST(BoxOverlapSweep, AgreesWithClippingEdgesOnRandomPoses) {
    std::mt19937 random(2024);
    const auto uniform = [&](float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(random() % 1000000u) / 1000000.0f;
    };
    const auto pose = [&] {
        const btVector3 axis(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1) + 0.01f);
        return btTransform(btQuaternion(axis.normalized(), uniform(0, 2 * kPi)),
                           btVector3(uniform(-2, 2), uniform(-2, 2), uniform(-2, 2)));
    };
    const auto half = [&] {
        return btVector3(uniform(0.05f, 1.5f), uniform(0.05f, 1.5f), uniform(0.05f, 1.5f));
    };
    std::array<int, 2> seen{};  // apart, overlapping
    for (int i = 0; i < 4000; ++i) {
        const btTransform a = pose();
        const btTransform b = pose();
        const btVector3 halfA = half();
        const btVector3 halfB = half();
        const bool expected =
            SomeEdgeMeetsTheOther(a, halfA, b, halfB) || SomeEdgeMeetsTheOther(b, halfB, a, halfA);
        ASSERT_EQ(engine::BoxesOverlap(a, halfA, b, halfB), expected) << "pose " << i;
        ++seen[expected ? 1 : 0];
    }
    // The sweep is only worth something if it has plenty of both answers.
    EXPECT_GT(seen[0], 500);
    EXPECT_GT(seen[1], 500);
}

}  // namespace
}  // namespace physics_test
