// The story bosses' base: arrival refills the planet, invulnerability with its white flash,
// the approach into orbit, and what its death does with and without credit.
#include "game/enemies/enemy_boss.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/core/balance_vars.hpp"
#include "tests/game/enemies/enemies_fixture.hpp"

namespace game::testing {
namespace {

// Takes a story boss through its life: Make brings it in, which refills the planet and makes it
// invulnerable, frames carry it into orbit, and damage or DestroyEffect ends it. Damage counts
// only after SetInvin(false), so tests that hurt the boss call that first. The results are read
// from shared game state, the level's money and number, LevelEndMan and DataMan, and compared with
// values noted before the death.
class Boss : public EnemiesTest {
protected:
    EnemyBoss& Make(engine::Vec3 at = {0.0f, 25.0f, 0.0f}) {
        engine::GameObject& o = scene().CreateObject("Boss", &spawner().transform());
        o.transform().SetPosition(at);
        o.transform().SetRotation(engine::LookRotation(-at, engine::kBack));
        // The mesh has to be in place before GenerateCollider, which makes one box per mesh.
        o.AddComponent<engine::MeshRenderer>().mesh = engine::gen::Sphere(1.0f, 12, 6);
        auto& boss = o.AddComponent<EnemyBoss>();
        boss.EnemiesManInstance = &spawner();
        boss.CustomAwake(3, 1.0f, true);
        boss.GenerateCollider(true);
        return boss;
    }
};

TEST_F(Boss, ArrivingRefillsThePlanetAtSevenLevelsHigherAndInvulnerable) {
    Start();
    // The planet is damaged first, so that the refill can be seen.
    level().SetHealth(MegaInt(100.0f));
    EnemyBoss& boss = Make();
    EXPECT_EQ(level().Health(), level().MaxHealth());
    // Make passes level 3 and the boss adds seven, so its health is that of level 10 with the boss
    // factor, about 1708.1.
    EXPECT_EQ(boss.level, 10);
    EXPECT_NEAR(boss.maxHealth.ToFloat(), 54.0 * std::pow(1.53, 10) * 0.45, 0.05);
    EXPECT_EQ(boss.gameObject().layer, 20);
    EXPECT_TRUE(boss.Invin());
    Frames(80);
    EXPECT_FLOAT_EQ(
        boss.GetComponent<engine::MeshRenderer>()->GetMaterial().GetColor("_WhiteOut").r, 0.7f);
}

TEST_F(Boss, AnInvulnerableBossTakesNoDamageAtAll) {
    Start();
    EnemyBoss& boss = Make();
    const MegaInt full = boss.health;
    // Ten times the full health would kill at once if any of it got through.
    boss.TakeDamage(full * MegaInt(10.0f));
    EXPECT_TRUE(boss.alive);
    EXPECT_EQ(boss.health, full);
    boss.SetInvin(false);
    boss.TakeDamage(MegaInt(10.0f));
    EXPECT_EQ(boss.health, full - MegaInt(10.0f));
}

TEST_F(Boss, ItSlowsIntoItsOrbitAndCirclesThePlanet) {
    Start();
    EnemyBoss& boss = Make();
    int frames = 0;
    // The limit on frames ends the loop if orbit is not reached, and the assertion after it then
    // reports the failure.
    while (!boss.inOrbit && frames < 2000) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(boss.inOrbit);
    const engine::Vec3 p = boss.transform().Position();
    EXPECT_LT(glm::length(p), EnemyBoss::orbitDist);
    EXPECT_GT(glm::length(p), 10.0f);
    Frames(60);
    // In orbit the distance stays fixed while the position moves on; six degrees at 11 units is a
    // step of about 1.15.
    EXPECT_NEAR(glm::length(boss.transform().Position()), glm::length(p), 1e-3f);
    EXPECT_GT(glm::length(boss.transform().Position() - p),
              0.5f);  // six degrees a second at ~11 units
}

TEST_F(Boss, DestroyedWithoutCreditItStillPaysSixThousand) {
    Start();
    EnemyBoss& boss = Make();
    const MegaInt before = level().Money();
    const int levelBefore = level().Level();
    boss.DestroyEffect(false);
    // The 6000 is a flat reward paid for any death, unlike an ordinary enemy, which pays nothing
    // without credit. The level does not end.
    EXPECT_EQ(level().Money(), before + MegaInt(6000.0f));
    EXPECT_EQ(level().Level(), levelBefore);
    EXPECT_FALSE(LevelEndMan::instance->forceNextSpeech);
}

TEST_F(Boss, KilledByDamageItEndsTheLevelAndClearsTheStoryBossThroughTheSetter) {
    Start();
    DataMan::Data().currentBossLevel = 2;
    DataMan::Data().precentDamMult = 0.4f;  // softened by deaths during the boss fight
    EnemyBoss& boss = Make();
    // Without this the blow below would be ignored and the boss would live.
    boss.SetInvin(false);
    const MegaInt before = level().Money();
    const int levelBefore = level().Level();
    const MegaInt worth = boss.maxHealth / MegaInt(2);
    boss.TakeDamage(boss.health);
    EXPECT_FALSE(boss.alive);
    EXPECT_TRUE(LevelEndMan::instance->forceNextSpeech);
    EXPECT_EQ(DataMan::Data().currentBossLevel, 0);
    // The softened multiplier goes back from 0.4 to its maximum, so the help given in this fight
    // does not carry over.
    EXPECT_FLOAT_EQ(DataMan::Data().precentDamMult, BalanceVars::enmBoss_DamMultMax);
    EXPECT_EQ(level().Level(), levelBefore + 1);
    // The kill pays its usual half of maximum health, about 854, on top of the 6000. The check is
    // a lower bound, which leaves room for other income when the level ends.
    EXPECT_GE(level().Money(), before + MegaInt(6000.0f) + worth);
}

}  // namespace
}  // namespace game::testing
