// The game playing itself spends between levels as the spending policy says, on a planet
// whose save has a gap in its kinds: every level is bought for its own kind at that kind's
// price, the gap is filled, and no kind is built twice. After a level that hurt, it first
// buys the health the next level calls for; after a level lost, it steps one back.
#include "game/fleet/auto_play.hpp"

#include <set>
#include <vector>

#include "game/defences/defences_fixture.hpp"
#include "game/defences/test_structures.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/shops/reactor_policy.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "game/shops/spending_policy.hpp"

namespace game::testing {
namespace {

class AutoPlaySpending : public DefencesTest {};

TEST_F(AutoPlaySpending, ASaveWithAGapIsSpentOnByKind) {
    const std::vector<std::int32_t> saved{12, 0, 5, 0, 0, 0, 0, 0};
    const MegaInt money(1.0e7f);
    WriteSave([&](SaveData& s) {
        s.planetData.planetLevel = 1;  // five slots
        s.planetData.structureLevels = saved;
        s.otherData.money = money;
    });
    Start(EightKinds());
    ASSERT_FALSE(level().InLevel());
    scene().CreateObject("AutoPlay").AddComponent<AutoPlay>();
    Frame();

    std::set<int> kinds;
    for (const auto& s : planet().currentStructures)
        EXPECT_TRUE(kinds.insert(s->structIndex).second)
            << "kind " << s->structIndex << " built twice";
    ASSERT_NE(planet().StructureOfKind(1), nullptr) << "the gap is offered and is the best buy";

    // What was spent is what the levels gained cost, each at its own kind's price.
    MegaInt spent(0);
    const std::vector<std::int32_t>& levels = planet().data().structureLevels;
    for (int k = 0; k < 8; ++k) {
        const Structure* s = planet().StructureOfKind(k);
        const int now = s ? s->Level() : 0;
        EXPECT_EQ(levels[static_cast<std::size_t>(k)], now) << "kind " << k;
        EXPECT_GE(now, saved[static_cast<std::size_t>(k)]) << "kind " << k;
        for (int l = saved[static_cast<std::size_t>(k)] + 1; l <= now; ++l)
            spent += PlanetMan::StructCostAtLv(l, k);
    }
    EXPECT_GT(spent, MegaInt(0));
    EXPECT_NEAR((level().Money() + spent).ToFloat() / money.ToFloat(), 1.0f, 1e-4f);
    EXPECT_GT(level().Money(), money * MegaInt(spending_policy::kReserveShare))
        << "the reserve is kept";
}

TEST_F(AutoPlaySpending, AfterALevelThatHurtHealthComesBeforeStructures) {
    WriteSave([](SaveData& s) { s.otherData.money = MegaInt(1.0e5f); });
    Start(EightKinds());
    scene().CreateObject("AutoPlay").AddComponent<AutoPlay>();
    level().SetInLevel(true);
    Frame();
    const MegaInt dealt(600);
    level().TakeDmg(dealt);
    Frame();
    level().LevelWin();
    level().LevelStop();
    Frame();

    // The next level is expected to deal as much, grown with its enemies; the planet holds
    // that with the policy's margin, and what it cost came first.
    const MegaInt expected =
        dealt * EnemiesMan::EnemyHealthAtLevel(1) / EnemiesMan::EnemyHealthAtLevel(0);
    EXPECT_GE(level().MaxHealth(), expected * MegaInt(reactor_policy::kSafety));
    EXPECT_GE(ReactorUpgradeMan::ReactorLevels()[0], 2);
    EXPECT_NE(planet().StructureOfKind(0), nullptr) << "the rest still buys structures";
}

TEST_F(AutoPlaySpending, ALostLevelIsSteppedBackOnceAndAWonOneIsNot) {
    WriteSave([](SaveData& s) { s.otherData.currentLevel = 3; });
    Start(EightKinds());
    scene().CreateObject("AutoPlay").AddComponent<AutoPlay>();
    auto play = [this](bool lose) {
        level().SetInLevel(true);
        Frame();
        if (lose)
            LevelMan::LvFail.Invoke();
        else
            level().LevelWin();
        level().SetInLevel(false);
        Frames(3);
    };
    play(true);
    EXPECT_EQ(level().Level(), 2) << "back a level after the loss, once";
    play(false);
    EXPECT_EQ(level().Level(), 3) << "a won level moves on";
}

}  // namespace
}  // namespace game::testing
