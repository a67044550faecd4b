// The story's bosses one after another, as the story calls them: each comes through the
// spawner on its level, is fought to its death with player bullets, and its death tells
// the next last story, which names the next boss, until the goodbye has been told.
#include <gtest/gtest.h>

#include <vector>

#include "game/enemies/boss_roster.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/save_ranges.hpp"
#include "tests/game/enemies/boss_fight_fixture.hpp"

namespace game::testing {
namespace {

class BossSequence : public BossFight {
protected:
    // Every enemy on the field still alive: bosses, orbs, orb bullets, rods, drones.
    std::vector<Enemy*> Everything() {
        std::vector<Enemy*> out;
        for (Enemy* e : scene().FindObjectsOfType<Enemy>())
            if (e->alive) out.push_back(e);
        return out;
    }
};

TEST_F(BossSequence, EveryStoryBossInStoryOrderFoughtToItsDeathEndsWithTheGoodbye) {
    StartFight();
    level().SetLevel(30);
    level().shieldActive = true;  // the fight is about the bosses; the planet sits it out
    OtherData& data = DataMan::Data();
    data.lastStoryPlayed = true;
    // Vivoz is called by the planet's story; the last story told at its death calls Zirud.
    data.lastStoryIndex = 5;
    DataMan::instance->SetCurrentBossLevel(boss_roster::kVivoz);
    // The stories between the bosses come on ordinary wins; they are skipped here: the
    // story is moved on to the one that calls the next boss while the fight runs.
    const int jumpTo[boss_roster::kCount + 1] = {0, 0, 16, 28, 0, 0, 0, 0};

    const std::vector<engine::Prefab> roster = boss_roster::StoryBossTemplates();
    for (int n = 1; n <= boss_roster::kCount; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(data.currentBossLevel, n) << "the story calls boss " << n;
        EXPECT_FALSE(app_->Summary()["ending"].get<bool>());
        const int levelBefore = level().Level();
        const engine::Ref<EnemyBoss> boss = CallBoss(n);
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->gameObject().name, roster[static_cast<std::size_t>(n - 1)].name);
        if (jumpTo[n] > 0) data.lastStoryIndex = jumpTo[n];
        ASSERT_TRUE(FightUntil<Enemy>([&] { return !boss || !boss->alive; },
                                      [&] { return Everything(); }, 20000));
        EXPECT_EQ(level().Level(), levelBefore + 1);
        EXPECT_EQ(EnemyBoss::beatenThisRun, n);
    }
    EXPECT_EQ(data.lastStoryIndex, kLastStories);
    EXPECT_EQ(data.currentBossLevel, 0);
    const nlohmann::json summary = app_->Summary();
    EXPECT_TRUE(summary["ending"].get<bool>());
    EXPECT_EQ(summary["bossesBeaten"].get<int>(), boss_roster::kCount);
}

}  // namespace
}  // namespace game::testing
