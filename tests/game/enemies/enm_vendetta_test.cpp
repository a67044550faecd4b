// Vendetta: what can hurt it, its stage thresholds and waves, its laser, its death in the
// middle of a wave, and a whole fight from the spawner to the end of the level.
#include "game/enemies/enm_vendetta.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/audio/sound_library.hpp"
#include "game/enemies/boss_roster.hpp"
#include "tests/game/enemies/vendetta_fixture.hpp"

namespace game::testing {
namespace {

using VendettaBoss = VendettaTest;

// Health as a fraction of the maximum, as a float so that it can be compared with the stage
// thresholds.
float Share(const Enm_Vendetta& boss) {
    return (boss.health / boss.maxHealth).ToFloat();
}

// The skin on Vendetta's hull, by its index in the spawner's table.
int Skin(Enm_Vendetta& boss, const EnemiesMan& spawner) {
    const engine::TexturePtr skin = boss.gameObject()
                                        .Find("Hull")
                                        ->GetComponent<engine::MeshRenderer>()
                                        ->GetMaterial()
                                        .mainTexture();
    // The first matching entry wins, so the result tells skins apart only while the table holds no
    // duplicates. A texture from outside the table gives -1, which matches neither skin the tests
    // expect.
    for (std::size_t i = 0; i < spawner.enemyTextures.size(); ++i)
        if (spawner.enemyTextures[i] == skin) return static_cast<int>(i);
    return -1;
}

// The names are read from a live boss and from a drone made of that boss's own prefab, so a sound
// renamed on either side without the library makes this fail.
TEST_F(VendettaBoss, EveryAttackIsHeard) {
    StartFight();
    Enm_Vendetta& boss = MakeVendetta();
    engine::GameObject& o =
        scene().Instantiate(boss.dronePrefab, engine::Vec3{0.0f, 9.0f, 0.0f}, engine::kIdentity);
    const SoundLibrary library;
    for (const std::string& name :
         {boss.fxOrbRelease, boss.fxLaserFire, o.GetComponent<Enm_VendettaDrone>()->fxOrbAttack})
        EXPECT_TRUE(library.Has(name)) << name;
}

// Each act is tried twice on a fresh boss, first while it is vulnerable and then after
// SetInvin(true), so the second try must leave the health where the first one put it.
TEST_F(VendettaBoss, OnlyPlayerBulletsHurtItAndOnlyWhileNoDroneIsOut) {
    struct Case {
        const char* name;
        std::function<void(engine::Scene&, Enm_Vendetta&)> act;
        bool hurt;
    };
    // Builds an act for one layer: it puts a collider on that layer and hands it straight to the
    // trigger handler, so the outcome depends on the handler's own choice by layer and not on
    // physics.
    const auto contact = [](int layer) {
        return [layer](engine::Scene& s, Enm_Vendetta& boss) {
            engine::GameObject& o = s.CreateObject("Contact");
            o.layer = layer;
            boss.OnTriggerEnter(o.AddComponent<engine::SphereCollider>());
        };
    };
    const Case cases[] = {
        {"a player bullet", contact(kLayerPlayerBullets), true},
        {"a structure's projectile", contact(kLayerStructureProjectiles), false},
        {"the planet's body", contact(kLayerPlanetBody), false},
        {"a ship", contact(kLayerShips), false},
        {"damage (structures, powerups, the field's clearing)",
         [](engine::Scene&, Enm_Vendetta& boss) {
             // Ten times the maximum health would kill the boss if any of it counted, so unchanged
             // health shows that the whole amount was refused.
             boss.TakeDamage(boss.maxHealth * MegaInt(10.0f));
         },
         false},
    };
    StartFight();
    float x = -6.0f;
    for (const Case& c : cases) {
        // The step is added before use, so the five bosses stand at x = -3, 0, 3, 6 and 9.
        Enm_Vendetta& boss = VulnerableVendetta(1, engine::Vec3{x += 3.0f, 10.5f, 0.0f});
        const MegaInt full = boss.health;
        c.act(scene(), boss);
        EXPECT_TRUE(boss.alive) << c.name;
        // One bullet takes a fortieth of the maximum, the 0.025 that the stage tests below rely
        // on.
        if (c.hurt)
            EXPECT_EQ(boss.health, full - boss.maxHealth / MegaInt(40.0f)) << c.name;
        else
            EXPECT_EQ(boss.health, full) << c.name;

        boss.SetInvin(true);
        c.act(scene(), boss);
        EXPECT_EQ(boss.health, c.hurt ? full - boss.maxHealth / MegaInt(40.0f) : full)
            << c.name << " while invulnerable";
        // The frame lets the removal be carried out before the next case makes its own boss.
        boss.DestroyEffect(false);
        Frame(kDt);
    }
}

TEST_F(VendettaBoss, FallingPastSixtyFiveAndThirtyPercentBringsTheNextStage) {
    struct Case {
        int stage;
        float shareBefore;  // one bullet takes 0.025
        int stageAfter;
    };
    // After one bullet the shares are 0.665, 0.645, 0.305, 0.285 and 0.005. Only the second and
    // fourth fall below 0.65 and 0.30, and the last shows that stage 3 has no further stage to go
    // to.
    const Case cases[] = {
        {1, 0.69f, 1}, {1, 0.67f, 2}, {2, 0.33f, 2}, {2, 0.31f, 3}, {3, 0.03f, 3},
    };
    StartFight();
    for (const Case& c : cases) {
        Enm_Vendetta& boss = VulnerableVendetta(c.stage);
        boss.health = boss.maxHealth * MegaInt(c.shareBefore);
        Shoot(boss.transform().Position());
        EXPECT_TRUE(boss.alive);
        EXPECT_EQ(boss.stage, c.stageAfter) << c.stage << " at " << c.shareBefore;
        // The shield and the waves come together with a new stage and at no other time, so both
        // flags are compared with whether the stage changed.
        EXPECT_EQ(boss.Invin(), c.stageAfter != c.stage) << c.stage << " at " << c.shareBefore;
        EXPECT_EQ(boss.waveActive, c.stageAfter != c.stage);
        EXPECT_NEAR(Share(boss), c.shareBefore - 0.025f, 1e-4f);
        boss.DestroyEffect(false);
        Frame(kDt);
    }
}

TEST_F(VendettaBoss, EachStageSendsItsWavesAndOnlyTheirEndFreesVendetta) {
    struct Case {
        int stage;
        float spacing;  // seconds between the waves' first releases
    };
    StartFight();
    for (const Case c : {Case{1, 0.0f}, Case{2, 1.5f}, Case{3, 1.0f}}) {
        // The boss starts one stage lower, at 0 for the first case, so that NextStage() itself
        // brings it to the stage under test.
        Enm_Vendetta& boss = VulnerableVendetta(c.stage - 1);
        boss.NextStage();
        ASSERT_EQ(boss.stage, c.stage);
        EXPECT_TRUE(boss.Invin());
        EXPECT_EQ(Skin(boss, spawner()), 1) << "the shielded skin";
        // Each wave's first drone leaves three seconds after its delay.
        const float lastFirst = 3.0f + c.spacing * static_cast<float>(c.stage - 1);
        // For stage 3 the last first release is due at 3 + 1.0 * 2 = 5 s. At 4.9 s two waves have
        // sent a drone, at 5.1 s all three have, and no wave has sent its second yet.
        Run(lastFirst - 0.1f);
        EXPECT_EQ(static_cast<int>(boss.allDrones.size()), c.stage - 1) << "stage " << c.stage;
        Run(0.2f);
        EXPECT_EQ(static_cast<int>(boss.allDrones.size()), c.stage) << "stage " << c.stage;
        // The slowest wave needs its delay plus about 18 s to release six drones, so twenty more
        // seconds are enough even for stage 3.
        Run(20.0f);
        ASSERT_EQ(static_cast<int>(boss.allDrones.size()), 6 * c.stage) << "stage " << c.stage;

        // Every drone but one is shot as it dives; Vendetta stays shielded until the last.
        std::vector<engine::Ref<Enm_VendettaDrone>> drones = boss.allDrones;
        // The bound i + 1 < size leaves the last drone alone. The loop works on a copy of the
        // boss's list, so its indices hold whatever the boss does with its own list as drones die.
        for (std::size_t i = 0; i + 1 < drones.size(); ++i) {
            // Some drones may have begun their dive by now. The others must be sent first, since
            // bullets pass a circling drone.
            if (!drones[i]->attacking) drones[i]->Attack();
            Shoot(drones[i]->transform().Position());
            ASSERT_FALSE(drones[i]);
        }
        EXPECT_TRUE(boss.Invin());
        EXPECT_EQ(boss.dronesDestroyed, 6 * c.stage - 1);
        // The last drone goes without a bullet and without credit, and Vendetta must still be
        // freed inside this very call, as no frame runs before the checks.
        drones.back()->DestroyEffect(false);
        EXPECT_FALSE(boss.Invin()) << "stage " << c.stage;
        EXPECT_FALSE(boss.waveActive);
        EXPECT_EQ(Skin(boss, spawner()), 0) << "the bare skin";
        boss.DestroyEffect(false);
        Frame(kDt);
    }
}

TEST_F(VendettaBoss, ItsLaserTakesFivePercentEveryTwentyOneTicksAndIsSilentDuringWaves) {
    StartFight();
    // The tick is held before the boss exists, so that its laser count is advanced by the Ticks()
    // calls below and the number of ticks is exact.
    HoldTheTick();
    Enm_Vendetta& boss = VulnerableVendetta(1);
    const MegaInt full = level().MaxHealth();
    level().SetHealth(full);
    const MegaInt shot = full * MegaInt(0.05f);

    // Twenty ticks are one short of a shot. The second that follows gives a shot fired too early
    // the time to land and show in the health.
    Ticks(20);
    Run(1.0f);
    EXPECT_EQ(level().Health(), full);
    Ticks(1);
    Frame(kDt);
    EXPECT_GT(boss.fireEffect->startWidth, 0.0f) << "the beam widens";
    Run(1.0f);
    // With a full health of 1000 the planet would stand at 950, give or take 0.1. The tolerance
    // scales with the health because the values are large and go through floats.
    EXPECT_NEAR(level().Health().ToFloat(), (full - shot).ToFloat(), full.ToFloat() * 1e-4f);
    EXPECT_EQ(boss.fireEffect->startWidth, 0.0f);
    EXPECT_EQ(boss.fireEffect->endWidth, 0.0f);

    // A shot caught charging by the next stage never lands.
    Ticks(21);
    // One frame is enough to start the shot but not to land it, so the next stage arrives while
    // the beam is still charging.
    Frame(kDt);
    boss.NextStage();
    Run(1.0f);
    EXPECT_NEAR(level().Health().ToFloat(), (full - shot).ToFloat(), full.ToFloat() * 1e-4f);
    EXPECT_EQ(boss.fireEffect->startWidth, 0.0f);
    // Ten full laser periods pass in about three seconds. That is long before the new wave's first
    // dive, so any loss of health here could only come from the laser.
    for (int i = 0; i < 10; ++i) {
        Ticks(21);
        Run(0.3f);
    }
    EXPECT_NEAR(level().Health().ToFloat(), (full - shot).ToFloat(), full.ToFloat() * 1e-4f)
        << "silent while the drones are out";
}

TEST_F(VendettaBoss, DyingMidWaveStopsItsWavesAndKillsItsDronesWithoutCredit) {
    StartFight();
    Enm_Vendetta& boss = MakeVendetta();
    // With four of six drones out, the boss dies while one drone dives, others circle and two are
    // still to be released, so each of these states is covered.
    ASSERT_TRUE(RunUntil([&] { return boss.allDrones.size() == 4; }, 20.0f));
    ASSERT_EQ(boss.stage, 1);
    boss.allDrones[1]->Attack();
    Run(0.5f);
    // The drones and their holder are kept in Refs of the test's own, because the boss and its
    // lists cannot be read once it is gone.
    const std::vector<engine::Ref<Enm_VendettaDrone>> drones = boss.allDrones;
    const engine::Ref<engine::GameObject> holder = boss.droneHolder;
    const MegaInt money = level().Money();
    const int levelBefore = level().Level();

    boss.DestroyEffect(false);
    // This is checked before any frame runs, so the drones must die within the boss's
    // DestroyEffect call. A drone already removed and one only marked dead both pass.
    for (const auto& d : drones) EXPECT_FALSE(d && d->alive);
    Frame(kDt);
    EXPECT_FALSE(holder);
    EXPECT_EQ(level().Money(), money + MegaInt(6000.0f)) << "the boss's 6000 alone";
    EXPECT_EQ(level().Level(), levelBefore);
    // A whole wave is released within about 18 s, so a coroutine that outlived the boss would have
    // sent the two missing drones by now.
    Run(25.0f);
    EXPECT_TRUE(scene().FindObjectsOfType<Enm_VendettaDrone>().empty()) << "no wave goes on";
    EXPECT_TRUE(scene().FindObjectsOfType<Enm_Vendetta>().empty());
}

TEST_F(VendettaBoss, AScriptedFightThroughTheThreeStagesEndsTheLevelAndPays) {
    StartFight();
    // The boss list and the current boss must both be set before BtnNextLeve(), which starts the
    // level that brings Vendetta in.
    spawner().bossEnemies = boss_roster::StoryBossTemplates();
    DataMan::Data().currentBossLevel = boss_roster::kVendetta;
    Frames(120, kDt);  // the game opens between levels
    level().SetInLevel(false);
    spawner().BtnNextLeve();
    Enm_Vendetta* found = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto all = scene().FindObjectsOfType<Enm_Vendetta>();
            found = all.empty() ? nullptr : all.front();
            return found != nullptr;
        },
        30.0f));
    Enm_Vendetta& boss = *found;
    // The loop below has to test this Ref before each use of the plain reference, which is no
    // longer valid once the boss has been removed.
    const engine::Ref<Enm_Vendetta> alive(boss);
    EXPECT_EQ(boss.GetName(0), "Vendetta");
    EXPECT_EQ(level().Health(), level().MaxHealth()) << "it arrives to a refilled planet";
    const int levelBefore = level().Level();
    const MegaInt money = level().Money();
    // Half the maximum health is part of the reward. It is worked out now because the boss cannot
    // be asked after its death.
    const MegaInt worth = boss.maxHealth / MegaInt(2);

    struct StageStart {
        int stage;
        float share;
        std::size_t dronesBefore;
    };
    std::vector<StageStart> stages;
    int lastStage = 0;
    bool laserLanded = false;
    bool hurtDuringWaves = false;
    float freeFor = 0.0f;
    // The time limit keeps a stalled fight from running forever; the loop then ends with the boss
    // alive and the ASSERT after it fails.
    for (float t = 0.0f; alive && t < 400.0f; t += kDt) {
        // lastStage starts at 0, so the first pass records stage 1 as well. The share is taken
        // before this pass shoots, so it is the health at which the stage began.
        if (boss.stage != lastStage) {
            stages.push_back({boss.stage, Share(boss), boss.allDrones.size()});
            lastStage = boss.stage;
        }
        // Health is read before the pass acts, so that a drop within this pass can be put down to
        // the waves or to the laser by the state the boss is in afterwards.
        const MegaInt planet = level().Health();
        BossFightHints hints;
        boss.FightHints(hints);
        const Enm_VendettaDrone* diving = nullptr;
        // The list keeps entries for drones that are gone, so each Ref is tested before it is
        // read.
        for (const auto& d : boss.allDrones)
            if (d && d->attacking) diving = d.Get();
        // The hint must be present exactly when a drone dives, neither missing during a dive nor
        // offered while the drones only circle.
        ASSERT_EQ(hints.aimPoint.has_value(), diving != nullptr) << "aims only at a dive";
        // A diving drone is shot at once. The boss is hit only after 2.5 s without waves, and
        // freeFor grows only when the first two conditions let the last one be evaluated.
        if (hints.aimPoint) {
            Shoot(*hints.aimPoint);
        } else if (!boss.waveActive && (freeFor += kDt) > 2.5f) {
            // Hit it once the laser has had its say.
            Shoot(boss.transform().Position());
        } else {
            Frame(kDt);
        }
        if (!alive) break;
        if (boss.waveActive) {
            // Starting the wait again for every wave gives the laser its chance in each vulnerable
            // spell.
            freeFor = 0.0f;
            EXPECT_TRUE(boss.Invin());
            hurtDuringWaves = hurtDuringWaves || level().Health() < planet;
        } else {
            laserLanded = laserLanded || level().Health() < planet;
        }
    }
    ASSERT_FALSE(alive) << "Vendetta falls";
    ASSERT_EQ(stages.size(), 3u);
    // The drone list is never emptied between stages, so it holds 0 drones, then 6, then 6 + 12 =
    // 18 as the three stages begin.
    EXPECT_EQ(stages[0].dronesBefore, 0u);
    EXPECT_EQ(stages[1].dronesBefore, 6u);
    EXPECT_EQ(stages[2].dronesBefore, 18u);
    // Bullets lower the share in steps of 0.025, so stage 2 begins near 0.625 and stage 3 near
    // 0.275. The bands also show that no stage was entered late.
    EXPECT_GT(stages[1].share, 0.6f);
    EXPECT_LT(stages[1].share, 0.65f);
    EXPECT_GT(stages[2].share, 0.25f);
    EXPECT_LT(stages[2].share, 0.3f);
    EXPECT_FALSE(hurtDuringWaves) << "every diving drone was shot and the laser was silent";
    EXPECT_TRUE(laserLanded);

    Frame(kDt);
    EXPECT_TRUE(scene().FindObjectsOfType<Enm_VendettaDrone>().empty());
    EXPECT_EQ(level().Level(), levelBefore + 1) << "the level is won";
    // This is a lower bound, so anything else earned during the fight does not break it.
    EXPECT_GE(level().Money(), money + MegaInt(6000.0f) + worth);
    EXPECT_EQ(DataMan::Data().currentBossLevel, 0);
    EXPECT_EQ(EnemyBoss::beatenThisRun, 1);
}

}  // namespace
}  // namespace game::testing
