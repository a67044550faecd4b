// Steering the fleet around beams: the geometry of a ring turn that would carry a ship into
// a beam, and the autopilot holding and choosing targets it can reach without crossing.
#include "game/fleet/beam_avoidance.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/fleet/control_man.hpp"
#include "tests/game/fleet/fleet_fixture.hpp"

namespace game::testing {
namespace {

using engine::Vec3;

// One row of the ring-turn table. Ships and beams are bearings in degrees, the lookahead is how
// many degrees of turn are searched for a beam, and the allowed turn is either the wanted one or 0
// to hold.
struct TurnCase {
    const char* what;
    std::vector<float> ships, beams;
    // The sign is the way round: +1 raises the bearings (anticlockwise), -1 lowers them.
    float wanted, lookahead;
    float allowed;
};

// A beam blocks from 16° before its bearing. With the ship at 90° and 30° of lookahead the turn
// reaches 120°: a beam at 150° starts at 134° and is clear, one at 130° starts at 114° and holds
// the ring. Across the wrap, -165° counts as 195°, so its edge at 179° lies within the 200°
// reached from 170°.
TEST(BeamAvoidance, ARingTurnThatWouldCarryAShipIntoABeamHolds) {
    constexpr float band = 16.0f;
    const TurnCase cases[] = {
        {"no beams", {90}, {}, 1, 30, 1},
        {"beam far ahead", {90}, {150}, 1, 30, 1},
        {"beam within the lookahead ahead", {90}, {130}, 1, 30, 0},
        {"the same beam behind the turn", {90}, {130}, -1, 30, -1},
        {"beam ahead the other way", {90}, {55}, -1, 30, 0},
        {"across the wrap at 180", {170}, {-165}, 1, 30, 0},
        {"across the wrap, turning away", {170}, {-165}, -1, 30, -1},
        {"a ship already in the beam may leave it", {90}, {95}, 1, 30, 1},
        {"any ship of the ring counts", {90, -90}, {-60}, 1, 20, 0},
        {"an opposite ship clear of it", {90, -90}, {-60}, -1, 20, -1},
        {"no turn wanted", {90}, {100}, 0, 30, 0},
    };
    for (const TurnCase& c : cases)
        EXPECT_EQ(beam_avoidance::AllowedTurn(c.ships, c.beams, c.wanted, c.lookahead, band),
                  c.allowed)
            << c.what;
}

// The turn is signed and may exceed half a circle, so the shorter way round must not be
// substituted. The beam at 100° covers 84° to 116°: going up, 80° stops short and 90° enters;
// going down, the far edge lies at -244°, between -240° and -250°.
TEST(BeamAvoidance, ALongTurnCrossesEveryBeamOnItsWay) {
    const std::vector<float> ships{0.0f};
    const std::vector<float> beams{100.0f};
    EXPECT_FALSE(beam_avoidance::TurnCrossesBeam(ships, beams, 80.0f, 16.0f));
    EXPECT_TRUE(beam_avoidance::TurnCrossesBeam(ships, beams, 90.0f, 16.0f));
    EXPECT_FALSE(beam_avoidance::TurnCrossesBeam(ships, beams, -240.0f, 16.0f));
    EXPECT_TRUE(beam_avoidance::TurnCrossesBeam(ships, beams, -250.0f, 16.0f));
}

float Bearing(Vec3 p) {
    return std::atan2(p.y, p.x) * engine::kRad2Deg;
}
// The inverse of Bearing for points on the z = 0 plane.
Vec3 At(float bearing, float r) {
    return Vec3{std::cos(bearing * engine::kDeg2Rad), std::sin(bearing * engine::kDeg2Rad), 0.0f} *
           r;
}

using BeamSteering = FleetTest;

struct TargetCase {
    const char* what;
    std::vector<float> beams;
    int expected;  // which stand-in the autopilot aims at
};

// From 90° the nearer enemy at 40° lies behind the beam at 65°, whose band starts at 81°, while
// the way up to 150° is open. A second beam at 120° starts at 104° and shuts that way too, so the
// nearer is kept.
TEST_F(BeamSteering, TheAutopilotPicksATargetItCanReachWithoutCrossing) {
    // Ship 0 sits at 90°; one enemy 50° clockwise, one 60° the other way.
    const TargetCase cases[] = {{"no beams: the nearer", {}, 0},
                                {"a beam before the nearer: the other", {65.0f}, 1},
                                {"beams both ways: the nearer, holding", {65.0f, 120.0f}, 0}};
    for (const TargetCase& c : cases) {
        Start();
        EnterLevel();
        engine::GameObject* enemies[] = {&EnemyStandIn(At(40.0f, 6.0f)),
                                         &EnemyStandIn(At(150.0f, 6.0f))};
        Frame();
        controls().autoFire = true;
        controls().beamBearings = c.beams;
        controls().FindTarget();
        ASSERT_TRUE(controls().currentTarget) << c.what;
        EXPECT_EQ(&controls().currentTarget->gameObject(), enemies[c.expected]) << c.what;
    }
}

// The way down from 90° to 20° meets the beam's band at 76°, and the ring has to stop above that.
TEST_F(BeamSteering, TheRingHoldsShortOfABeamBetweenItAndItsTarget) {
    Start();
    EnterLevel();
    EnemyStandIn(At(20.0f, 6.0f));
    Frame();
    controls().autoFire = true;
    controls().beamBearings = {60.0f};
    Frames(180);
    // Held short of the beam's band, never across it.
    EXPECT_GT(Bearing(ship(0).transform().Position()), 60.0f + 16.0f);
    // Exactly zero: the ring rests at the edge instead of swinging back and forth.
    EXPECT_FLOAT_EQ(controls().direction, 0.0f);
    // The beam moves on: the way is clear and the ring turns onto its target.
    controls().beamBearings = {170.0f};
    Frames(180);
    EXPECT_NEAR(Bearing(ship(0).transform().Position()), 20.0f, 8.0f);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Same beam and goal bearing as the test before, but the goal is an aim point and not an enemy.
// Holding above 76° would fail here: the ring must end within 8° of the point.
TEST_F(BeamSteering, AnAimPointNoGunReachesWithoutACrossingIsWorthTheCrossing) {
    Start();
    EnterLevel();
    Frame();
    controls().autoFire = true;
    controls().beamBearings = {60.0f};
    controls().aimPoint = At(20.0f, 9.0f);
    Frames(180);
    EXPECT_NEAR(Bearing(ship(0).transform().Position()), 20.0f, 8.0f);
}

}  // namespace
}  // namespace game::testing
