#pragma once
// Buying several levels in one press. A press for N levels is N single presses: each level
// at its own price, each needing strictly more money than its price from what the ones
// before it left. The plan walks the levels the same way (without buying) for the label
// and for the yes or no of a press, then the shop buys through its own single purchase,
// so prices, effects and the save are those of N presses. (The structure shop alone pays
// its levels' summed price at once, as its buy-5 and buy-25 buttons always have.)
//
// A count (×5, ×25) is all or nothing: it buys only when all of it can be paid, and a
// nearer cap shortens it. "max" buys every level the money reaches, at least one.
#include <functional>
#include <optional>
#include <string>

#include "game/core/mega_int.hpp"
#include "game/shell/buy_modifiers.hpp"

namespace game {

// One purchase's next levels as single presses would meet them.
struct PriceLadder {
    int left = 0;                         // levels below the cap
    std::function<MegaInt(int k)> price;  // of the k-th next level, 0 the next
};

struct BulkPlan {
    int count = 0;  // levels a press would buy (the next one when none can be paid)
    MegaInt total;  // their price together
    bool affordable = false;
};

// What a buy button's price label says, and whether a press would be paid.
struct PriceQuote {
    std::string text;
    bool affordable = true;
};

BulkPlan PlanBulk(const PriceLadder& ladder, BuyOrder order, MegaInt money);
// Buys the plan through `buyOne` (the shop's single purchase); the levels bought, none when
// the plan cannot be paid.
int BuyBulk(const BulkPlan& plan, const std::function<bool()>& buyOne);
// The label of a plan: its count before the price, then the price as the shop writes it.
PriceQuote QuotePlan(BuyMode mode, const BulkPlan& plan,
                     const std::function<std::string(MegaInt)>& priceText);

}  // namespace game
