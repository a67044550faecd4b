// Boss Zirud: shielded until its lit rod is shot, hurt by player bullets alone, a new
// release of rods at each fifth of its health lost, the main laser that burns throughout and
// the gun that fires only while it is open, both counted in ticks, and its clean-up.
#include <gtest/gtest.h>

#include "engine/render/line_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/boss_roster.hpp"
#include "game/enemies/bullet_enemy.hpp"
#include "game/enemies/zirud_wing.hpp"
#include "tests/game/enemies/zirud_fixture.hpp"

namespace game::testing {
namespace {

class ZirudFight : public ZirudTest {
protected:
    // Zirud in orbit with its first release done and the lit rod settled.
    Enm_Zirud& ZirudWithLitRod() {
        Enm_Zirud& boss = Zirud();
        EXPECT_TRUE(RunUntil([&] { return LitRod(boss) != nullptr; }));
        return boss;
    }

    static int Unlit(const Enm_Zirud& boss) {
        int n = 0;
        for (const auto& r : boss.rods)
            if (r && !r->rodActive) ++n;
        return n;
    }
};

TEST_F(ZirudFight, ItStaysShieldedUntilItsLitRodIsShot) {
    StartInLevel();
    Enm_Zirud& boss = ZirudWithLitRod();
    EXPECT_EQ(boss.stage, 1);
    EXPECT_EQ(boss.rods.size(), 4u);
    EXPECT_EQ(Unlit(boss), 3);
    ASSERT_TRUE(boss.Invin());
    const MegaInt full = boss.health;
    ShootAt(boss.transform().Position());
    EXPECT_EQ(boss.health, full);

    ShootAt(LitRod(boss)->transform().Position());
    EXPECT_FALSE(boss.Invin());
    EXPECT_EQ(boss.rods.size(), 3u);  // the unlit ones stay on the ring
    ShootAt(boss.transform().Position());
    EXPECT_NEAR((boss.health / boss.maxHealth).ToFloat(), 1.0f - 1.0f / 40.0f, 1e-4f);
}

TEST_F(ZirudFight, OnlyPlayerBulletContactsHurtIt) {
    StartInLevel();
    Enm_Zirud& boss = Zirud();
    boss.SetInvin(false);
    const MegaInt full = boss.health;
    boss.TakeDamage(full * MegaInt(10.0f));  // structures, powerups, a credited clean-up
    EXPECT_TRUE(boss.alive);
    EXPECT_EQ(boss.health, full);
}

struct StageCase {
    int stage;
    float threshold;
    int released;
};

TEST_F(ZirudFight, EachFifthOfItsHealthLostBringsARelease) {
    StartInLevel();
    Enm_Zirud& boss = ZirudWithLitRod();
    const StageCase cases[] = {{1, 0.8f, 1}, {2, 0.6f, 2}, {3, 0.4f, 3}, {4, 0.2f, 4}};
    for (const StageCase& c : cases) {
        ASSERT_EQ(boss.stage, c.stage);
        ShootAt(LitRod(boss)->transform().Position());
        ASSERT_FALSE(boss.Invin()) << "stage " << c.stage;
        const std::size_t rodsBefore = boss.rods.size();
        // Just above the threshold nothing happens; the hit that passes it shields Zirud.
        boss.health = boss.maxHealth * MegaInt(c.threshold + 0.01f);
        boss.TakeDamageActual(boss.maxHealth * MegaInt(0.005f));
        EXPECT_FALSE(boss.Invin()) << "above " << c.threshold;
        boss.TakeDamageActual(boss.maxHealth * MegaInt(0.01f));
        EXPECT_TRUE(boss.Invin()) << "below " << c.threshold;
        EXPECT_TRUE(RunUntil([&] { return boss.stage == c.stage + 1 && LitRod(boss); }));
        EXPECT_EQ(boss.rods.size(), rodsBefore + static_cast<std::size_t>(c.released))
            << "stage " << c.stage;
    }
    // The last stage has no threshold: down to almost nothing, no release, then death.
    ShootAt(LitRod(boss)->transform().Position());
    boss.health = boss.maxHealth * MegaInt(0.02f);
    boss.TakeDamageActual(boss.maxHealth * MegaInt(0.015f));
    EXPECT_FALSE(boss.Invin());
    EXPECT_EQ(boss.stage, Enm_Zirud::kLastStage);
}

TEST_F(ZirudFight, ItsMainLaserBurnsEvery26TicksAlsoWhileShielded) {
    StartInLevel();
    Enm_Zirud& boss = Zirud();
    ASSERT_TRUE(RunUntil([&] { return boss.inOrbit; }));
    ASSERT_TRUE(boss.Invin());
    const MegaInt full = level().Health();
    Ticks(24);  // the count starts at 1
    Frames(30);
    EXPECT_EQ(level().Health(), full);
    Ticks(1);
    Frames(30);  // widening to full takes a fifth of a second
    EXPECT_NEAR(ShotsTaken(full, 0.013f), 1.0f, 1e-3f);
    EXPECT_EQ(boss.fireEffect->startWidth, 0.0f);
    // Shielded, the gun stays silent.
    EXPECT_EQ(boss.wingMan->bulletIndex, 0);
}

struct TickCase {
    float tickMult;
    int burns, shots;
};

TEST_F(ZirudFight, ItsLaserAndGunFireFasterWithTheGameTick) {
    const TickCase cases[] = {{1.0f, 4, 22}, {2.0f, 8, 44}};
    for (const TickCase& c : cases) {
        Start();
        level().SetInLevel(true);
        Enm_Zirud& boss = Zirud();
        ASSERT_TRUE(RunUntil([&] { return boss.inOrbit; }, 1.0f / 60.0f));
        boss.SetInvin(false);
        LevelMan::tickMult = c.tickMult;
        int burns = 0, shots = 0;
        bool burning = false;
        int index = boss.wingMan->bulletIndex;
        for (int i = 0; i < 11 * 60; ++i) {  // eleven seconds
            Frame();
            const bool full = boss.fireEffect->startWidth >= 0.1f;
            if (full && !burning) ++burns;
            burning = full;
            if (boss.wingMan->bulletIndex != index) ++shots;
            index = boss.wingMan->bulletIndex;
        }
        EXPECT_EQ(burns, c.burns) << "tick x" << c.tickMult;
        EXPECT_EQ(shots, c.shots) << "tick x" << c.tickMult;
    }
}

TEST_F(ZirudFight, ItsGunFiresBulletsThatTakeAFixedShareOfThePlanet) {
    StartInLevel();
    const MegaInt share = level().MaxHealth() * MegaInt(ZirudWing::kBulletHealthShare);
    Enm_Zirud& boss = Zirud();
    ZirudWing& gun = *boss.wingMan;
    ASSERT_EQ(gun.allBullets.size(), 10u);
    for (const auto& b : gun.allBullets) {
        EXPECT_EQ(b->bulletDmg, share);
        EXPECT_FALSE(b->gameObject().ActiveSelf());
    }
    gun.Fire();
    EXPECT_TRUE(gun.allBullets[1]->gameObject().ActiveSelf());
}

TEST_F(ZirudFight, ClearedWithoutCreditItTakesItsRodsAndBulletsAndStillPays) {
    StartInLevel();
    Enm_Zirud& boss = ZirudWithLitRod();
    spawner().otherEnemiesList.emplace_back(&boss);
    const engine::Ref<engine::GameObject> bullets = boss.wingMan->bulletHolder;
    const engine::Ref<engine::GameObject> holder = boss.rodHolder;
    std::vector<engine::Ref<ZirudRod>> rods = boss.rods;
    const MegaInt money = level().Money();
    const int levelBefore = level().Level();
    spawner().DestroyAllEnemies(false, 0.0f);
    Frames(30);
    for (const auto& r : rods) EXPECT_FALSE(r);
    EXPECT_FALSE(bullets);
    EXPECT_FALSE(holder);
    EXPECT_EQ(level().Money(), money + MegaInt(6000.0f));
    EXPECT_EQ(level().Level(), levelBefore);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The whole fight as a player fights it, from the story's boss level to the level's end:
// each stage the lit rod is shot, then Zirud itself until the next release.
TEST_F(ZirudFight, AScriptedFightThroughAllFiveStagesToItsDeath) {
    Start();
    spawner().bossEnemies = boss_roster::StoryBossTemplates();
    DataMan::Data().currentBossLevel = boss_roster::kZirud;
    const int levelBefore = level().Level();
    const int beatenBefore = EnemyBoss::beatenThisRun;
    spawner().BtnNextLeve();
    Enm_Zirud* found = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& e : spawner().otherEnemiesList)
            if (auto* z = dynamic_cast<Enm_Zirud*>(e.Get())) found = z;
        return found != nullptr;
    }));
    Enm_Zirud& boss = *found;
    const engine::Ref<Enm_Zirud> alive = &boss;
    const engine::Ref<engine::GameObject> bullets = boss.wingMan->bulletHolder;
    const engine::Ref<engine::GameObject> rodHolder = boss.rodHolder;

    int rodsReleased = 0;
    for (int stage = 1; stage <= Enm_Zirud::kLastStage; ++stage) {
        ASSERT_TRUE(RunUntil([&] { return boss.stage == stage && LitRod(boss); }))
            << "stage " << stage;
        rodsReleased += stage == 1 ? Enm_Zirud::kFirstRelease : stage - 1;
        EXPECT_EQ(static_cast<int>(boss.rods.size()), rodsReleased - (stage - 1))
            << "stage " << stage;
        ASSERT_TRUE(boss.Invin());
        ShootAt(boss.transform().Position());
        ShootAt(LitRod(boss)->transform().Position());
        ASSERT_FALSE(boss.Invin()) << "stage " << stage;
        if (stage == Enm_Zirud::kLastStage) break;
        // Eight bullets take a fifth; the hit that passes the threshold shields it again.
        int hits = 0;
        while (!boss.Invin() && hits < 12) {
            ShootAt(boss.transform().Position());
            ++hits;
        }
        EXPECT_GE(hits, 8) << "stage " << stage;
        EXPECT_LE(hits, 9) << "stage " << stage;
        EXPECT_LT((boss.health / boss.maxHealth).ToFloat(),
                  1.0f - 0.2f * static_cast<float>(stage));
    }

    const MegaInt money = level().Money();
    const MegaInt worth = boss.maxHealth / MegaInt(2);
    std::vector<engine::Ref<ZirudRod>> rods = boss.rods;
    for (int hits = 0; alive && hits < 12; ++hits) ShootAt(boss.transform().Position());
    EXPECT_FALSE(alive);
    for (const auto& r : rods) EXPECT_FALSE(r);
    EXPECT_FALSE(bullets);
    EXPECT_FALSE(rodHolder);
    EXPECT_EQ(level().Level(), levelBefore + 1);
    EXPECT_EQ(DataMan::Data().currentBossLevel, 0);
    EXPECT_EQ(EnemyBoss::beatenThisRun, beatenBefore + 1);
    EXPECT_GE(level().Money(), money + MegaInt(6000.0f) + worth);
}

}  // namespace
}  // namespace game::testing
