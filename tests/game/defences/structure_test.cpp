// The structure base: its tick cadence, its target search, the model parts its level
// shows, the upgrade textures, the projectile pool and the damage its projectiles carry.
#include <string>
#include <vector>

#include "defences_fixture.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/renderer.hpp"
#include "game/core/balance_vars.hpp"
#include "game/defences/bullet_structure.hpp"
#include "game/defences/structure_projectile.hpp"
#include "game/progression/achi_man.hpp"
#include "game/progression/speech_manager.hpp"
#include "game/progression/text_box_builder.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "test_structures.hpp"

namespace game::testing {
namespace {

// Runs structures on a live planet and checks what they record, show and fire. Most tests place
// one sentry or launcher on slot 0, then either raise ticks by hand or call the search, the firing
// and the level change directly. A sentry logs the value of `now` at a search or shot, so that
// number has to be set before the tick it stands for. Tests that need a changed kind start with no
// kinds and hand the planet their own before placing it. Table tests that place a structure per
// case rebuild the fixture after each case, so no target or level carries over.
class StructureTest : public DefencesTest {
protected:
    Sentry& PlaceSentry(float reloadTime, int level = 1) {
        Start({SentryKind(reloadTime)});
        HoldTheTick();
        // The downcast below holds because the only kind started here is SentryKind, whose build
        // adds a Sentry.
        Structure* s = Place(0, level);
        EXPECT_NE(s, nullptr);
        return *static_cast<Sentry*>(s);
    }

