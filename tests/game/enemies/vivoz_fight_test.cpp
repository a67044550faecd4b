// What the self-playing game shoots in Vivoz's fight: of the orbs and the orb bullets about to
// reach the fleet, the one nearest a gun's line, and nothing of its own once the shield is down.
#include "game/enemies/vivoz_fight.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::Vec3;

// Feeds hand-placed orbs, orb bullets and gun directions to vivoz_fight::AimPoint and checks the
// point it returns. A row flows through GetParam into one parameterised test, and its name becomes
// the test's name. Distances are measured from the planet at the origin, and nearness to a gun is
// an angle, not a length.
struct FightCase {
    const char* name;
    bool shielded;
    std::vector<Vec3> orbs;
    std::vector<Vec3> shots;
    std::vector<Vec3> guns;
    // Empty when there is nothing to aim at: the shield is down, no target exists or there is no
    // gun.
    std::optional<Vec3> aim;
};

class VivozFightHints : public ::testing::TestWithParam<FightCase> {};

TEST_P(VivozFightHints, AimsWhereAPlayerWould) {
    const FightCase& c = GetParam();
    const std::optional<Vec3> aim = vivoz_fight::AimPoint({c.shielded, c.orbs, c.shots, c.guns});
    // This stops the test on a mismatch, so c.aim is not dereferenced below when it is empty.
    ASSERT_EQ(aim.has_value(), c.aim.has_value());
    if (aim) {
        EXPECT_FLOAT_EQ(aim->x, c.aim->x);
        EXPECT_FLOAT_EQ(aim->y, c.aim->y);
    }
}

// Guns are directions from the planet. The orb at (5.6, 5.6) is 45 degrees from both of these,
// while the other two in its row are 90 degrees from the closer gun.
const Vec3 kUpGun{0.0f, 1.0f, 0.0f};
const Vec3 kRightGun{1.0f, 0.0f, 0.0f};

// Bullets that count here lie about 3 to 4 from the planet; those at 2 and at 6 are passed over
// even when exactly on the gun's line.
INSTANTIATE_TEST_SUITE_P(
    Cases, VivozFightHints,
    ::testing::Values(
        FightCase{"ShieldDownLeavesTheBossToTheAutopilot",
                  false,
                  {{0, 8, 0}},
                  {{0, 3, 0}},
                  {kUpGun},
                  std::nullopt},
        FightCase{"ApproachingWithNothingToShoot", true, {}, {}, {kUpGun}, std::nullopt},
        FightCase{"TheOrbClosestToAGunsLine",
                  true,
                  {{-8, 0, 0}, {5.6f, 5.6f, 0}, {0, -8, 0}},
                  {},
                  {kUpGun, kRightGun},
                  Vec3{5.6f, 5.6f, 0}},
        FightCase{"ALandingBulletNearerAGunThanAnyOrb",
                  true,
                  {{-8, 0, 0}},
                  {{0.4f, 3, 0}},
                  {kUpGun},
                  Vec3{0.4f, 3, 0}},
        FightCase{"AnOrbNearerAGunThanTheLandingBullet",
                  true,
                  {{0, 8, 0}},
                  {{-3, -2, 0}},
                  {kUpGun},
                  Vec3{0, 8, 0}},
        FightCase{"OfSeveralLandingBulletsTheOneNearestAGun",
                  true,
                  {{0, -8, 0}},
                  {{3, 0.5f, 0}, {0.3f, 4, 0}, {-3, 1, 0}},
                  {kUpGun},
                  Vec3{0.3f, 4, 0}},
        FightCase{"ABulletInsideTheRingIsPastTheGuns",
                  true,
                  {{8, 0, 0}},
                  {{0, 2, 0}},
                  {kUpGun},
                  Vec3{8, 0, 0}},
        FightCase{"ABulletStillFarOutWaitsForTheOrbs",
                  true,
                  {{8, 0, 0}},
                  {{0, 6, 0}},
                  {kUpGun},
                  Vec3{8, 0, 0}},
        FightCase{
            "WithoutAGunNothingIsWithinReach", true, {{0, 8, 0}}, {{0, 3, 0}}, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
