// The balance report writes every amount in a scientific form a plotting script can read,
// whatever its size.
#include "game/fleet/balance_report.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(BalanceReport, AmountsInScientificForm) {
    struct Case {
        MegaInt value;
        const char* text;
    };
    const Case cases[] = {
        {MegaInt(0), "0"},
        {MegaInt(745.2f), "7.4520e2"},
        {MegaInt(7.0f), "7.0000e0"},
        {MegaInt(1.5f, 15), "1.5000e15"},
        // Far past what a double holds: still a number a script can split.
        {MegaInt(2.5f, 400), "2.5000e400"},
        // Rounding to five digits carries into the exponent.
        {MegaInt(9.99996f), "1.0000e1"},
        {MegaInt(-3.25f, 6), "-3.2500e6"},
        {MegaInt(0.5f), "5.0000e-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BalanceReport::Scientific(c.value), c.text) << c.value.ToString();
}

}  // namespace
}  // namespace game
