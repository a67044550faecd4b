// The wave spawner: how many enemies a level has, the pause between spawns, the mini-boss,
// kill accounting and clearing the field.
#include "game/progression/enemies_man.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/balance_vars.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/progression/level_man.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "spine_fixture.hpp"

namespace game::testing {
namespace {

class EnemiesManTest : public SpineTest {
protected:
    EnemiesMan& spawner() { return *EnemiesMan::instance; }

    // A living enemy of `level` registered with the spawner, as the spawner makes them.
    Enemy& MakeEnemy(int level) {
        engine::GameObject& o = app_->scene().CreateObject("Target");
        Enemy& e = o.AddComponent<Enemy>();
        e.EnemiesManInstance = &spawner();
        e.CustomAwake(level, 1.0f, false);
        return e;
    }

    // Lets the sequence that opens the game finish (it holds between levels).
    void SettleBetweenLevels() { Frames(120); }
};

TEST_F(EnemiesManTest, EnemyCountIsRepeatableAndFollowsTheFormula) {
    struct Case {
        int level;
        float base;  // (level mod 5) / 5 × 3.5 + 5.2 + clamp01(level / 150) × 8.5
    };
    const Case cases[] = {{0, 5.2f},
                          {4, 2.8f + 5.2f + 8.5f * 4.0f / 150.0f},
                          {5, 5.2f + 8.5f * 5.0f / 150.0f},
                          {149, 2.8f + 5.2f + 8.5f * 149.0f / 150.0f},
                          {150, 5.2f + 8.5f},
                          {154, 2.8f + 5.2f + 8.5f}};
    for (const Case& c : cases) {
        const int first = EnemiesMan::GetEnemyCount(c.level);
        engine::Random::InitState(12345);  // whatever came before does not matter
        EXPECT_EQ(EnemiesMan::GetEnemyCount(c.level), first) << "level " << c.level;
        engine::Random::InitState(c.level);
        const float factor = engine::Random::Range(0.9f, 1.2f);
        EXPECT_EQ(first, static_cast<int>(std::nearbyint(c.base * factor))) << "level " << c.level;
        EXPECT_GE(first, static_cast<int>(std::nearbyint(c.base * 0.9f))) << "level " << c.level;
        EXPECT_LE(first, static_cast<int>(std::nearbyint(c.base * 1.2f))) << "level " << c.level;
    }
    const int level0 = EnemiesMan::GetEnemyCount(0);
    EXPECT_TRUE(level0 == 5 || level0 == 6) << level0;
    EXPECT_GT(EnemiesMan::GetEnemyCount(4), EnemiesMan::GetEnemyCount(5))
        << "the count falls back on a multiple of five";
}

TEST_F(EnemiesManTest, SpawnDelayGrowsWithTheShipsAlive) {
    struct Case {
        float factor;
        int alive, total;
        int ticks;
    };
    const Case cases[] = {
        {180.0f, 3, 12, 11},   // 180 × 0.9 ÷ 15 = 10.8
        {110.0f, 0, 10, 0},    // an empty field calls the next ships at once
        {250.0f, 12, 12, 60},  // 250 × 3.6 ÷ 15
        {110.0f, 1, 5, 5},     // 33 ÷ 6.25 = 5.28
        {200.0f, 5, 8, 30},    // 300 ÷ 10
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnemiesMan::SpawnDelay(c.factor, c.alive, c.total), c.ticks)
            << c.factor << " with " << c.alive << " of " << c.total;
}

TEST_F(EnemiesManTest, HealthAtALevelGrowsByHalfAgainPerLevel) {
    EXPECT_EQ(EnemiesMan::EnemyHealthAtLevel(0), MegaInt(54));
    EXPECT_NEAR(EnemiesMan::EnemyHealthAtLevel(10).ToFloat(), 54.0f * std::pow(1.53f, 10.0f), 1.0f);
}

TEST_F(EnemiesManTest, PlayerBulletDamageFollowsStructuresUpgradesAndHealth) {
    struct Case {
        float damagePerTick;
        int damageLevel;
        float ark;
    };
    for (const Case c : {Case{0.0f, 0, 1.0f}, Case{10.0f, 1, 1.0f}, Case{1000.0f, 3, 1.1f},
                         Case{10.0f, 9, 1.0f}}) {
        Start();
        data().otherData.damagePerTick = MegaInt(c.damagePerTick);
        data().otherData.shipUpgradeLevels[3] = c.damageLevel;
        ArkUpgradeMan::ArkUpgrades[0] = c.ark;
        spawner().SetDamagePerPlayerBullet();
        // The ship's damage percentage by its level (the last one past the table), no fleet
        // weapon: a fire rate of one.
        const float percent = BalanceVars::upgradeShip_DmgPercent[static_cast<std::size_t>(
            std::min(c.damageLevel, 3))];
        const float expected =
            (c.damagePerTick * percent + 50.0f + level().MaxHealth().ToFloat() / 40.0f) * c.ark;
        EXPECT_NEAR(spawner().damagePerPlayerBullet.ToFloat(), expected, expected * 1e-5f)
            << c.damagePerTick;
    }
}

TEST_F(EnemiesManTest, KillsEndALevelOnlyWhenAllAreSpawnedAndGone) {
    struct Case {
        const char* name;
        bool spawning;
        int spawned, total;
        bool shipLeft, otherLeft;
        bool ends;
    };
    const Case cases[] = {
        {"last ship of the level", true, 6, 6, false, false, true},
        {"ships still to come", true, 5, 6, false, false, false},
        {"a ship still alive", true, 6, 6, true, false, false},
        {"an asteroid still alive", true, 6, 6, false, true, false},
        {"level no longer spawning", false, 6, 6, false, false, false},
    };
    for (const Case& c : cases) {
        Start();
        SettleBetweenLevels();
        level().SetInLevel(true);
        const int before = level().Level();
        Enemy& victim = MakeEnemy(0);
        spawner().enemiesList = {&victim};
        if (c.shipLeft) spawner().enemiesList.emplace_back(&MakeEnemy(0));
        if (c.otherLeft) spawner().otherEnemiesList = {&MakeEnemy(0)};
        spawner().spawning = c.spawning;
        spawner().currLvSpawned = c.spawned;
        spawner().currLvTotal = c.total;
        spawner().currLvSlain = c.spawned - 1;

        victim.TakeDamage(victim.health);  // exactly its health kills

        EXPECT_FALSE(victim.alive) << c.name;
        EXPECT_EQ(spawner().currLvSlain, c.spawned) << c.name;
        EXPECT_EQ(level().Level(), c.ends ? before + 1 : before) << c.name;
        EXPECT_EQ(level().InLevel(), !c.ends) << c.name;
        EXPECT_EQ(spawner().enemiesList.size(), c.shipLeft ? 1u : 0u)
            << c.name << ": the dead leave the list";
    }
}

TEST_F(EnemiesManTest, OtherEnemiesDoNotCountAsSlainButTheirRemovalCanEndTheLevel) {
    Start();
    SettleBetweenLevels();
    level().SetInLevel(true);
    Enemy& rock = MakeEnemy(0);
    spawner().otherEnemiesList = {&rock};
    spawner().spawning = true;
    spawner().currLvSpawned = spawner().currLvTotal = 5;
    spawner().currLvSlain = 5;
    rock.alive = false;  // the asteroid's own death reports it as not one of the level's
    spawner().EnemyKilled(false);
    EXPECT_EQ(spawner().currLvSlain, 5);
    EXPECT_EQ(level().Level(), 1);
}

TEST_F(EnemiesManTest, FieldClearingPaysOnlyWithCreditAndRunsOneAtATime) {
    for (const bool credit : {false, true}) {
        Start();
        SettleBetweenLevels();
        level().SetInLevel(true);
        // Enemies leave the scene once dead, so they are watched through references.
        const std::vector<engine::Ref<Enemy>> first{&MakeEnemy(0), &MakeEnemy(0), &MakeEnemy(0)};
        spawner().enemiesList = first;
        spawner().spawning = true;
        spawner().currLvSpawned = 3;
        spawner().currLvTotal = 6;  // more to come: the level goes on
        const MegaInt money = level().Money();

        spawner().DestroyAllEnemies(credit, 1.0f);
        spawner().DestroyAllEnemies(credit, 0.0f);  // must wait for the first
        EXPECT_TRUE(level().invulnerable);
        EXPECT_EQ(spawner().spawning, credit) << "clearing without credit stops the spawning";
        Frames(30);  // half a second: the first still waits, the second may not run early
        for (const auto& e : first) EXPECT_TRUE(e && e->alive) << "credit " << credit;

        // Runs the first to its end; a ship arriving meanwhile is left to the second.
        auto dead = [](const engine::Ref<Enemy>& e) { return !e || !e->alive; };
        engine::Ref<Enemy> late;
        bool lateMade = false;
        for (int i = 0; i < 60 * 3 && !spawner().freeCrouteDestroy; ++i) {
            Frame();
            if (!lateMade && std::all_of(first.begin(), first.end(), dead)) {
                late = &MakeEnemy(0);
                lateMade = true;
                spawner().enemiesList.emplace_back(late);
            }
        }
        ASSERT_TRUE(lateMade) << "the first clearing took every enemy it saw";
        for (int i = 0; i < 60 * 3 && !dead(late); ++i) Frame();
        EXPECT_TRUE(dead(late)) << "the second clearing ran on what was left";
        for (int i = 0; i < 60 * 3 && !spawner().freeCrouteDestroy; ++i) Frame();
        EXPECT_TRUE(spawner().freeCrouteDestroy);
        EXPECT_FALSE(level().invulnerable);
        EXPECT_TRUE(spawner().enemiesList.empty());
        // Each credited kill of a level-0 enemy pays half of its 54 health.
        const float paid = credit ? 4.0f * 27.0f : 0.0f;
        EXPECT_NEAR(level().Money().ToFloat(), money.ToFloat() + paid, 0.01f)
            << "credit " << credit;
    }
}

TEST_F(EnemiesManTest, MiniBossComesAfterHalfOfEveryFifthLevel) {
    struct Case {
        int level;
        bool boss;
    };
    for (const Case c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{10, true}}) {
        Start([](engine::Scene&) {});
        spawner().cockpits = CockpitTemplates();
        spawner().wings = WingTemplates();
        spawner().tails = TailTemplates();
        SettleBetweenLevels();
        level().SetLevel(c.level);
        spawner().BtnNextLeve();
        for (int i = 0; i < 60 * 5 && !spawner().spawning; ++i) Frame();
        ASSERT_TRUE(spawner().spawning) << "the next-level button starts the level";
        ASSERT_GT(spawner().currLvTotal, 0);
        // Every ship is killed in the frame it appears, so each frame's list holds only
        // newcomers; their boss flags, in the order they came, go here.
        std::vector<bool> order;
        for (int i = 0; i < 60 * 120 && spawner().currLvSpawned < spawner().currLvTotal; ++i) {
            Frame();
            for (const auto& e : std::vector(spawner().enemiesList)) {
                if (!e || !e->alive) continue;
                order.push_back(e->isBoss);
                e->TakeDamage(e->health);
            }
        }
        const int total = spawner().currLvTotal;
        ASSERT_EQ(spawner().currLvSpawned, total) << "level " << c.level;
        ASSERT_EQ(static_cast<int>(order.size()), total) << "level " << c.level;
        int bosses = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (!order[i]) continue;
            ++bosses;
            EXPECT_EQ(static_cast<int>(i), total / 2 + 1)
                << "the first ship past half of " << total;
        }
        EXPECT_EQ(bosses, c.boss ? 1 : 0) << "level " << c.level;
    }
}

}  // namespace
}  // namespace game::testing
