// What the self-playing game is told in Zirud's fight: shoot the lit rod while Zirud is
// shielded and Zirud once it is open, and keep out of every settled rod's beam but the lit
// rod's.
#include "game/enemies/zirud_fight_hints.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace game::testing {
namespace {

using engine::Vec3;
using zirud_hints::Rod;

struct HintCase {
    const char* what;
    bool invulnerable;
    std::vector<Rod> rods;
    std::optional<Vec3> aim;
    std::vector<float> beams;
};

TEST(ZirudHints, ShootTheLitRodThenZirudAndKeepOutOfTheOtherBeams) {
    const Vec3 boss{0.0f, 11.0f, 0.0f};
    const Rod settled{{9.0f, 0.0f, 0.0f}, true, false};
    const Rod stillFlying{{0.0f, -10.0f, 0.0f}, false, false};
    const Rod lit{{-9.0f, 0.0f, 0.0f}, true, true};
    const HintCase cases[] = {
        {"releasing, nothing lit yet: nothing to shoot", true, {stillFlying}, std::nullopt, {}},
        {"shielded: the lit rod", true, {settled, lit}, lit.position, {0.0f}},
        {"open: Zirud itself", false, {settled, stillFlying}, boss, {0.0f}},
        {"no rods at all", false, {}, boss, {}},
    };
    for (const HintCase& c : cases) {
        BossFightHints hints;
        hints.beamBearings = {123.0f};  // left from the frame before
        zirud_hints::Decide({c.invulnerable, boss, c.rods}, hints);
        EXPECT_EQ(hints.aimPoint, c.aim) << c.what;
        EXPECT_EQ(hints.beamBearings, c.beams) << c.what;
    }
}

TEST(ZirudHints, BearingsAreMeasuredAboutThePlanetsCentre) {
    EXPECT_FLOAT_EQ(zirud_hints::Bearing(Vec3{0.0f, 9.0f, 0.0f}), 90.0f);
    EXPECT_FLOAT_EQ(zirud_hints::Bearing(Vec3{-9.0f, 0.0f, 2.0f}), 180.0f);
    EXPECT_FLOAT_EQ(zirud_hints::Bearing(Vec3{0.0f, -9.0f, 0.0f}), -90.0f);
}

}  // namespace
}  // namespace game::testing
