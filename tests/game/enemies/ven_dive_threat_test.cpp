// Which diving drone a player shoots first: the one to reach the planet soonest.
#include "game/enemies/ven_dive_threat.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace game::ven_dive_threat {
namespace {

using engine::Vec3;

// Runs a table of drone lists through SoonestImpact and checks the position it picks, or nullopt
// when nothing threatens. The rows set distance against dive rate, then cover an empty list, a
// rate of zero and a drone inside the planet's 1.9 radius, which wins at 1.5 out.
TEST(VenDiveThreat, TheDroneToReachThePlanetFirstIsShotFirst) {
    struct Case {
        const char* name;
        std::vector<DivingDrone> drones;
        std::optional<Vec3> aim;
    };
    const Case cases[] = {
        {"no drone dives", {}, std::nullopt},
        {"a lone drone", {{Vec3{0, 6, 0}, 0.3f}}, Vec3{0, 6, 0}},
        {"the nearer of two alike", {{Vec3{0, 8, 0}, 0.3f}, {Vec3{5, 0, 0}, 0.3f}}, Vec3{5, 0, 0}},
        {"the faster of two as far",
         {{Vec3{0, 6, 0}, 0.2f}, {Vec3{-6, 0, 0}, 0.35f}},
         Vec3{-6, 0, 0}},
        // ln(9 / 1.9) / 0.6 = 2.6 s against ln(5 / 1.9) / 0.2 = 4.8 s.
        {"a far fast one before a near slow one",
         {{Vec3{0, 5, 0}, 0.2f}, {Vec3{0, -9, 0}, 0.6f}},
         Vec3{0, -9, 0}},
        {"one already at the planet",
         {{Vec3{0, 3, 0}, 0.5f}, {Vec3{1.5f, 0, 0}, 0.1f}},
         Vec3{1.5f, 0, 0}},
        {"a drone that does not move is no threat", {{Vec3{0, 3, 0}, 0.0f}}, std::nullopt},
    };
    // Exact equality holds because the result must be a drone's own position, and nullopt equals
    // only nullopt.
    for (const Case& c : cases) EXPECT_EQ(SoonestImpact(c.drones), c.aim) << c.name;
}

}  // namespace
}  // namespace game::ven_dive_threat
