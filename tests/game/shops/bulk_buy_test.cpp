// Planning a press for several levels: a count is all or nothing and a nearer cap shortens
// it, "max" takes every level the money reaches, each level needs strictly more money than
// its price from what the levels before it left, and the purchase stops at the first
// single purchase its shop refuses.
#include "game/shops/bulk_buy.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

// Levels priced 10, 20, 30, ... with `left` of them below the cap.
PriceLadder Prices(int left) {
    // The index is zero-based, so price(0) is 10 and the first n levels cost 5 * n * (n + 1): 150
    // for five, 3250 for twenty-five. The price function knows nothing of the cap; the plan has to
    // respect left itself.
    return {left, [](int k) { return MegaInt(10.0f * static_cast<float>(k + 1)); }};
}

struct PlanCase {
    const char* what;
    BuyMode mode;
    int left;
    float money;
    int count;
    float total;
    bool affordable;
};

TEST(BulkBuyPlan, CountsCapsAndMax) {
    // For max with 100, the first three levels cost 60 and leave 40, which only equals the fourth
    // price, so the plan stops at three. A fixed count is shortened by the cap, not by the money:
    // two levels left give 10 + 20 = 30, but five with 100 stays at five for 150 and is refused.
    const PlanCase cases[] = {
        {"one level, paid", BuyMode::one, 50, 11.0f, 1, 10.0f, true},
        {"one level, equal money refused", BuyMode::one, 50, 10.0f, 1, 10.0f, false},
        {"five levels, paid", BuyMode::five, 50, 151.0f, 5, 150.0f, true},
        {"five levels with money for three: refused, shows all five", BuyMode::five, 50, 100.0f, 5,
         150.0f, false},
        {"five levels, equal money refused", BuyMode::five, 50, 150.0f, 5, 150.0f, false},
        {"five levels with two left below the cap", BuyMode::five, 2, 1000.0f, 2, 30.0f, true},
        {"twenty-five levels, paid", BuyMode::twentyFive, 50, 3251.0f, 25, 3250.0f, true},
        {"max takes what the money reaches", BuyMode::max, 50, 101.0f, 4, 100.0f, true},
        {"max with money equal to four levels takes three", BuyMode::max, 50, 100.0f, 3, 60.0f,
         true},
        {"max with money short of a whole level", BuyMode::max, 50, 64.0f, 3, 60.0f, true},
        {"max stops at the cap", BuyMode::max, 3, 1000.0f, 3, 60.0f, true},
        {"max with nothing payable shows the next level, refused", BuyMode::max, 50, 5.0f, 1, 10.0f,
         false},
    };
    for (const PlanCase& c : cases) {
        const BulkPlan plan =
            PlanBulk(Prices(c.left), buy_modifiers::OrderOf(c.mode), MegaInt(c.money));
        EXPECT_EQ(plan.count, c.count) << c.what;
        EXPECT_EQ(plan.total, MegaInt(c.total)) << c.what;
        EXPECT_EQ(plan.affordable, c.affordable) << c.what;
    }
}

TEST(BulkBuyPlan, NothingLeftBelowTheCapIsNeverPaid) {
    // At the cap the count is 0, unlike max without enough money, which still shows one level and
    // its price.
    const BulkPlan plan = PlanBulk(Prices(0), buy_modifiers::OrderOf(BuyMode::max), MegaInt(1e9f));
    EXPECT_FALSE(plan.affordable);
    EXPECT_EQ(plan.count, 0);
}

TEST(BulkBuyPurchase, BuysThePlanThroughSinglePurchasesAndStopsAtARefusal) {
    const BulkPlan paid = PlanBulk(Prices(50), {5, false}, MegaInt(1000.0f));
    int calls = 0;
    // The callback would refuse a sixth call but also count it, so the check on calls proves that
    // the plan's count ends the loop and not a refusal.
    EXPECT_EQ(BuyBulk(paid, [&] { return ++calls <= 5; }), 5);
    EXPECT_EQ(calls, 5) << "no press beyond the plan";

    calls = 0;
    EXPECT_EQ(BuyBulk(paid, [&] { return ++calls <= 2; }), 2) << "the shop refused the third";

    const BulkPlan refused = PlanBulk(Prices(50), {5, false}, MegaInt(100.0f));
    calls = 0;
    // This callback accepts every call, so only the plan's own affordable flag can hold the
    // purchases back.
    EXPECT_EQ(BuyBulk(refused, [&] { return ++calls > 0; }), 0);
    EXPECT_EQ(calls, 0) << "a plan that cannot be paid buys nothing at all";
}

TEST(BulkBuyQuote, TheLabelSaysTheCountBeforeThePrice) {
    // The caller supplies the price format, so the currency sign comes from here and QuotePlan
    // adds just the count.
    const auto price = [](MegaInt m) { return "$" + m.ToString(); };
    const BulkPlan five = PlanBulk(Prices(50), {5, false}, MegaInt(1000.0f));
    EXPECT_EQ(QuotePlan(BuyMode::one, PlanBulk(Prices(50), {1, false}, MegaInt(11.0f)), price).text,
              "$10");
    EXPECT_EQ(QuotePlan(BuyMode::five, five, price).text, "\u00d75 \u00b7 $150");
    // Money of 64 pays 10 + 20 + 30 and leaves 4, hence three levels for 60 in the label.
    const BulkPlan max = PlanBulk(Prices(50), buy_modifiers::OrderOf(BuyMode::max), MegaInt(64.0f));
    const PriceQuote quote = QuotePlan(BuyMode::max, max, price);
    EXPECT_EQ(quote.text, "max \u00d73 \u00b7 $60");
    EXPECT_TRUE(quote.affordable);
}

}  // namespace
}  // namespace game::testing
