/*
 * Checks the money paid for time away, first the amount over a range of absences and then the
 * greeting that shows it. The amount grows with the time up to a cap of four days and is empty
 * when nothing is due. The greeting takes the uncapped time beside the capped amount, so the two
 * can disagree by design.
 */
#include <gtest/gtest.h>

#include "game/core/tovik_library.hpp"
#include "game/progression/offline_payout.hpp"

namespace {

using namespace game;
using namespace std::chrono_literals;
namespace payout = game::offline_payout;

TEST(OfflinePayout, PaysForTheTimeAwayUpToFourDays) {
    struct Case {
        const char* name;
        std::chrono::duration<double> away;
        int level;
        bool balanced;
        std::optional<float> expected;  // in units of damagePerTick = 1
    };
    // The unbalanced amount is one unit per second away; the balanced 1584.89 equals 10000 to the
    // power 0.8. The cap turns ten days into 4 x 86400 = 345600 seconds.
    const Case cases[] = {
        {"balanced", 10000s, 3, true, 1584.89f},
        {"unbalanced", 10000s, 3, false, 10000.0f},
        {"capped at four days", 10 * 24h, 3, false, 345600.0f},
        {"level zero pays nothing", 10000s, 0, true, std::nullopt},
        {"clock set back pays nothing", -3600s, 5, true, std::nullopt},
        {"no time pays nothing", 0s, 5, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto amount = payout::Amount(c.away, c.level, MegaInt(1.0f), c.balanced);
        ASSERT_EQ(amount.has_value(), c.expected.has_value());
        if (amount) {
            EXPECT_NEAR(amount->ToFloat(), *c.expected, *c.expected * 1e-4f);
        }
    }
    const auto scaled = payout::Amount(100s, 1, MegaInt(3.0f, 6), false);
    ASSERT_TRUE(scaled);
    EXPECT_NEAR(scaled->ToFloat(), 3e8f, 1e3f);
}

TEST(OfflinePayout, WelcomeTextShowsTheRealTimeAway) {
    // Five days and three hours is past the cap, so a text built from the paid time would show
    // four days.
    const auto away = std::chrono::duration<double>(5 * 24h + 3h);
    const auto amount = payout::Amount(away, 4, MegaInt(2.0f), true);
    ASSERT_TRUE(amount);
    const std::string text = payout::WelcomeText(payout::kGreetings[0], away, *amount);
    EXPECT_EQ(text, "Welcome back, captain\nThe automated defences have been active for:\n" +
                        TovikLibrary::TimeToString(std::chrono::seconds(5 * 24 * 3600 + 3 * 3600)) +
                        "\nIn that time we have collected $" + amount->ToString());
}

}  // namespace
