// Vivoz Reborn in its three fights: the rings and their thresholds, the rods that cannot
// be shot, the drone waves of the last fight, what may hurt it, and each fight scripted
// from its arrival to its death.
#include "game/enemies/enm_vivoz_re.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/audio/sound_library.hpp"
#include "game/enemies/enm_vendetta_drone.hpp"
#include "game/enemies/enm_vivoz_orb.hpp"
#include "game/enemies/enm_vivoz_re_broken.hpp"
#include "game/enemies/vivoz_reborn_templates.hpp"
#include "game/enemies/zirud_rod.hpp"
#include "game/progression/level_man.hpp"
#include "tests/game/enemies/boss_fight_fixture.hpp"

namespace game::testing {
namespace {

using namespace boss_roster;

// Collects raw pointers to the members that still exist and are not marked dead. They hold only
// for the moment, so callers ask again for each volley instead of keeping the result over frames.
template <typename E>
std::vector<E*> Living(const std::vector<engine::Ref<E>>& list) {
    std::vector<E*> out;
    for (const auto& ref : list)
        if (E* e = ref.Get(); e && e->alive) out.push_back(e);
    return out;
}

// Circling drones are left out because bullets pass them, and aiming at them would waste the
// volley.
std::vector<Enm_VendettaDrone*> Diving(const Enm_VivozRe& boss) {
    std::vector<Enm_VendettaDrone*> out = Living(boss.venDrones);
    std::erase_if(out, [](const Enm_VendettaDrone* d) { return !d->attacking; });
    return out;
}

class VivozReborn : public BossFight {
protected:
    // The boss of fight `phase` in orbit, its first ring up.
    Enm_VivozRe& InOrbit(int phase) {
        StartFight();
        level().SetLevel(20);  // strong enough to outlast the field clearing's blast
        // The three fights have consecutive roster numbers, so phase 0, 1 or 2 is simply added to
        // the first.
        EnemyBoss* boss = CallBoss(kVivozReborn + phase);
        EXPECT_NE(boss, nullptr);
        auto* reborn = dynamic_cast<Enm_VivozRe*>(boss);
        EXPECT_NE(reborn, nullptr);
        AwaitOrbit(*reborn);
        return *reborn;
    }

    // Both lambdas read the orb list anew each time, so orbs that die or appear during the fight
    // are taken into account. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    void ClearRing(Enm_VivozRe& boss) {
        const int ring = boss.stage;
        ASSERT_TRUE(FightUntil<Enemy>([&] { return Living(boss.orbList).empty(); },
                                      [&] { return Living(boss.orbList); }))
            << "ring " << ring;
    }

    // Drones shot as they dive until the stage's waves are all gone.
    void ClearDrones(Enm_VivozRe& boss) {
        // The target covers the current stage alone: stage 2 sends two waves, so two wave sizes
        // must be gone before the fight stops.
        const int wanted = boss.stage * Enm_VivozRe::venWaveSize;
        ASSERT_TRUE(FightUntil<Enm_VendettaDrone>([&] { return boss.venDronesDestroyed >= wanted; },
                                                  [&] { return Diving(boss); }, 6000))
            << "stage " << boss.stage;
    }

