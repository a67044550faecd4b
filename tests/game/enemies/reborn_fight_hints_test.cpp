// What the self-playing game shoots in Vivoz Reborn's fights, and which beams it avoids.
#include "game/enemies/reborn_fight_hints.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::Vec3;

// Each view lists, in order: whether the boss is shielded, its orbs, the orb bullets, the diving
// drones, one list left empty here, and the directions of the guns. Targets sit at equal distances
// or in awkward list order, so that a pick of the first entry fails.
TEST(RebornFightHints, DivingDronesFirstThenTheShieldingRingThenTheBossItself) {
    const Vec3 gunUp{0.0f, 1.0f, 0.0f}, gunRight{1.0f, 0.0f, 0.0f};
    const Vec3 orbUp{0.0f, 8.0f, 0.0f}, orbDown{0.0f, -8.0f, 0.0f};
    // Dives cover a share of the distance a second: the slow near one lands after the
    // fast far one.
    const Vec3 nearDrone{0.0f, -3.0f, 0.0f}, farDrone{6.0f, 0.0f, 0.0f};
    // Taken from the origin, fastFar covers 0.8 of 6 units, 4.8, in its first second, and slowNear
    // only 0.15. slowFar and fastNear share the rate 0.3 despite their names, so only their
    // distances, 6 and 3, tell them apart.
    const ven_dive_threat::DivingDrone slowNear{nearDrone, 0.05f}, fastFar{farDrone, 0.8f},
        slowFar{farDrone, 0.3f}, fastNear{nearDrone, 0.3f};
    // Both shots lie on the line of gunRight, so only their distance, 4 against 7, decides whether
    // a shot is worth more than the orb.
    const Vec3 landingShot{4.0f, 0.0f, 0.0f}, farShot{7.0f, 0.0f, 0.0f};
    struct Case {
        std::string what;
        RebornFightView view;
        std::optional<Vec3> aim;
    };
    const Case cases[] = {
        {"shielded: the orb the guns reach soonest",
         {true, {orbDown, orbUp}, {}, {}, {}, {gunUp}},
         orbUp},
        {"shielded: an orb bullet about to land, the guns on it",
         {true, {orbUp}, {farShot, landingShot}, {}, {}, {gunRight}},
         landingShot},
        {"shielded, an orb bullet in line but far out: the orb",
         {true, {orbUp}, {farShot}, {}, {}, {gunRight}},
         orbUp},
        {"diving drones before the ring, the one landing first",
         {true, {orbUp}, {landingShot}, {slowFar, fastNear}, {}, {gunUp}},
         nearDrone},
        {"a fast dive from far out before a slow one close in",
         {true, {}, {}, {slowNear, fastFar}, {}, {gunUp}},
         farDrone},
        {"a diving drone while vulnerable", {false, {}, {}, {slowFar}, {}, {gunUp}}, farDrone},
        {"vulnerable: the autopilot's own pick, the boss",
         {false, {}, {}, {}, {}, {gunUp}},
         std::nullopt},
        {"shielded, drones still circling: nothing can be shot",
         {true, {}, {}, {}, {}, {gunUp}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        BossFightHints hints;
        hints.aimPoint = Vec3{99.0f};  // whatever the last frame said is replaced
        RebornFightHints(c.view, hints);
        // This stops the test before an empty aim point is dereferenced below.
        ASSERT_EQ(hints.aimPoint.has_value(), c.aim.has_value()) << c.what;
        if (c.aim) {
            EXPECT_FLOAT_EQ(hints.aimPoint->x, c.aim->x) << c.what;
            EXPECT_FLOAT_EQ(hints.aimPoint->y, c.aim->y) << c.what;
        }
    }
}

TEST(RebornFightHints, EveryRodHandsOnTheBearingOfItsBeam) {
    RebornFightView view;
    view.rods = {Vec3{9.0f, 0.0f, 0.0f}, Vec3{0.0f, 9.0f, 0.0f}, Vec3{-9.0f, -9.0f, 0.0f}};
    view.divingDrones = {{Vec3{0.0f, 5.0f, 0.0f}, 0.3f}};
    BossFightHints hints;
    // A bearing left from the last frame: if the new ones were appended, the size would be 4.
    hints.beamBearings = {12.0f};
    RebornFightHints(view, hints);
    ASSERT_EQ(hints.beamBearings.size(), 3u);
    EXPECT_FLOAT_EQ(hints.beamBearings[0], 0.0f);
    EXPECT_FLOAT_EQ(hints.beamBearings[1], 90.0f);
    // The angle runs from the x axis in degrees and stays signed: (-9, -9) gives -135, and 225
    // would fail.
    EXPECT_FLOAT_EQ(hints.beamBearings[2], -135.0f);
    EXPECT_TRUE(hints.aimPoint.has_value()) << "the beams do not keep it from shooting";
}

}  // namespace
}  // namespace game::testing