    // Raises `n` ticks, telling the sentry which one it is.
    static void TicksFor(Sentry& s, int n) {
        for (int i = 0; i < n; ++i) {
            // Set before the tick is raised, so a search or shot made during it is logged under
            // this number. The count starts again from 0 on each call.
            s.now = i;
            Ticks(1);
        }
    }
};

// A search that finds an enemy leads to a shot in the same tick, so with an enemy the two logs
// match. Without one the searches come six ticks apart whatever the reload time.
TEST_F(StructureTest, FiresOnceEveryWholeReloadPlusOneTickAndSearchesEverySixthTickWhenIdle) {
    struct Case {
        float reloadTime;
        bool enemy;
        std::vector<int> searches, shots;
    };
    // The gap between shots is the whole part of the reload time plus one: 5.0 gives 5 + 1 = 6
    // ticks, so shots at 0, 6 and 12, while 0.5 gives 0 + 1 = 1, a shot at each tick.
    const Case cases[] = {
        {5.0f, true, {0, 6, 12}, {0, 6, 12}},
        {0.5f, true, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
        {5.0f, false, {0, 6, 12}, {}},
        {0.5f, false, {0, 6, 12}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reload " + std::to_string(c.reloadTime) + (c.enemy ? " with" : " without") +
                     " an enemy");
        Sentry& s = PlaceSentry(c.reloadTime);
        if (c.enemy) EnemyAt(FromStructure(s, 4.0f, 2.0f));
        // Only the case that fires at each tick lists more than three shots, and it runs ticks 0
        // to 5. The others need 13 ticks, because their third entry falls on tick 12.
        TicksFor(s, c.shots.size() > 3 ? 6 : 13);
        EXPECT_EQ(s.searches, c.searches);
        EXPECT_EQ(s.shots, c.shots);
        EXPECT_EQ(static_cast<bool>(s.currentTarget), c.enemy);
        // The framework calls this pair once per test, not per case, so the loop does it by hand.
        // The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(StructureTest, ADisabledStructureSitsOutTheTick) {
    Sentry& s = PlaceSentry(0.5f);
    EnemyAt(FromStructure(s, 4.0f, 2.0f));
    s.SetEnabled(false);
    Ticks(3);
    // An empty search log shows that a disabled structure does not even look for a target, which
    // an empty shot log alone would not prove. Once enabled again, it fires on the very next tick.
    EXPECT_TRUE(s.searches.empty());
    s.SetEnabled(true);
    Ticks(1);
    EXPECT_EQ(s.shots.size(), 1u);
}

TEST_F(StructureTest, DamagePerShotUsesTheReloadTimeAndDamagePerSecondTheTickRate) {
    Sentry& s = PlaceSentry(5.0f, 3);
    const MegaInt perTick = PlanetMan::StructDPTAtLv(3, 0);
    EXPECT_EQ(s.damagePerTick, perTick);
    // With a reload time of 5 and a multiplier of 1, a shot carries 5 × 1 × 5 = 25 times the
    // damage per tick. With the multiplier at 3 it carries 75 times.
    EXPECT_EQ(s.DamagePerShot(), perTick * MegaInt(5.0f) * MegaInt(1.0f) * MegaInt(5.0f));
    LevelMan::totalDmgMult = 3.0f;
    EXPECT_EQ(s.DamagePerShot(), perTick * MegaInt(5.0f) * MegaInt(3.0f) * MegaInt(5.0f));
    // Checked while the multiplier is still 3: the rate is ten times the damage per tick and
    // leaves that multiplier out.
    EXPECT_EQ(s.DamagePerSecond(), perTick * MegaInt(10));

    s.stuctureUpgradeMult = 2.5f;
    // SetDamage works the upgrade multiplier into the stored damage per tick, so it is called
    // after the multiplier changes. The level's multiplier, still 3 here, does not enter the
    // stored value.
    s.SetDamage();
    EXPECT_EQ(s.damagePerTick, perTick * MegaInt(2.5f));
}

// Where the test puts an enemy, relative to the structure: `distance` away and `height`
// above its horizon plane (two placed alike stand at one spot, at exactly one distance).
struct Placement {
    // `distance` is the straight line to the structure, not the run along the horizon. It must be
    // at least as large as `height` is in size, or the square root that places the enemy gets a
    // negative argument.
    float distance, height;
    bool enemy = true;  // false: a collider on the enemy layer with no enemy on it
};

TEST_F(StructureTest, TheSearchTakesTheNearestEnemyAboveTheHorizonWithinNineUnits) {
    struct Case {
        std::string name;
        std::vector<Placement> placed;
        int expected;  // index into `placed`, -1 for none
    };
    // The limit is exclusive: 8.9 is in reach and 9.0 is not. Height is judged before nearness, so
    // 7.0 above the horizon wins over 1.5 below it, and a tie goes to the one placed first.
    const Case cases[] = {
        {"the nearer of 8.5 and 8.9", {{8.9f, 3.0f}, {8.5f, 3.0f}}, 1},
        {"nothing at 9.0", {{9.0f, 3.0f}}, -1},
        {"nothing below the horizon, however near", {{2.0f, -0.5f}}, -1},
        {"above the horizon beats nearer below it", {{1.5f, -0.3f}, {7.0f, 1.0f}}, 1},
        {"the first reported of two at one distance", {{6.0f, 2.0f}, {6.0f, 2.0f}}, 0},
        {"no target without an enemy on the collider", {{3.0f, 1.0f, false}, {7.0f, 1.0f}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sentry& s = PlaceSentry(5.0f);
        // Filled in the order of `placed`, so `expected` can index both lists.
        std::vector<engine::GameObject*> objects;
        for (const Placement& p : c.placed) {
            const engine::Transform& t = s.transform();
            // The height and this run form a right triangle with `distance` as its long side: 9
            // away and 3 up gives a run of √(81 − 9) ≈ 8.49.
            const float along = std::sqrt(p.distance * p.distance - p.height * p.height);
            engine::Vec3 at = t.Position() + t.Up() * p.height + t.Forward() * along;
            // On the edge, the point must not fall inside by float rounding.
            while (p.distance == Structure::kTargetDistance &&
                   glm::distance(at, t.Position()) < p.distance)
                at += t.Forward() * 1e-5f;
            if (p.enemy) {
                objects.push_back(&EnemyAt(at).gameObject());
            } else {
                // This object passes a filter by layer but has no Enemy component. It is the
                // nearer of the two in its case, so a search that stopped at the closest collider
                // would come back without a target.
                engine::GameObject& o = scene().CreateObject("NotAnEnemy");
                o.layer = kLayerEnemies;
                o.transform().SetPosition(at);
                o.AddComponent<engine::BoxCollider>().isTrigger = true;
                // The search below runs before any frame, so physics must be told here where the
                // collider now stands.
                engine::Physics::SyncTransforms();
                objects.push_back(&o);
            }
        }
        const bool found = s.FindTarget(0.0f, Structure::kTargetDistance);
        EXPECT_EQ(found, c.expected >= 0);
        if (c.expected >= 0) {
            EXPECT_EQ(&s.currentTarget->gameObject(),
                      objects[static_cast<std::size_t>(c.expected)]);
        } else {
            EXPECT_FALSE(s.currentTarget);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(StructureTest, ADestroyedTargetLeavesTheTargetEmpty) {
    Sentry& s = PlaceSentry(5.0f);
    Enemy& e = EnemyAt(FromStructure(s, 4.0f, 2.0f));
    ASSERT_TRUE(s.FindTarget(0.0f, 9.0f));
    scene().Destroy(e.gameObject());
    // Destruction is deferred, so a frame has to pass before the reference reads as empty. The
    // search after it finds nothing because this was the only enemy.
    Frame();
    EXPECT_FALSE(s.currentTarget);
    EXPECT_FALSE(s.FindTarget(0.0f, 9.0f));
}

TEST_F(StructureTest, ALevelChangeShowsAModelPartPerTenLevelsButNeverTheLast) {
    struct Case {
        int from, to;
        std::vector<bool> before, after;
    };
    // The number of parts shown is the level divided by ten in whole numbers, capped at one less
    // than the parts there are: 9 gives 0, 15 gives 1, 35 gives 3, and 100 gives 3 instead of 10.
    const Case cases[] = {
        {9, 10, {false, false, false, false}, {true, false, false, false}},
        {15, 35, {true, false, false, false}, {true, true, true, false}},
        {1, 100, {false, false, false, false}, {true, true, true, false}},
        {1, 9, {false, false, false, false}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Sentry& s = PlaceSentry(5.0f, c.from);
        // An entry with no object counts as hidden, so the result has one flag per entry either
        // way.
        auto shown = [&s] {
            std::vector<bool> on;
            for (const auto& part : s.modelLevels) on.push_back(part && part->ActiveSelf());
            return on;
        };
        ASSERT_EQ(s.modelLevels.size(), 4u);
        // The sentry's build fills only entries 1 and 3. Placing it puts the base plate's stages
        // into the gaps at 0 and 2, so the kind's parts and the plate's appear in turn.
        EXPECT_EQ(s.modelLevels[0]->name, "Base01");
        EXPECT_EQ(s.modelLevels[2]->name, "Base02");
        EXPECT_EQ(shown(), c.before);
        s.SetLevel(c.to);
        EXPECT_EQ(shown(), c.after);
        EXPECT_EQ(s.Level(), c.to);
        EXPECT_EQ(s.damagePerTick, PlanetMan::StructDPTAtLv(c.to, 0));
        TearDown();
        SetUp();
    }
}

TEST_F(StructureTest, ALevelChangePlaysTheKindsSpeechOnlyTheFirstTime) {
    // No kinds yet: the text box and the speech manager must exist before the structure is placed,
    // because placing it already plays the speech.
    Start({});
    SpeechScptObj speech{
        "Str00 Sentry online", SpeechType::Other, {{Speaker::Core, "", "Sentry online."}}};
    engine::GameObject& canvas = *scene().Find("HudCanvas");
    TextBoxMan& box = BuildTextBox(canvas);
    auto& speeches = scene().CreateObject("Speeches").AddComponent<SpeechManager>();
    speeches.speeches = {speech};
    speeches.otherData = &DataMan::Data();
    engine::Prefab kind = SentryKind();
    // The first build is copied out before `kind.build` is replaced, and the new one runs it
    // first, since the Sentry it adds is what receives the speech. The pointer leads into
    // `speeches.speeches`, so that list must not grow afterwards.
    const auto build = kind.build;
    kind.build = [build, &speeches](engine::GameObject& o) {
        build(o);
        o.GetComponent<Sentry>()->levelUpSpeeches = {&speeches.speeches[0]};
    };
    planet().structureTypes = {kind};
    Structure* s = Place(0, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(DataMan::Data().readSpeechNames, std::vector<std::string>{"Str00 Sentry online"});
    EXPECT_EQ(box.currentSpeechFull.name, "Str00 Sentry online");

    // The box is emptied so that a second playing would show up as a name in it. The list of read
    // names stays at one entry as well.
    box.currentSpeechFull = SpeechScptObj{};
    s->SetLevel(2);
    EXPECT_EQ(DataMan::Data().readSpeechNames.size(), 1u);
    EXPECT_TRUE(box.currentSpeechFull.name.empty()) << "played once per game";
}

TEST_F(StructureTest, EveryLevelChangeGrantsTheKindsAchievement) {
    Start({});
    scene().CreateObject("Achievements").AddComponent<AchiMan>();
    std::vector<int> granted;
    AchiMan::achievementUnlocked.Subscribe([&granted](int a) { granted.push_back(a); });
    engine::Prefab kind = SentryKind();
    const auto build = kind.build;
    kind.build = [build](engine::GameObject& o) {
        build(o);
        o.GetComponent<Sentry>()->levelUpAchis = {5};
    };
    planet().structureTypes = {kind};
    Structure* s = Place(0, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(granted, std::vector<int>{5}) << "building it is its first level";
    // Unlike a speech, the grant is raised again at the second change, so a listener has to cope
    // with repeats.
    s->SetLevel(2);
    EXPECT_EQ(granted, (std::vector<int>{5, 5})) << "reported again; the profile keeps the first";
}

TEST_F(StructureTest, InitNamesTheStructureAndPutsTheBasePlateOnItsSlot) {
    Sentry& s = PlaceSentry(5.0f, 4);
    EXPECT_EQ(s.gameObject().name, "Sentry");
    engine::GameObject* slot = planet().structureHolders[0].Get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(s.transform().Parent(), &slot->transform());
    ASSERT_TRUE(s.structureBase);
    EXPECT_EQ(s.structureBase.Get(), slot->FindChild("Base"));
    EXPECT_LT(glm::distance(s.structureBase->transform().Up(), slot->transform().Up()), 1e-5f);
    EXPECT_EQ(s.structIndex, 0);
    EXPECT_EQ(s.Level(), 4);
}

TEST_F(StructureTest, TheUpgradeTextureIsClampedAndDressesEverythingButEffects) {
    Sentry& s = PlaceSentry(5.0f);
    ASSERT_EQ(level().upgradeMats.size(), 4u);
    // Four textures make 3 the highest index, so 99 is brought down to 3.
    s.SetMatIndex(99);
    EXPECT_EQ(s.MatIndex(), 3);
    engine::GameObject& slot = *planet().structureHolders[0].Get();
    int dressed = 0, effects = 0;
    // The walk starts at the slot because the base plate hangs there and not under the sentry.
    // Passing true takes in switched-off parts: at level 1 the plate's stages and the sentry's own
    // parts are hidden, yet must already wear the texture for when a later level shows them.
    for (engine::Renderer* r : slot.GetComponentsInChildren<engine::Renderer>(true)) {
        if (r->gameObject().CompareTag("Effect")) {
            ++effects;
            EXPECT_NE(r->GetMaterial().mainTexture(), level().upgradeMats[3])
                << r->gameObject().name;
        } else {
            ++dressed;
            EXPECT_EQ(r->GetMaterial().mainTexture(), level().upgradeMats[3])
                << r->gameObject().name;
        }
    }
    EXPECT_GE(dressed, 4);  // the plate, its two stages and the sentry's own parts
    EXPECT_GE(effects, 1);  // the plate's lamps
    s.SetMatIndex(1);
    EXPECT_EQ(s.MatIndex(), 1);
}

TEST_F(StructureTest, APoolHoldsThreeSecondsOfFireAndNeverFewerThanFour) {
    struct Case {
        float reloadTime;
        int pool;
    };
    // At ten ticks a second, three seconds are 30 ticks, divided by the reload time: 0.5 gives 60
    // and 5.0 gives 6, while 10.0 gives 3 and is raised to 4.
    const Case cases[] = {{0.5f, 60}, {10.0f, 4}, {5.0f, 6}, {1.0f, 30}, {7.9f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("reload " + std::to_string(c.reloadTime));
        EXPECT_EQ(StructureProjectile::DefaultPoolSize(c.reloadTime), c.pool);
    }

    Start({LauncherKind(0.5f)});
    auto* s = static_cast<Launcher*>(Place(0));
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->bulletHolder);
    EXPECT_EQ(s->bulletHolder->name, "bullets: Launcher");
    EXPECT_EQ(s->bulletHolder->transform().Parent(), LevelMan::BulletHolder);
    ASSERT_EQ(s->allBullets.size(), 60u);
    for (const auto& b : s->allBullets) {
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->gameObject().ActiveSelf());
        EXPECT_EQ(b->gameObject().layer, kLayerStructureProjectiles);
        EXPECT_EQ(b->gameObject().tag, "Bullet");
    }
}

TEST_F(StructureTest, ThePoolIsUsedInRotationAndGoesWithItsStructure) {
    Start({LauncherKind(10.0f)});
    HoldTheTick();
    auto* s = static_cast<Launcher*>(Place(0));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->allBullets.size(), 4u);
    EnemyAt(FromStructure(*s, 5.0f, 2.0f));
    ASSERT_TRUE(s->FindTarget(0.0f, 9.0f));
    // Five shots from a pool of four move the index through 1, 2, 3, 0, 1, so the fifth takes
    // bullet 0 again although it is still active. The launcher only activates a bullet when it has
    // a target, hence the search before.
    for (int shot = 0; shot < 5; ++shot) {
        s->FireStructure();
        EXPECT_EQ(s->currentActiveBullet, (shot + 1) % 4);
        EXPECT_TRUE(s->allBullets[static_cast<std::size_t>(shot % 4)]->gameObject().ActiveSelf());
    }
    EXPECT_EQ(s->allBullets[0]->damage, s->DamagePerShot());

    // A new pool replaces the old one instead of adding to it: after the frame the holder has 7
    // children, not 4 + 7 = 11.
    s->InitBullets(7);
    Frame();
    EXPECT_EQ(s->allBullets.size(), 7u);
    EXPECT_EQ(s->bulletHolder->transform().Children().size(), 7u);

    // The holder hangs under the level's bullet holder, not under the structure, so it does not go
    // as a child would. The structure has to take it along.
    engine::Ref<engine::GameObject> holder = s->bulletHolder;
    scene().Destroy(s->gameObject());
    Frame();
    EXPECT_FALSE(holder);
}

TEST_F(StructureTest, AProjectileHurtsTheEnemyItTouchesByTheArksStructureFactor) {
    Start({LauncherKind(5.0f, CountingShot())});
    HoldTheTick();
    auto* s = static_cast<Launcher*>(Place(0));
    ASSERT_NE(s, nullptr);
    ArkUpgradeMan::ArkUpgrades[1] = 2.0f;
    // Far more health than one shot removes, so the enemy survives and the loss can be measured.
    const MegaInt full(1.0e9f);
    Enemy& e = EnemyAt(FromStructure(*s, 5.0f, 2.0f), full);
    auto& b = static_cast<CountingBullet&>(*s->allBullets[0]);
    // Activated directly with 1000, so the result does not depend on the launcher's damage. The
    // factor of 2 makes it 2000, times the reactor's attack.
    ASSERT_TRUE(b.Activate(e, MegaInt(1000)));
    EXPECT_TRUE(b.gameObject().ActiveSelf());
    b.transform().SetPosition(e.transform().Position());
    Frames(3);
    const float attack = spawner().reactorAttack;
    EXPECT_EQ(b.hits, 1);
    EXPECT_NEAR((full - e.health).ToFloat(), 2000.0f * attack, 2000.0f * attack * 1e-3f);

    // The remains of an enemy on the default layer stop a shot without taking damage.
    engine::GameObject& remains = scene().CreateObject("Remains");
    remains.transform().SetPosition(engine::Vec3{0.0f, 30.0f, 0.0f});
    remains.AddComponent<engine::BoxCollider>().isTrigger = true;
    auto& other = static_cast<CountingBullet&>(*s->allBullets[1]);
    // This shot is still aimed at the enemy but touches the remains. The enemy's unchanged health
    // shows that damage goes to what is touched, not to what was aimed at.
    other.Activate(e, MegaInt(1000));
    other.transform().SetPosition(remains.transform().Position());
    const MegaInt before = e.health;
    Frames(3);
    EXPECT_EQ(other.hits, 1);
    EXPECT_EQ(e.health, before);
}

}  // namespace
}  // namespace game::testing
