// The reactor's values that the level controller runs on.
#include "game/shops/reactor_upgrade_man.hpp"

#include <gtest/gtest.h>

#include "spine_fixture.hpp"

namespace game::testing {
namespace {

using Type = ReactorUpgradeMan::ReactorUpgradeTypes;

class ReactorValuesTest : public SpineTest {};

TEST_F(ReactorValuesTest, FreshGameValuesAndPrices) {
    Start();
    // MegaInt amounts are compared exactly, so the expected value is built by the same
    // multiplication: 1380 times the 0.54 share.
    EXPECT_EQ(ReactorUpgradeMan::instance->totalHealth, MegaInt(1380) * MegaInt(0.54f));
    // The argument 1 asks for one level further on, which adds 1 to the base here: 1381 * 0.54 =
    // 745.74.
    EXPECT_FLOAT_EQ(ReactorUpgradeMan::GetTotalHealth(1).ToFloat(), 1381.0f * 0.54f);
    EXPECT_FLOAT_EQ(ReactorUpgradeMan::HealthRegen(), 0.5f);
    EXPECT_FLOAT_EQ(ReactorUpgradeMan::HealthRegenPerLevel(), 5.0f);
    // The three prices lie 1 apart, so mixing up two upgrade types fails the test.
    EXPECT_EQ(ReactorUpgradeMan::UpgradeCost(Type::HealthTotal, 0), MegaInt(1380));
    EXPECT_EQ(ReactorUpgradeMan::UpgradeCost(Type::HealthRegen, 0), MegaInt(1381));
    EXPECT_EQ(ReactorUpgradeMan::UpgradeCost(Type::HealthRegenAtLevel, 0), MegaInt(1382));
}

TEST_F(ReactorValuesTest, LevelsRaiseHealthRegenerationAndPrices) {
    Start();
    data().otherData.reactorLevels = {2, 20, 15};
    // The levels are written straight into the record, so the values must be worked out again
    // before they are read.
    ReactorUpgradeMan::instance->SetValues();
    EXPECT_EQ(ReactorUpgradeMan::instance->totalHealth,
              MegaInt::PowerMult(MegaInt(1380), 1.65f, 2) * MegaInt(0.54f));
    EXPECT_FLOAT_EQ(ReactorUpgradeMan::HealthRegen(), 2.0f);
    EXPECT_FLOAT_EQ(ReactorUpgradeMan::HealthRegenPerLevel(), 45.0f);
    EXPECT_EQ(ReactorUpgradeMan::instance->healthRegenPerSecond,
              ReactorUpgradeMan::instance->totalHealth * MegaInt(2.0f / 500.0f));
    // The argument is still 0, yet the price has risen with the stored level: the exponent 80 is
    // four times 20.
    EXPECT_EQ(ReactorUpgradeMan::UpgradeCost(Type::HealthRegen, 0),
              MegaInt::PowerMult(MegaInt(1380), 1.65f, 80) + MegaInt(1));
}

}  // namespace
}  // namespace game::testing
