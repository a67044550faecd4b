/*
 * Prices a press for several levels in advance, then carries it out through the shop's single
 * purchase, so one plan serves both the label and the press.
 */
#include "game/shops/bulk_buy.hpp"

#include <algorithm>

namespace game {

BulkPlan PlanBulk(const PriceLadder& ladder, BuyOrder order, MegaInt money) {
    BulkPlan plan;
    const int wanted = std::min(order.count, ladder.left);
    if (wanted <= 0 || !ladder.price) return plan;
    plan.total = MegaInt(0);
    MegaInt left = money;
    bool paid = true;
    for (int k = 0; k < wanted; ++k) {
        const MegaInt price = ladder.price(k);
        if (paid && left > price)
            left = left - price;
        else
            paid = false;
        // With prices 10 and 20 and 30 in hand, the second level fails because 20 left is not
        // above 20: max stops at one level for 10, while a count of two goes on to a total of 30,
        // refused.
        if (!paid && order.max) break;
        plan.total += price;
        ++plan.count;
    }
    plan.affordable = plan.count > 0 && (order.max || paid);
    if (plan.count == 0) {
        // Nothing can be paid: the label shows the next level, refused.
        plan.count = 1;
        plan.total = ladder.price(0);
    }
    return plan;
}

int BuyBulk(const BulkPlan& plan, const std::function<bool()>& buyOne) {
    if (!plan.affordable) return 0;
    int bought = 0;
    while (bought < plan.count && buyOne()) ++bought;
    // The first refusal from buyOne ends the run, so the result can be below plan.count.
    return bought;
}

PriceQuote QuotePlan(BuyMode mode, const BulkPlan& plan,
                     const std::function<std::string(MegaInt)>& priceText) {
    return {buy_modifiers::CountPrefix(mode, plan.count) + priceText(plan.total), plan.affordable};
}

}  // namespace game
