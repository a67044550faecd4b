// Achievements by index: the income check grants one per money threshold passed (strictly),
// and every grant reaches the local profile under the service's name for it.
#include "game/progression/achi_man.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/progression/google_manager.hpp"
#include "game/progression/local_profile_service.hpp"
#include "spine_fixture.hpp"

namespace game::testing {
namespace {

// Checks which achievements are granted and what the local profile keeps of them. Begin builds a
// scene with the achievement and service managers and listens for unlocks, so a test can see both
// ends of a grant: the index announced, in granted_, and the name stored, through Profile. The
// listener is added after Start, so granted_ holds only what a test itself brings about. The table
// test needs no scene, as it reads only the default names.
class Achievements : public SpineTest {
protected:
    void Begin() {
        Start([](engine::Scene& s) {
            engine::GameObject& o = s.CreateObject("Service");
            o.AddComponent<AchiMan>();
            o.AddComponent<GoogleManager>();
        });
        AchiMan::achievementUnlocked.Subscribe([this](int a) { granted_.push_back(a); });
    }
    const LocalProfile& Profile() const {
        return GoogleManager::instance->LocalProfile()->Profile();
    }
    std::vector<int> granted_;
};

// Both ends are included: Range(16, 20) gives five indices.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int a = from; a <= to; ++a) out.push_back(a);
    return out;
}

TEST_F(Achievements, TheIncomeCheckGrantsOneAchievementPerThresholdTheMoneyIsAbove) {
    struct Case {
        const char* what;
        MegaInt money;
        std::vector<int> granted;
    };
    // The cases run in one game and nothing is locked again between them. 10^30 and 10^36 both
    // expect 16 to 20, so the check announces every threshold passed on each call, not just the
    // new ones. 10^36 is itself a threshold: the exact amount stops at 20, and 1.01 times as much
    // reaches 21.
    const std::vector<Case> cases{
        {"no money", MegaInt(0), {}},
        {"exactly a million", MegaInt("1000000"), {}},
        {"a million and one", MegaInt("1000001"), {16}},
        {"above 10^30", MegaInt(5.0f, 30), Range(16, 20)},
        {"exactly 10^36", MegaInt("1" + std::string(36, '0')), Range(16, 20)},
        {"just above 10^36", MegaInt(1.01f, 36), Range(16, 21)},
        {"beyond the last", MegaInt(1.0f, 90), Range(16, 24)},
    };
    Begin();
    for (const Case& c : cases) {
        granted_.clear();
        level().SetMoney(c.money);
        AchiMan::instance->CheckAchis();
        EXPECT_EQ(granted_, c.granted) << c.what;
    }
    EXPECT_TRUE(Profile().Unlocked("achievement_loooooooot"));
}

TEST_F(Achievements, AGrantReachesTheProfileUnderTheServicesName) {
    Begin();
    AchiMan::instance->UnlockAchi(2);
    AchiMan::instance->UnlockAchi(27);
    EXPECT_EQ(granted_, (std::vector<int>{2, 27}));
    EXPECT_TRUE(Profile().Unlocked("achievement_flak_cannon")) << "kind 2 of the shop";
    EXPECT_TRUE(Profile().Unlocked("achievement_a_veritable_armada"));
    // These are the nearest indices outside the table at either end. Neither may be announced or
    // stored, so both counts below stay at two.
    for (int outside : {-1, AchiMan::kAchievementCount}) AchiMan::instance->UnlockAchi(outside);
    EXPECT_EQ(granted_.size(), 2u);
    EXPECT_EQ(Profile().achievements.size(), 2u);
}

TEST(AchievementTable, EveryAchievementHasAServiceNameOfItsOwn) {
    // A set drops duplicates, so a name used twice would leave it smaller than the number of
    // achievements.
    std::set<std::string> android, steam;
    for (const AchiMan::achiID& id : AchiMan::DefaultIDs()) {
        EXPECT_TRUE(id.androidID.starts_with("achievement_")) << id.androidID;
        android.insert(id.androidID);
        steam.insert(id.steamID);
    }
    EXPECT_EQ(android.size(), static_cast<std::size_t>(AchiMan::kAchievementCount));
    EXPECT_EQ(steam.size(), android.size());
}

}  // namespace
}  // namespace game::testing
