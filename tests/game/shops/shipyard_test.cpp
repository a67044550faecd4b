// The shipyard: its two ladders on one price ladder, a fresh yard, a yard loaded from a
// save, the purchase that wants strictly more money, and the end of the repair ladder.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/progression/achi_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"

namespace game::testing {
namespace {

// Both ladders share the prices 5100 × 1210^k: fleet step n takes k = 2n and repair step n takes k
// = 2n + 1. Fleet step 0 costs 5100, repair step 0 costs 6171000, and fleet step 1 comes next.
TEST(ShipyardPrices, TheTwoLaddersInterleave) {
    struct PriceCase {
        bool count;
        int step;
        double expected;
    };
    const PriceCase cases[] = {{true, 0, 5100.0},
                               {false, 0, 6171000.0},
                               {true, 1, 5100.0 * 1210.0 * 1210.0},
                               {false, 1, 5100.0 * std::pow(1210.0, 3)},
                               {true, 6, 5100.0 * std::pow(1210.0, 12)}};
    for (const PriceCase& c : cases) {
        const MegaInt price = ShipyardUpgradeMan::CostOf(c.count, c.step);
        // Fleet step 6 costs about 5e40, more than a float can hold, so mantissa and power are
        // compared through their logarithms.
        EXPECT_NEAR(std::log10(static_cast<double>(price.val)) + price.power,
                    std::log10(c.expected), 1e-5)
            << (c.count ? "count " : "repair ") << c.step;
    }
}

class Shipyard : public MenuTest {
protected:
    ShipyardUpgradeMan& yard() const { return *ShipyardUpgradeMan::instance; }
    // The look of step `lv`: 'L' locked, 'A' available, 'B' bought.
    char Look(bool count, int lv) const {
        // The flag picks the ladder, true for the fleet and false for repairs, as it does in
        // CostOf and NextStep.
        const auto& steps = count ? yard().upgradesCount : yard().upgradesRepair;
        const engine::CanvasGroup& g = *steps[static_cast<std::size_t>(lv)];
        const bool locked = g.gameObject().FindChild("Locked")->ActiveSelf();
        const bool bought = g.gameObject().FindChild("Bought")->ActiveSelf();
        // Every look that is read also checks the button behind it: only an available step may be
        // clicked and shown at full alpha. A call to Looks() therefore tests each step of its
        // ladder.
        EXPECT_EQ(g.Interactable(), !locked && !bought);
        EXPECT_FLOAT_EQ(g.Alpha(), locked || bought ? 0.5f : 1.0f);
        return locked ? 'L' : bought ? 'B' : 'A';
    }
    // One letter for each step, from the first to the last: "BBALLLL" means two bought, the third
    // on sale and four locked.
    std::string Looks(bool count) const {
        std::string s;
        const int n =
            static_cast<int>((count ? yard().upgradesCount : yard().upgradesRepair).size());
        for (int i = 0; i < n; ++i) s += Look(count, i);
        return s;
    }
    std::size_t Ships() const { return ShipMan::instance->fleet.size(); }
};

// The satellite has four parts for the seven fleet steps: every step shows at least the
// core, the parts never shrink, and the whole ladder shows them all (a part index past the
// last would hide the satellite).
TEST(ShipyardSatellite, ItsPartsFollowTheWholeFleetLadder) {
    const int expected[] = {0, 1, 1, 2, 2, 3, 3, 3};
    // One entry for each level from 0 to the top, so seven steps need eight entries. A longer
    // ladder stops the build here instead of letting the loop read past the array.
    static_assert(std::size(expected) == ShipyardUpgradeMan::kCountSteps + 1);
    for (int level = 0; level <= ShipyardUpgradeMan::kCountSteps; ++level)
        EXPECT_EQ(ShipyardUpgradeMan::SatelliteModelAt(level), expected[level]) << level;
    // Levels outside the ladder are clamped at both ends: 100 gives the last part, 3, and -1 gives
    // the core, 0.
    EXPECT_EQ(ShipyardUpgradeMan::SatelliteModelAt(100), 3) << "past the ladder";
    EXPECT_EQ(ShipyardUpgradeMan::SatelliteModelAt(-1), 0);
}

TEST_F(Shipyard, AFreshGameHasOneShipAndOnlyTheFirstStepsOnSale) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Ships(), 1u);
    // The repair time is static, so Start() must set it anew for each game. Levels 0 to 3 give
    // 5.2, 4.5, 3.9 and 3.5 seconds.
    EXPECT_FLOAT_EQ(ShipyardUpgradeMan::repairTime, 5.2f);
    EXPECT_EQ(Looks(true), "ALLLLLL");
    EXPECT_EQ(Looks(false), "ALL");
    EXPECT_EQ(yard().buyText->text, "Select Upgrade");
}

