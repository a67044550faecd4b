// Tails fly the ship: in from the spawn ring to the ship's own distance, the sideways
// drift, flits out of orbit and, for the phase tail, jumps about the ring.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/particle_system.hpp"
#include "game/enemies/tail_tele.hpp"
#include "tests/game/enemies/enemies_fixture.hpp"

namespace game::testing {
namespace {

class Flight : public EnemiesTest {};

TEST_F(Flight, TheOrbitDistanceComesFromTheSpawnersRange) {
    Start();
    spawner().enmDistRange = engine::Vec2{0.5f, 8.0f};
    for (int i = 0; i < 12; ++i) {
        const AssembledShip ship = Ship(kDart, kNeedle, kSpark, i, engine::Vec3{0.0f, 25.0f, 0.0f});
        EXPECT_GE(ship.tail->orbitDist, 4.0f);
        EXPECT_LE(ship.tail->orbitDist, 8.0f);
        const float drift = std::abs(ship.tail->orbitSpeed);
        EXPECT_GE(drift, 0.5f * 0.7f - 1e-6f);
        EXPECT_LE(drift, 0.5f * 1.3f + 1e-6f);
        EXPECT_NEAR(glm::length(ship.tail->movePoint - engine::Vec3{0.0f, 25.0f, 0.0f}), 0.0f, 1e-4f);
    }
}

TEST_F(Flight, AShipFliesInFromTheRingAndGoesIntoOrbitAtItsDistance) {
    Start();
    const AssembledShip ship = Ship(kDart, kNeedle, kSpark, 0, engine::Vec3{0.0f, 25.0f, 0.0f});
    TailManager& tail = *ship.tail;
    tail.flitFreq = 0.01f;  // one flit at the start, then none for a long while
    tail.orbitDist = 7.0f;
    bool reached = false;
    for (int i = 0; i < 600 && !reached; ++i) {
        Frame();
        reached = ship.cockpit->inOrbit;
    }
    ASSERT_TRUE(reached);
    // The steering point is at the distance; the ship follows it closely.
    const float d = glm::length(tail.movePoint);
    EXPECT_GE(d, 0.9f * 7.0f - 0.1f);
    EXPECT_LE(d, 1.1f * 7.0f + 0.1f);
    EXPECT_LT(glm::length(ship.cockpit->transform().Position()), 1.3f * 7.0f);
    // Facing the planet with its top toward the camera.
    const engine::Vec3 f = ship.cockpit->transform().Forward();
    EXPECT_GT(glm::dot(f, -glm::normalize(ship.cockpit->transform().Position())), 0.99f);
    EXPECT_NEAR(ship.cockpit->transform().Up().z, -1.0f, 1e-3f);
}

TEST_F(Flight, TheFirstFlitComesOnTheSecondFrameAndTakesTheShipOutOfOrbit) {
    Start();
    const AssembledShip ship = Ship(kDart, kNeedle, kSpark, 0, engine::Vec3{0.0f, 7.0f, 0.0f});
    TailManager& tail = *ship.tail;
    tail.orbitDist = 7.0f;
    Frame();
    EXPECT_TRUE(ship.cockpit->inOrbit);  // already at its distance
    EXPECT_LT(tail.flitTimer, 0.0f);
    Frame();
    EXPECT_FALSE(ship.cockpit->inOrbit);
    EXPECT_GT(tail.flitTimer, 0.0f);
    // The flit target lies about three units further out, within the plane's slab.
    EXPECT_GT(glm::length(tail.movePoint), 7.0f + 3.0f - 1.8f);
    EXPECT_LE(std::abs(tail.movePoint.z), 0.5f + 1e-6f);
}

TEST_F(Flight, ADeadCockpitIsNoLongerSteered) {
    Start();
    const AssembledShip ship = Ship(kDart, kNeedle, kSpark, 0, engine::Vec3{0.0f, 20.0f, 0.0f});
    ship.cockpit->DestroyEffect(false);
    const engine::Vec3 p = ship.tail->movePoint;
    Frame();
    EXPECT_EQ(ship.tail->movePoint, p);
}

TEST_F(Flight, ThePhaseTailChargesJumpsToItsRingAndArrivesInAFlash) {
    Start();
    const AssembledShip ship = Ship(kOrb, kNeedle, kPhase, 0, engine::Vec3{0.0f, 7.0f, 0.0f});
    auto* tele = dynamic_cast<TailTele*>(ship.tail);
    ASSERT_TRUE(tele);
    ASSERT_TRUE(tele->part1 && tele->part2);
    EXPECT_FALSE(tele->part1->IsPlaying());
    EXPECT_GE(tele->teleTimer, 0.8f / tele->teleFreq);
    EXPECT_LE(tele->teleTimer, 1.2f / tele->teleFreq);
    tele->orbitDist = 6.0f;
    tele->flitFreq = 0.01f;
    tele->teleTimer = -1.0f;  // due now
    Frame();
    EXPECT_TRUE(tele->teleOn);
    EXPECT_TRUE(tele->part1->IsPlaying());
    Frames(30);
    EXPECT_GT(tele->part1->rateOverTime, 4.0f);  // the charge grows
    EXPECT_TRUE(tele->teleOn);
    // The jump lands 1.5 s after the start; the frame it lands in moves the steering
    // point on by at most one frame's approach and drift.
    int frames = 0;
    while (tele->teleOn && frames < 120) {
        Frame();
        ++frames;
    }
    EXPECT_GT(frames, 50);
    EXPECT_FALSE(tele->teleOn);
    EXPECT_FALSE(tele->part1->IsEmitting());
    EXPECT_TRUE(tele->part2->IsPlaying());
    const engine::Vec3 at = tele->movePoint;
    EXPECT_NEAR(at.z, 0.0f, 1e-3f);
    EXPECT_GE(glm::length(at), 0.8f * 6.0f - 0.1f);
    EXPECT_LE(glm::length(at), 1.2f * 6.0f + 0.1f);
}

TEST_F(Flight, ATeleportStartedDuringAnotherDoesNothing) {
    Start();
    const AssembledShip ship = Ship(kOrb, kNeedle, kPhase, 0, engine::Vec3{0.0f, 7.0f, 0.0f});
    auto* tele = dynamic_cast<TailTele*>(ship.tail);
    tele->flitFreq = 0.01f;
    tele->teleTimer = -1.0f;
    Frame();
    ASSERT_TRUE(tele->teleOn);
    Frames(40);
    tele->teleTimer = -1.0f;  // a second one while the first charges
    Frame();
    Frames(10);
    // The first finishes on time (1.5 s after it began) and no second jump follows: the
    // steering point only glides from then on.
    Frames(50);
    EXPECT_FALSE(tele->teleOn);
    float largestStep = 0.0f;
    for (int i = 0; i < 60; ++i) {
        const engine::Vec3 before = tele->movePoint;
        Frame();
        largestStep = std::max(largestStep, glm::length(tele->movePoint - before));
        EXPECT_FALSE(tele->teleOn);
    }
    EXPECT_LT(largestStep, 0.2f);
}

}  // namespace
}  // namespace game::testing
