// The autoplay's fleet policy: the damage an extra ship or a damage level adds against the
// structures', the upgrades bought as small change, the strict price test, and when the
// structures wait for a fleet offer.
#include "game/shops/fleet_policy.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "game/shops/ship_upgrade_man.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"

namespace game::fleet_policy {
namespace {

State Early() {
    State s;
    s.damagePerTick = MegaInt(2.5f);
    s.maxHealth = MegaInt(3000.0f);
    s.countLadder = ShipyardUpgradeMan::kCountSteps;
    s.repairLadder = ShipyardUpgradeMan::kRepairSteps;
    return s;
}

TEST(FleetPolicy, AShipDealsTheStructuresDamageTimesThePercentPlusItsBase) {
    const State s = Early();
    // (2.5 × 47 + 50 + 3000 / 40) × accuracy × a tenth of a second.
    const float expected = (2.5f * 47.0f + 50.0f + 75.0f) * kAccuracy * 0.1f;
    EXPECT_NEAR(ShipDamagePerTick(s, 47.0f).ToFloat(), expected, 1e-3f);
    // A structure's damage per tick feeds every bullet too.
    EXPECT_NEAR(StructureValue(s, MegaInt(1.0f), MegaInt(10.0f)).ToFloat(),
                (1.0f + 47.0f * kAccuracy * 0.1f) / 10.0f, 1e-5f);
}

struct ChoiceCase {
    const char* what;
    float money;
    float structureValue;
    int damageLevel;
    int countSteps;
    std::optional<Kind> kind;  // none: nothing bought
    int upgrade = 0;
    bool othersAtTop = false;  // move speed, cargo space and hits bought out
};

class Choice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, PicksThePurchaseThatPaysMost) {
    const ChoiceCase& c = GetParam();
    State s = Early();
    s.money = MegaInt(c.money);
    s.structureValue = MegaInt(c.structureValue);
    s.shipLevels[ShipUpgradeMan::damage] = c.damageLevel;
    s.countSteps = c.countSteps;
    if (c.othersAtTop)
        for (const int u :
             {ShipUpgradeMan::moveSpeed, ShipUpgradeMan::cargoSpace, ShipUpgradeMan::hitsTaken})
            s.shipLevels[static_cast<std::size_t>(u)] =
                ShipUpgradeMan::kTopLevels[static_cast<std::size_t>(u)];
    const auto offer = Choose(s);
    ASSERT_EQ(offer.has_value(), c.kind.has_value()) << c.what;
    if (!offer) return;
    EXPECT_EQ(offer->kind, *c.kind) << c.what;
    if (offer->kind == Kind::ShipUpgrade) {
        EXPECT_EQ(offer->upgrade, c.upgrade) << c.what;
    }
    EXPECT_TRUE(s.money > offer->price) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Choice,
    ::testing::Values(
        // The second ship costs 5100 and adds a whole ship's damage.
        ChoiceCase{"an extra ship beats a weak structure offer", 6000.0f, 1e-5f, 0, 0,
                   Kind::CountStep},
        ChoiceCase{"equal money buys nothing", 5100.0f, 1e-5f, 0, 0, std::nullopt},
        ChoiceCase{"a structure offer that pays more wins", 6000.0f, 1.0f, 0, 0, std::nullopt},
        // Move speed (10,010) is 1% of a million: small change, bought first.
        ChoiceCase{"a cheap upgrade without damage is small change", 1e6f, 1.0f, 0, 0,
                   Kind::ShipUpgrade, ShipUpgradeMan::moveSpeed},
        ChoiceCase{"the fleet ladder bought out offers no ship", 6000.0f, 1e-5f, 0,
                   ShipyardUpgradeMan::kCountSteps, std::nullopt},
        // Damage at level 0 costs 2.75 million; with 4 ships it adds 3 percent of each.
        ChoiceCase{"a damage level beats a weak structure offer", 3e6f, 1e-12f, 0, 3,
                   Kind::ShipUpgrade, ShipUpgradeMan::damage, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(FleetPolicy, TheStructuresWaitOnlyForABetterOfferWithinReach) {
    State s = Early();
    s.structureValue = MegaInt(1e-5f);
    s.money = MegaInt(3000.0f);  // the second ship (5100) is within twice the money
    EXPECT_TRUE(SaveFor(s));
    s.money = MegaInt(2000.0f);
    EXPECT_FALSE(SaveFor(s)) << "too far away";
    s.money = MegaInt(3000.0f);
    s.structureValue = MegaInt(1.0f);
    EXPECT_FALSE(SaveFor(s)) << "the structures pay more";
}

TEST(FleetPolicy, UpgradesAtTheirTopAreNotOffered) {
    State s = Early();
    for (int u = 0; u < ShipUpgradeMan::kUpgradeCount; ++u)
        s.shipLevels[static_cast<std::size_t>(u)] =
            ShipUpgradeMan::kTopLevels[static_cast<std::size_t>(u)];
    s.countSteps = s.countLadder;
    s.repairSteps = s.repairLadder;
    EXPECT_TRUE(Offers(s).empty());
}

}  // namespace
}  // namespace game::fleet_policy