TEST_F(Shipyard, ALoadedYardRestoresItsFleetItsRepairTimeAndItsLooks) {
    WriteSave([](SaveData& s) {
        s.otherData.fleetUpgrades = 2;
        s.otherData.repairUpgrades = 1;
    });
    ASSERT_TRUE(Start());
    // The fleet is the first ship and one more for each fleet upgrade: 1 + 2 = 3.
    EXPECT_EQ(Ships(), 3u);
    EXPECT_FLOAT_EQ(ShipyardUpgradeMan::repairTime, 4.5f);
    EXPECT_EQ(Looks(true), "BBALLLL");
    EXPECT_EQ(Looks(false), "BAL");
}

TEST_F(Shipyard, AStepWantsMoreMoneyThanItsPriceAndUnlocksTheNext) {
    ASSERT_TRUE(Start());
    LevelMan::instance->SetMoney(MegaInt(5100));
    yard().NewSelectionCount(0);
    EXPECT_EQ(yard().buyText->text, MegaInt(5100).ToString() + " credits");
    yard().AttemptBuy();
    EXPECT_EQ(LastSound(), "upgrade_fail");
    EXPECT_EQ(Ships(), 1u);
    LevelMan::instance->SetMoney(MegaInt(5101));
    // Step 0 is still selected after the refusal, so the same press succeeds once the money is
    // 5101.
    yard().AttemptBuy();
    EXPECT_EQ(LastSound(), "upgrade_success");
    Frames(1);
    EXPECT_EQ(Ships(), 2u);
    EXPECT_EQ(ShipyardUpgradeMan::CountUpgrades(), 1);
    EXPECT_EQ(Looks(true), "BALLLLL");
    // A sold step clears the selection, unlike the ship menu, where an upgrade below its top stays
    // selected.
    EXPECT_EQ(yard().buyText->text, "Select Upgrade");
    // A step not next on its ladder is not sold, even with the money.
    LevelMan::instance->SetMoney(MegaInt(1.0f, 40));
    // Step 3 costs about 1.6e22, far less than the 1e40 at hand, and the next step on the ladder
    // is 1. Only the order can refuse this purchase.
    yard().NewSelectionCount(3);
    yard().AttemptBuy();
    EXPECT_EQ(ShipyardUpgradeMan::CountUpgrades(), 1);
}

TEST_F(Shipyard, TheLastRepairStepGivesThreeAndAHalfSecondsAndEndsTheLadder) {
    WriteSave([](SaveData& s) { s.otherData.repairUpgrades = 2; });
    ASSERT_TRUE(Start());
    EXPECT_FLOAT_EQ(ShipyardUpgradeMan::repairTime, 3.9f);
    std::vector<int> granted;
    // Subscribed after the load and before the purchase, so the list holds only what is granted
    // from here on.
    AchiMan::achievementUnlocked.Subscribe([&granted](int a) { granted.push_back(a); });
    LevelMan::instance->SetMoney(MegaInt(1.0f, 30));
    yard().NewSelectionRepair(2);
    yard().AttemptBuy();
    EXPECT_FLOAT_EQ(ShipyardUpgradeMan::repairTime, 3.5f);
    // Comparing the whole list also shows that the achievement is granted once and that no other
    // comes with it.
    EXPECT_EQ(granted, std::vector<int>{27}) << "A Veritable Armada";
    EXPECT_EQ(ShipyardUpgradeMan::RepairUpgrades(), 3);
    EXPECT_EQ(Looks(false), "BBB");
    // -1 marks a ladder with no step left. The last step cost about 1.3e19 out of 1e30, so BuyStep
    // refuses for want of a step, not of money.
    EXPECT_EQ(yard().NextStep(false), -1);
    EXPECT_FALSE(yard().BuyStep(false));
}

}  // namespace
}  // namespace game::testing
