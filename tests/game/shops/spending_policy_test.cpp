/*
 * Checks the rule that picks the next structure purchase from plain values, with no scene started.
 * Offers turns a shop state into at most one offer for each kind, either its next level or its
 * building, with a price and a damage gain. Choose takes the offer with the most damage for its
 * price among those that leave more than the reserve. The expected prices and gains come from
 * PlanetMan's static functions, so the tests follow the economy's tables, while the expected
 * choices are written out and depend on their balance.
 */
#include "game/shops/spending_policy.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/defences/planet_man.hpp"

namespace game {
namespace {

using spending_policy::Choose;
using spending_policy::Offers;
using spending_policy::ShopState;

struct ChoiceCase {
    std::string name;
    // Filled in order with the level of each kind, the planet's slots, the number of kinds and the
    // damage multipliers. An empty level list is a planet with nothing built.
    ShopState shop;
    MegaInt money;
    MegaInt reserve;
    std::optional<int> kind;  // none: nothing is bought
    // Left out in the cases that buy nothing, where it is not looked at.
    bool build = false;
};

TEST(SpendingPolicy, PicksTheBestDamagePerPriceThatLeavesTheReserve) {
    const MegaInt firstPrice = PlanetMan::StructCostAtLv(1, 0);  // 138
    // The money left must be strictly above the reserve. With the first price at 138, 139 leaves 1
    // and buys, 138 leaves 0 and does not, and 1000 leaves 862, which is short of a reserve of
    // 900. The last case holds just enough for level 11 of kind 0, so the new kind, which wins
    // when money is plentiful, has to be passed over.
    const std::vector<ChoiceCase> cases = {
        {"a fresh planet builds the first kind",
         {{}, 4, 8, {}},
         firstPrice + MegaInt(1),
         MegaInt(0),
         0,
         true},
        {"money equal to the price buys nothing",
         {{}, 4, 8, {}},
         firstPrice,
         MegaInt(0),
         std::nullopt},
        {"the reserve is kept", {{}, 4, 8, {}}, MegaInt(1000), MegaInt(900), std::nullopt},
        {"below level 10 the next kind stays locked",
         {{9}, 4, 8, {}},
         MegaInt(1e9f),
         MegaInt(0),
         0,
         false},
        {"a new kind beats another level of the old",
         {{10}, 4, 8, {}},
         MegaInt(1e9f),
         MegaInt(0),
         1,
         true},
        {"the newer kind's levels pay back faster",
         {{40, 3}, 4, 8, {}},
         MegaInt(1e12f),
         MegaInt(0),
         1,
         false},
        {"no kind is built without a free slot",
         {{10, 10, 10, 10}, 4, 8, {}},
         MegaInt(1e12f),
         MegaInt(0),
         3,
         false},
        {"no kind is built past the last kind",
         {{10, 10}, 8, 2, {}},
         MegaInt(1e12f),
         MegaInt(0),
         1,
         false},
        {"a gap in the kinds is filled",
         {{12, 0, 5}, 5, 8, {}},
         MegaInt(1e9f),
         MegaInt(0),
         1,
         true},
        {"what the money cannot reach is skipped",
         {{10}, 4, 8, {}},
         PlanetMan::StructCostAtLv(11, 0) + MegaInt(1),
         MegaInt(0),
         0,
         false},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto purchase = Choose(c.shop, c.money, c.reserve);
        // Stops the whole test on a mismatch, so the lines below cannot read an empty purchase or
        // an empty expected kind.
        ASSERT_EQ(purchase.has_value(), c.kind.has_value());
        if (!purchase) continue;
        EXPECT_EQ(purchase->kind, *c.kind);
        EXPECT_EQ(purchase->build, c.build);
        EXPECT_TRUE(c.money - purchase->price > c.reserve);
    }
}

TEST(SpendingPolicy, OffersArePricedAndValuedByThePlanetsEconomy) {
    // Kinds 0 and 1 offer levels 13 and 11. Kind 2 may be built because kind 1 has reached level
    // 10, and kind 3 stays out while kind 2 is unbuilt, which makes three offers in kind order.
    const auto offers = Offers({{12, 10}, 5, 8, {}});
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].price, PlanetMan::StructCostAtLv(13, 0));
    // A level gains only the difference to the level before it, while a new kind, checked below,
    // gains its whole damage at level 1.
    EXPECT_EQ(offers[0].damageGain,
              PlanetMan::StructDPTAtLv(13, 0) - PlanetMan::StructDPTAtLv(12, 0));
    EXPECT_EQ(offers[1].price, PlanetMan::StructCostAtLv(11, 1));
    EXPECT_TRUE(offers[2].build);
    EXPECT_EQ(offers[2].kind, 2);
    EXPECT_EQ(offers[2].price, PlanetMan::StructCostAtLv(1, 2));
    EXPECT_EQ(offers[2].damageGain, PlanetMan::StructDPTAtLv(1, 2));

    // With a gap each kind is offered by its own level: kind 2 at 5 levels, kind 1 is built.
    const auto gap = Offers({{12, 0, 5}, 5, 8, {}});
    // Kind 3 is not offered although slots are free, as kind 2 stands at level 5 and has to reach
    // 10 first.
    ASSERT_EQ(gap.size(), 3u);
    EXPECT_FALSE(gap[0].build);
    EXPECT_TRUE(gap[1].build);
    EXPECT_EQ(gap[1].kind, 1);
    EXPECT_EQ(gap[1].price, PlanetMan::StructCostAtLv(1, 1));
    EXPECT_FALSE(gap[2].build);
    EXPECT_EQ(gap[2].kind, 2);
    EXPECT_EQ(gap[2].price, PlanetMan::StructCostAtLv(6, 2));
    EXPECT_EQ(gap[2].damageGain, PlanetMan::StructDPTAtLv(6, 2) - PlanetMan::StructDPTAtLv(5, 2));
}

// A refit at the former multiplies what every level of its kind adds, so it moves the best
// offer: here the older kind, refitted eightfold, outpaces the newer one.
TEST(SpendingPolicy, TheFormersMultiplierCountsInEveryOfferOfItsKind) {
    // The list holds a multiplier for kind 0 only. Kind 1 lies past its end and counts as it is.
    const ShopState shop{{40, 3}, 4, 8, {8.0f}};
    const auto offers = Offers(shop);
    ASSERT_EQ(offers.size(), 2u);
    // The multiplier applies to the gain of the level, the difference between levels 41 and 40.
    EXPECT_EQ(offers[0].damageGain,
              (PlanetMan::StructDPTAtLv(41, 0) - PlanetMan::StructDPTAtLv(40, 0)) * MegaInt(8.0f));
    EXPECT_EQ(offers[1].damageGain, PlanetMan::StructDPTAtLv(4, 1) - PlanetMan::StructDPTAtLv(3, 1))
        << "a kind past the end of the multipliers keeps its own damage";
    const auto refitted = Choose(shop, MegaInt(1e12f), MegaInt(0));
    ASSERT_TRUE(refitted.has_value());
    EXPECT_EQ(refitted->kind, 0);
    // The same shop without the multiplier, as a control: the choice goes back to kind 1, so the
    // factor of 8 alone turned it to kind 0.
    const auto plain = Choose({{40, 3}, 4, 8, {}}, MegaInt(1e12f), MegaInt(0));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->kind, 1);
}

}  // namespace
}  // namespace game
