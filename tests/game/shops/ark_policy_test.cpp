// The autoplay's Ark: which upgrade the settlers buy, and when the colony moves on.
#include "game/shops/ark_policy.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace game::testing {
namespace {

// CheapestAffordable takes the bought flags in price order, and the length of that list sets how
// many upgrades exist: the cases use two, three, four and nine. An empty optional means that
// nothing can be bought now.
TEST(ArkPolicy, BuysTheCheapestUpgradeNotBoughtForStrictlyMoreSettlers) {
    struct Case {
        const char* why;
        std::vector<bool> bought;
        float settlers;
        std::optional<int> pick;
    };
    // With the first two bought, the next price is 1200 * 82 * 82 = 8068800, and the extra 1
    // survives because a float holds whole numbers exactly up to 2^24. With 1e9 settlers both
    // 98400 and 8068800 are within reach, yet index 1 is picked.
    const Case cases[] = {
        {"the first, just affordable", std::vector<bool>(9, false), 1201.0f, 0},
        {"equal is not enough", std::vector<bool>(9, false), 1200.0f, std::nullopt},
        {"past the bought ones", {true, true, false, false}, 1200.0f * 82.0f * 82.0f + 1.0f, 2},
        {"never a dearer one over the cheapest", {true, false, false}, 1e9f, 1},
        {"all bought", {true, true}, 1e30f, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ark_policy::CheapestAffordable(c.bought, MegaInt(c.settlers)), c.pick) << c.why;
}

TEST(ArkPolicy, LaunchesPastTheWaveWhenTheLaunchBuysTheNextUpgradeOrThePlanetStalls) {
    struct Case {
        const char* why;
        int level;
        float settlers;
        float awaiting;
        bool allBought;
        int losses;
        bool launch;
    };
    // Banked and awaiting settlers count together: 500 + 701 = 1201 beats 1200, while 500 + 700
    // only equals it.
    const Case cases[] = {
        {"the banked settlers buy the next upgrade", 11, 500.0f, 701.0f, false, 0, true},
        {"not yet enough settlers", 11, 500.0f, 700.0f, false, 0, false},
        {"the window is not open", 10, 500.0f, 5000.0f, false, 5, false},
        {"stalled", 14, 0.0f, 10.0f, false, ark_policy::kStallLosses, true},
        {"nearly stalled", 14, 0.0f, 10.0f, false, ark_policy::kStallLosses - 1, false},
        {"all bought: only a stall moves it", 40, 0.0f, 1e20f, true, 0, false},
    };
    for (const Case& c : cases) {
        ark_policy::State s;
        s.level = c.level;
        s.availableAt = 10;
        s.settlers = MegaInt(c.settlers);
        s.awaiting = MegaInt(c.awaiting);
        // With everything bought nextPrice stays unset, so even 1e20 awaiting settlers give no
        // reason to launch.
        if (!c.allBought) s.nextPrice = MegaInt(1200);
        s.lossesSinceProgress = c.losses;
        EXPECT_EQ(ark_policy::ShouldLaunch(s), c.launch) << c.why;
    }
}

}  // namespace
}  // namespace game::testing