    int LivingRods(const Enm_VivozRe& boss) { return static_cast<int>(Living(boss.rods).size()); }
};

TEST_F(VivozReborn, EachFightWearsItsOwnSkinAndNameAndStartsShielded) {
    const char* names[] = {"Vivoz Reborn", "Vivoz Reborn, the Spined", "Vivoz Reborn, Hive Heart"};
    // The phase number is also the index of the skin in the spawner's table, and all three fights
    // open with the same ring of five orbs.
    for (int phase = 0; phase < 3; ++phase) {
        Enm_VivozRe& boss = InOrbit(phase);
        EXPECT_EQ(boss.phase, phase);
        EXPECT_EQ(boss.GetName(0), names[phase]);
        EXPECT_EQ(
            boss.gameObject().GetComponent<engine::MeshRenderer>()->GetMaterial().mainTexture(),
            spawner().enemyTextures[static_cast<std::size_t>(phase)]);
        EXPECT_TRUE(boss.Invin());
        EXPECT_EQ(boss.stage, 1);
        EXPECT_EQ(Living(boss.orbList).size(), 5u);
        TearDown();
        SetUp();
    }
}

TEST_F(VivozReborn, EveryAttackIsHeard) {
    StartFight();
    const SoundLibrary library;
    for (int phase = 0; phase < 3; ++phase) {
        // The bosses are made straight from their templates, without being called into a fight,
        // because only the names they carry are needed.
        auto& boss =
            *scene()
                 .Instantiate(VivozRebornTemplate(phase), engine::Vec3{0.0f}, engine::kIdentity)
                 .GetComponent<Enm_VivozRe>();
        for (const std::string& name :
             {boss.fxLaserFire, boss.sfxRingRise, boss.sfxRodRelease, boss.venFxOrbRelease})
            EXPECT_TRUE(library.Has(name)) << name;
    }
    auto& broken =
        *scene()
             .Instantiate(VivozRebornBrokenTemplate(), engine::Vec3{0.0f}, engine::kIdentity)
             .GetComponent<Enm_VivozReBroken>();
    EXPECT_TRUE(library.Has(broken.sfxGroan)) << broken.sfxGroan;
}

TEST_F(VivozReborn, OneHitPastAThresholdRaisesExactlyOneRingAndShieldsAtOnce) {
    struct Case {
        int phase;
        float share;   // of the maximum health, in one hit
        int nextRing;  // orbs of the ring it raises
    };
    // A fifth of the health does not reach the first third; three quarters passes two thirds
    // of phase 1 and both halves' threshold of phase 0, yet only one ring comes.
    for (const Case c : {Case{0, 0.75f, 6}, Case{1, 0.75f, 6}, Case{1, 0.4f, 6}}) {
        // A hit of 0.75 leaves 0.25 of the health, which is below both thresholds of phase 1, yet
        // the stage must move by one only. A hit of 0.4 leaves 0.6 and passes just the first.
        Enm_VivozRe& boss = InOrbit(c.phase);
        ClearRing(boss);
        // A shielded boss would ignore the hit, so the case has a meaning only once the ring is
        // down.
        ASSERT_FALSE(boss.Invin());
        boss.TakeDamage(boss.maxHealth * MegaInt(c.share));
        EXPECT_TRUE(boss.alive);
        EXPECT_TRUE(boss.Invin()) << "phase " << c.phase;
        EXPECT_EQ(boss.stage, 2) << "phase " << c.phase;
        EXPECT_EQ(Living(boss.orbList).size(), static_cast<std::size_t>(c.nextRing));
        // A second hit of the full maximum would kill it if any were let through. No frame runs in
        // between, so the shield has to go up inside the first TakeDamage call.
        const MegaInt shielded = boss.health;
        boss.TakeDamage(boss.maxHealth);
        EXPECT_EQ(boss.health, shielded) << "the new ring shields it at once";
        TearDown();
        SetUp();
    }
}

TEST_F(VivozReborn, AHitThatStaysAboveTheThresholdBringsNoRing) {
    Enm_VivozRe& boss = InOrbit(1);
    ClearRing(boss);
    // This leaves 0.8 of the health, above the first threshold, so the boss stays open to further
    // hits.
    boss.TakeDamage(boss.maxHealth * MegaInt(0.2f));
    EXPECT_FALSE(boss.Invin());
    EXPECT_EQ(boss.stage, 1);
    EXPECT_TRUE(Living(boss.orbList).empty());
}

TEST_F(VivozReborn, EveryDamageSourceHurtsItWhileVulnerableAndNoneWhileShielded) {
    struct Source {
        const char* name;
        std::function<void(Enm_VivozRe&)> hit;
    };
    // The same three sources are run against one boss, first shielded and then vulnerable. Their
    // damage is small, since a hit past the threshold would raise a ring and shield the boss from
    // the next source.
    const Source sources[] = {
        {"structure or powerup damage",
         [](Enm_VivozRe& b) { b.TakeDamage(b.maxHealth * MegaInt(0.05f)); }},
        {"a player bullet", [this](Enm_VivozRe& b) { Volley(std::vector<Enemy*>{&b}); }},
        {"the field cleared with credit",
         [this](Enm_VivozRe&) {
             // The clearing does its damage over the following frames, not in the call, so the
             // source runs forty frames before the health is compared.
             spawner().DestroyAllEnemies(true, 0.0f);
             Frames(40, kDt);
         }},
    };
    Enm_VivozRe& boss = InOrbit(0);
    for (const Source& s : sources) {
        const MegaInt before = boss.health;
        s.hit(boss);
        EXPECT_EQ(boss.health, before) << s.name << " while shielded";
    }
    ClearRing(boss);
    ASSERT_FALSE(boss.Invin());
    // The clearing's blast is small against a boss of this level, but it tells.
    for (const Source& s : sources) {
        // The health is read again for every source, because each one lowers it and must show a
        // drop of its own.
        const MegaInt before = boss.health;
        s.hit(boss);
        EXPECT_LT(boss.health, before) << s.name;
    }
}

TEST_F(VivozReborn, ItsRodsCannotBeShotAndLastUntilItDies) {
    Enm_VivozRe& boss = InOrbit(1);
    // Three at orbit entry and one with the first ring, released one to three seconds apart.
    for (int i = 0; i < 600 && LivingRods(boss) < 4; ++i) Frame(kDt);
    // The wait has ended at four rods or at its frame limit. These further frames would bring out
    // a fifth if one were due, so the next check holds the count to exactly four.
    Frames(200, kDt);
    ASSERT_EQ(LivingRods(boss), 4);
    std::vector<engine::Ref<ZirudRod>> rods = boss.rods;
    // Living() is asked again for each volley, and the count of four after all the shots shows
    // that none of the rods fell.
    for (int i = 0; i < 20; ++i) Volley(Living(rods), 2);
    for (ZirudRod* rod : Living(rods)) {
        // Direct damage of ten times a rod's health is tried as well, so the rods must refuse more
        // than bullets.
        rod->TakeDamage(rod->maxHealth * MegaInt(10.0f));
        EXPECT_FALSE(rod->rodActive) << "never lit";
        EXPECT_FALSE(rod->zirud) << "no owner";
    }
    EXPECT_EQ(Living(rods).size(), 4u);

    ClearRing(boss);
    // The hit leaves 0.6 of the health, enough to raise the second ring and not the third, so
    // exactly one more rod is due.
    boss.TakeDamage(boss.maxHealth * MegaInt(0.4f));  // the second ring brings a fifth rod
    for (int i = 0; i < 300 && LivingRods(boss) < 5; ++i) Frame(kDt);
    EXPECT_EQ(LivingRods(boss), 5);

    // The list is copied again because the first copy lacks the fifth rod, and the boss's own list
    // cannot be read after its death.
    rods = boss.rods;
    boss.DestroyEffect(false);
    Frame(kDt);
    EXPECT_TRUE(Living(rods).empty());
}

TEST_F(VivozReborn, OrbsDestroyedWithoutCreditDoNotCountTowardTheRing) {
    Enm_VivozRe& boss = InOrbit(0);
    std::vector<Enemy*> orbs = Living(boss.orbList);
    ASSERT_EQ(orbs.size(), 5u);
    // Passing false removes the orbs without credit, as opposed to a player's kill. The ring then
    // still owes all five orbs, so the shield stays up although none is left on the field.
    for (Enemy* orb : orbs) orb->DestroyEffect(false);
    Frame(kDt);
    EXPECT_EQ(boss.orbsDestroyed, 0);
    EXPECT_TRUE(boss.Invin());
    EXPECT_EQ(boss.orbsToSpawn, 5);
}

TEST_F(VivozReborn, InTheDroneFightItTurnsVulnerableOnlyWhenEveryDroneIsGone) {
    Enm_VivozRe& boss = InOrbit(2);
    ClearRing(boss);
    // In this fight clearing the ring is only the first half: the shield and the silent laser last
    // until the wave is gone too.
    EXPECT_TRUE(boss.Invin()) << "the drones come first";
    EXPECT_FALSE(boss.isFiring);
    // All but the last diving drone shot.
    const int wave = Enm_VivozRe::venWaveSize;
    // Stopping one drone short shows that nearly finishing the wave is not enough. The second
    // fight then removes the last drone, and the shield and the laser must both switch.
    ASSERT_TRUE(FightUntil<Enm_VendettaDrone>([&] { return boss.venDronesDestroyed >= wave - 1; },
                                              [&] { return Diving(boss); }, 6000));
    EXPECT_TRUE(boss.Invin());
    EXPECT_FALSE(boss.isFiring);
    ASSERT_TRUE(FightUntil<Enm_VendettaDrone>([&] { return boss.venDronesDestroyed >= wave; },
                                              [&] { return Diving(boss); }, 2000));
    EXPECT_FALSE(boss.Invin());
    EXPECT_TRUE(boss.isFiring);
    EXPECT_EQ(boss.venDrones.size(), static_cast<std::size_t>(wave));
}

TEST_F(VivozReborn, TheMainLaserBurnsEvery26TicksAndFallsSilentWhileDronesAreOut) {
    struct Case {
        int phase;
        bool clearRing;  // the drone fight's first ring cleared: drones are out
        bool burns;
    };
    for (const Case c :
         {Case{0, false, true}, Case{1, false, true}, Case{2, false, true}, Case{2, true, false}}) {
        Enm_VivozRe& boss = InOrbit(c.phase);
        if (c.clearRing) ClearRing(boss);
        // The tick is held only after the ring is cleared and before tickCount is read, so the
        // count cannot move between the reading and the ticks given below.
        HoldTheTick();
        level().SetHealth(level().MaxHealth());
        const MegaInt full = level().Health();
        // Brings the count to the next multiple of 26. From 30 it gives 26 - 4 = 22 ticks, which
        // makes 52; from an exact multiple it gives a full 26, never zero.
        Ticks(26 - boss.tickCount % 26);
        Frames(30, kDt);  // it widens, fires and narrows
        if (c.burns)
            EXPECT_LT(level().Health(), full) << "phase " << c.phase;
        else
            EXPECT_EQ(level().Health(), full) << "phase " << c.phase;
        TearDown();
        SetUp();
    }
}

TEST_F(VivozReborn, EachFightScriptedToItsDeathEndsTheLevelAndPays) {
    struct Case {
        int phase;
        std::vector<int> rings;
        bool flashesThePlanet;
    };
    // Each number is the size of one ring. The boss of phase 0 has two stages and the others
    // three, and only the drone fight ends without the flash on the planet.
    const Case cases[] = {{0, {5, 6}, true}, {1, {5, 6, 7}, true}, {2, {5, 6, 7}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Enm_VivozRe& boss = InOrbit(c.phase);
        // The plain reference is valid until the last round's bullets kill the boss, so the code
        // that may run after its death goes through this Ref.
        const engine::Ref<Enm_VivozRe> alive = &boss;  // empty once its death has been carried out
        level().reactorResistance = 0.01f;             // the planet lives through the long fights
        const int levelBefore = level().Level();
        const MegaInt moneyBefore = level().Money();
        // Taken at the start, since the maximum health cannot be read once the boss is gone.
        const MegaInt worth = boss.maxHealth / MegaInt(2);
        std::size_t dronesReleased = 0;
        for (std::size_t k = 0; k < c.rings.size(); ++k) {
            const int stage = static_cast<int>(k) + 1;
            ASSERT_EQ(boss.stage, stage);
            EXPECT_TRUE(boss.Invin());
            EXPECT_EQ(Living(boss.orbList).size(), static_cast<std::size_t>(c.rings[k]));
            if (c.phase > 0) {
                // Three rods come with the orbit and one with each ring, so stages 1, 2 and 3 have
                // 4, 5 and 6. They are released one by one, hence the wait for the count.
                const int rods = 3 + stage;
                for (int i = 0; i < 600 && LivingRods(boss) < rods; ++i) Frame(kDt);
                EXPECT_EQ(LivingRods(boss), rods);
            }
            ClearRing(boss);
            if (c.phase == 2) {
                EXPECT_TRUE(boss.Invin());
                ClearDrones(boss);
                // The boss's list keeps the drones of earlier stages, so the expected size is a
                // running total of 1, then 1 + 2 = 3, then 3 + 3 = 6 waves.
                dronesReleased += static_cast<std::size_t>(stage * Enm_VivozRe::venWaveSize);
                EXPECT_EQ(boss.venDrones.size(), dronesReleased);
            }
            EXPECT_FALSE(boss.Invin());
            // Bullets until the next ring (or its death): the hit that passes the
            // threshold shields it in the same frame.
            const bool last = k + 1 == c.rings.size();
            // The empty test must come before the stage is read, because the last round ends with
            // the boss removed and not with a new stage.
            ASSERT_TRUE(FightUntil<Enemy>([&] { return !alive || alive->stage != stage; },
                                          [&] { return std::vector<Enemy*>{alive.Get()}; }));
            // The boss must be gone after its last ring and still there after each earlier one, so
            // dying early and surviving the end both fail here.
            ASSERT_EQ(static_cast<bool>(alive), !last);
            if (!last) {
                EXPECT_TRUE(boss.Invin());
            }
        }
        EXPECT_EQ(level().Level(), levelBefore + 1);
        EXPECT_GE(level().Money(), moneyBefore + MegaInt(6000.0f) + worth);
        EXPECT_EQ(EnemyBoss::beatenThisRun, 1);
        EXPECT_EQ(DataMan::Data().currentBossLevel, 0);
        // The flash is read a few frames after the death, and its red channel stands for its
        // strength: well above zero where it is expected and exactly zero in the drone fight.
        Frames(6, kDt);
        const float flash = level().planetRenderer->GetMaterial().GetColor("_WhiteOut").r;
        if (c.flashesThePlanet)
            EXPECT_GT(flash, 0.5f);
        else
            EXPECT_EQ(flash, 0.0f);
        // The holders for orbs, rods, drones and orb bullets must leave with the boss, so that
        // nothing it released stays in the scene after the level ends.
        EXPECT_EQ(scene().Find("Game/OrbHolder"), nullptr);
        EXPECT_EQ(scene().Find("Game/RodHolder"), nullptr);
        EXPECT_EQ(scene().Find("Game/DroneHolder"), nullptr);
        EXPECT_EQ(scene().Find("Effects/Temp/BulletHolder/OrbBulletHolder"), nullptr);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace game::testing
