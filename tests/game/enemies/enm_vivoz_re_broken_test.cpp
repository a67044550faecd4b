// The broken boss: shielded until it reaches its orbit, then ten player bullets and never
// a shot back.
#include "game/enemies/enm_vivoz_re_broken.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/progression/level_man.hpp"
#include "tests/game/enemies/boss_fight_fixture.hpp"

namespace game::testing {
namespace {

class BrokenBoss : public BossFight {
protected:
    // The level is set before the boss is called, so that it is made for that level. The result is
    // null if the spawner brings a boss of another type, so callers must check it.
    Enm_VivozReBroken* Call(int atLevel) {
        StartFight();
        level().SetLevel(atLevel);
        return dynamic_cast<Enm_VivozReBroken*>(CallBoss(boss_roster::kVivozRebornBroken));
    }
};

TEST_F(BrokenBoss, ShieldedOnTheWayInItFallsToExactlyTenBulletsInOrbit) {
    // The same ten bullets must do at each of these levels, which ties the count to the boss and
    // not to its health at one level.
    for (int atLevel : {0, 17, 64, 150}) {
        SCOPED_TRACE(atLevel);
        Enm_VivozReBroken* boss = Call(atLevel);
        ASSERT_NE(boss, nullptr);
        // The bullet count below is stated for an attack factor of 1, so that is checked first.
        ASSERT_EQ(spawner().reactorAttack, 1.0f);
        EXPECT_EQ(boss->GetName(0), "Vivoz, Broken");
        Volley(std::vector<Enemy*>{boss}, 3);
        EXPECT_EQ(boss->health, boss->maxHealth) << "shielded while it flies in";
        AwaitOrbit(*boss);
        EXPECT_FALSE(boss->Invin());
        const int levelBefore = level().Level();
        const engine::Ref<Enm_VivozReBroken> alive = boss;  // empty once its death is carried out
        for (int i = 0; i < Enm_VivozReBroken::bulletsToKill - 1; ++i) Volley(std::vector<Enemy*>{boss});
        // Death shows either as an empty Ref or as a cleared flag on an object not yet removed, so
        // both are asked, the Ref first.
        ASSERT_TRUE(alive && alive->alive) << "nine bullets";
        Volley(std::vector<Enemy*>{boss});
        EXPECT_FALSE(alive && alive->alive) << "the tenth";
        EXPECT_EQ(level().Level(), levelBefore + 1);
        // Rebuilding the fixture gives the next level a fresh scene. No pointer from this pass may
        // be used after it.
        TearDown();
        SetUp();
    }
}

TEST_F(BrokenBoss, ItNeverAttacks) {
    Enm_VivozReBroken* boss = Call(20);
    ASSERT_NE(boss, nullptr);
    AwaitOrbit(*boss);
    const MegaInt health = level().Health();
    // The count includes the boss itself, so an equal count a minute later means that no enemy was
    // added.
    const std::size_t objects = scene().FindObjectsOfType<Enemy>().size();
    Frames(30 * 60, kDt);  // a minute in orbit
    EXPECT_TRUE(boss->alive);
    EXPECT_GE(level().Health(), health);
    EXPECT_EQ(scene().FindObjectsOfType<Enemy>().size(), objects) << "it releases nothing";
}

}  // namespace
}  // namespace game::testing
