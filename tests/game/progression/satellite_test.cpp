// The satellites: made from their templates on the first frame, their looks by progress
// step, hull tier and shown parts, where the menus find them, how they break apart with the
// planet and come back with it, and the Ark's launch.
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "game/core/layers.hpp"
#include "game/shell/flash_comfort.hpp"
#include "satellite_fixture.hpp"

namespace game::testing {
namespace {

using Names = SatelliteMan::SateliteNames;
constexpr std::array<Names, 4> kAll{SatelliteMan::former, SatelliteMan::reactor,
                                    SatelliteMan::shipyard, SatelliteMan::ark};

// The scenery layer meets nothing at all.
bool MeetsAnything(int layer) {
    return std::any_of(std::begin(kMeetingLayers), std::end(kMeetingLayers),
                       [layer](const LayerPair& p) { return p.a == layer || p.b == layer; });
}

TEST_F(SatelliteTest, FourAreMadeNamedUnderTheManagerShowingTheirCoreOnTheSceneryLayer) {
    StartSatellites();
    // Indexed by the enum's value, so the names must stand in the enum's order.
    const char* names[] = {"Former", "Reactor", "Shipyard", "Ark"};
    for (Names s : kAll) {
        SCOPED_TRACE(names[s]);
        Satellite& sat = this->sat(s);
        EXPECT_EQ(sat.gameObject().name, names[s]);
        EXPECT_EQ(sat.transform().Parent(), &man().transform());
        EXPECT_EQ(SatelliteMan::GetSatTrans(s), &sat.transform());
        ASSERT_EQ(sat.models.size(), 4u);
        EXPECT_EQ(Shown(sat), (std::vector<bool>{true, false, false, false}));
        EXPECT_EQ(sat.CurrentMatLevel, 0);
        EXPECT_NE(sat.basicOrbit.Get(), nullptr);
        EXPECT_NE(sat.deathParticle.Get(), nullptr);
        // Each part carries hull, so the tiers show on all of it.
        for (const auto& part : sat.models) EXPECT_FALSE(Hull(*part).empty()) << part->name;
        // Walks the whole tree below the satellite, with the list serving as its own queue. It
        // grows while it is read, so the loop goes by index and asks for the size each time;
        // push_back would invalidate iterators.
        std::vector<engine::GameObject*> all{&sat.gameObject()};
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i]->layer, kLayerScenery) << all[i]->name;
            EXPECT_EQ(all[i]->GetComponent<engine::Collider>(), nullptr) << all[i]->name;
            for (engine::Transform* c : all[i]->transform().Children())
                all.push_back(&c->gameObject());
        }
    }
    EXPECT_FALSE(MeetsAnything(kLayerScenery));
    // One past the last satellite and one before the first both give null instead of reading
    // outside the list.
    EXPECT_EQ(SatelliteMan::GetSatTrans(static_cast<Names>(4)), nullptr);
    EXPECT_EQ(SatelliteMan::GetSatTrans(static_cast<Names>(-1)), nullptr);
}

TEST_F(SatelliteTest, WithoutTheManagerThereIsNoSatelliteToFindOrChange) {
    StartSatellites();
    app_->scene().Destroy(man());
    // The frame lets the destruction take effect before the instance is read.
    Frame();
    EXPECT_EQ(SatelliteMan::instance, nullptr);
    EXPECT_EQ(SatelliteMan::GetSatTrans(SatelliteMan::ark), nullptr);
    SatelliteMan::SetLevel(SatelliteMan::ark, 3, 3);  // nothing to change, and no crash
}

TEST_F(SatelliteTest, EachProgressStepPicksItsTierAndPartsAndOtherStepsChangeNothing) {
    StartSatellites();
    Satellite& s = sat(SatelliteMan::former);
    struct Case {
        int step, tier;
        std::vector<bool> shown;
    };
    // Even steps raise the tier and odd steps add a part: the tier is step / 2 and the last part
    // shown is (step + 1) / 2, both rounded down. Step 3 gives tier 1 and parts 0 to 2; step 6
    // gives tier 3 and all four.
    const Case cases[] = {
        {0, 0, {true, false, false, false}}, {1, 0, {true, true, false, false}},
        {2, 1, {true, true, false, false}},  {3, 1, {true, true, true, false}},
        {4, 2, {true, true, true, false}},   {5, 2, {true, true, true, true}},
        {6, 3, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        s.SetLevel(c.step);
        EXPECT_EQ(s.CurrentMatLevel, c.tier);
        EXPECT_EQ(Shown(s), c.shown);
        // Hull also returns the hidden parts, so a new tier has to reach them as well as the
        // visible ones.
        for (engine::Renderer* r : Hull(s.gameObject()))
            EXPECT_EQ(r->SharedMaterial()->mainTexture(),
                      level().upgradeMats[static_cast<std::size_t>(c.tier)]);
    }
    // A middle step is set first, so that falling back to the first step or jumping to the last
    // would both show up as a change.
    s.SetLevel(3);
    for (int outside : {7, -1}) {
        SCOPED_TRACE(outside);
        s.SetLevel(outside);
        EXPECT_EQ(s.CurrentMatLevel, 1);
        EXPECT_EQ(Shown(s), (std::vector<bool>{true, true, true, false}));
    }
}

TEST_F(SatelliteTest, TiersStopAtTheLastHullTextureAndLeaveTheGlowsAlone) {
    StartSatellites();
    ASSERT_EQ(level().upgradeMats.size(), 4u);
    Satellite& s = sat(SatelliteMan::reactor);
    SatelliteMan::SetModelLevel(SatelliteMan::reactor, 3);
    // Tier 5 lies past the four textures and is held at index 3, where SetLevel would ignore a
    // step out of range.
    SatelliteMan::SetMatLevel(SatelliteMan::reactor, 5);
    EXPECT_EQ(s.CurrentMatLevel, 3);
    int glows = 0;
    for (engine::Renderer* r : s.gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        const bool effect = r->gameObject().CompareTag("Effect");
        glows += effect;
        // Compares two truths: a hull renderer must wear the last texture, and one tagged as an
        // effect must not.
        EXPECT_EQ(r->SharedMaterial()->mainTexture() == level().upgradeMats[3], !effect)
            << r->gameObject().name;
    }
    // Without a glow among the renderers, the half of the check about effects would pass untested.
    EXPECT_GT(glows, 0);
}

TEST_F(SatelliteTest, PartsUpToTheIndexShowAndWearTheCurrentTier) {
    StartSatellites();
    Satellite& s = sat(SatelliteMan::shipyard);
    // The order matters: the third part is still hidden when the tier changes, and must wear tier
    // 2 once it is shown.
    s.SetMatLevel(2);  // while only the core shows
    s.SetModelLevel(2);
    EXPECT_EQ(Shown(s), (std::vector<bool>{true, true, true, false}));
    for (engine::Renderer* r : Hull(*s.models[2]))
        EXPECT_EQ(r->SharedMaterial()->mainTexture(), level().upgradeMats[2]);
    // Here an index out of range hides all the parts, even the core, unlike SetLevel, which leaves
    // the satellite as it was.
    for (int outside : {4, -1}) {
        s.SetModelLevel(outside);
        EXPECT_EQ(Shown(s), (std::vector<bool>{false, false, false, false})) << outside;
    }
}

TEST_F(SatelliteTest, TheStepIsSixthsOfTheMenusUpgradesRoundedDown) {
    StartSatellites();
    struct Case {
        int level, total, tier;
        std::vector<bool> shown;
    };
    // The step is level * 6 / total, so 85 of 85 gives exactly 6, the last one. Dividing in whole
    // numbers before multiplying would give 0 in each case but that one, and the cases in between
    // would fail.
    const Case cases[] = {
        {4, 9, 1, {true, true, false, false}},  // floor(2.67) = 2
        {0, 85, 0, {true, false, false, false}},
        {42, 85, 1, {true, true, false, false}},  // floor(2.96) = 2
        {43, 85, 1, {true, true, true, false}},   // floor(3.04) = 3
        {85, 85, 3, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << " of " << c.total);
        SatelliteMan::SetLevel(SatelliteMan::ark, c.level, c.total);
        EXPECT_EQ(sat(SatelliteMan::ark).CurrentMatLevel, c.tier);
        EXPECT_EQ(Shown(sat(SatelliteMan::ark)), c.shown);
    }
    // A menu with no upgrades, or more bought than there are, has no step to show.
    for (auto [bought, total] : {std::array{1, 0}, std::array{0, 0}, std::array{10, 9}}) {
        // The last case above left tier 3 with four parts showing, and these calls must leave that
        // in place. A total of 0 must not be divided by.
        SatelliteMan::SetLevel(SatelliteMan::ark, bought, total);
        EXPECT_EQ(sat(SatelliteMan::ark).CurrentMatLevel, 3);
        EXPECT_EQ(Shown(sat(SatelliteMan::ark)), (std::vector<bool>(4, true)));
    }
}

TEST_F(SatelliteTest, BrokenSatellitesWaitOutOfViewAndComeBackTogetherFadingFromWhite) {
    StartSatellites();
    man().DestroySatellites();
    // Breaking takes at most 2 s of delay, 2.5 s of shaking and 0.2 s after the burst.
    std::array<bool, 4> burst{};
    // 100 frames of 0.05 s make 5 s, enough for the longest break of 4.7 s.
    for (int i = 0; i < 100; ++i) {
        Frame(kFrame);
        // Gathered frame by frame, since the satellites break at different moments and a burst may
        // be over before the loop ends.
        for (Names s : kAll) burst[s] = burst[s] || sat(s).deathParticle->IsPlaying();
    }
    for (Names s : kAll) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(burst[s]);
        EXPECT_TRUE(sat(s).waitingToRespawn);
        EXPECT_FALSE(sat(s).basicOrbit->running);
        EXPECT_EQ(sat(s).transform().Position(), BasicOrbit::kParked);
        ExpectWhiteout(sat(s), engine::Color{1.0f});
    }
    // Another 3 s without a respawn call must change nothing: time alone does not bring them back.
    Seconds(3.0f);  // they wait as long as the planet does
    for (Names s : kAll) EXPECT_TRUE(sat(s).waitingToRespawn);

    man().RespawnSatellites();
    // One frame is enough to put each satellite back at its orbit's distance from the origin.
    Frame(kFrame);
    for (Names s : kAll) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(sat(s).waitingToRespawn);
        EXPECT_TRUE(sat(s).basicOrbit->running);
        EXPECT_NEAR(engine::Magnitude(sat(s).transform().Position()), sat(s).basicOrbit->orbitDist,
                    1e-3f);
    }
    // With the frame above this makes 1 s of a 2 s fade. One frame more or less moves each channel
    // by 0.025, a distance of about 0.043, hence the wider tolerance of 0.06 below.
    Seconds(0.95f);  // halfway through the fade
    for (Names s : kAll) ExpectWhiteout(sat(s), engine::Color{0.5f, 0.5f, 0.5f, 1.0f}, 0.06f);
    // 2.1 s since the respawn, two frames past the end of the fade.
    Seconds(1.1f);
    for (Names s : kAll) ExpectWhiteout(sat(s), engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
}

TEST_F(SatelliteTest, ASatelliteStillBreakingAtTheRespawnComesBackWhenItHasBroken) {
    StartSatellites();
    man().DestroySatellites();
    Frame(kFrame);
    // This is the one respawn call in the test, so the request has to be remembered until each
    // satellite has finished breaking.
    man().RespawnSatellites();  // before any has finished breaking
    // 5 s covers the longest break and 2.2 s the fade that follows it.
    Seconds(5.0f + 2.2f);
    for (Names s : kAll) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(sat(s).waitingToRespawn);
        EXPECT_NE(sat(s).transform().Position(), BasicOrbit::kParked);
        EXPECT_TRUE(sat(s).basicOrbit->running);
        EXPECT_NEAR(engine::Magnitude(sat(s).transform().Position()), sat(s).basicOrbit->orbitDist,
                    1e-3f);
        ExpectWhiteout(sat(s), engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    }
}

TEST_F(SatelliteTest, TheArksLaunchFlashesItWhiteOntoANewOrbitAndTheScreenEffectsRecover) {
    StartSatellites();
    PostPosMan& post = *PostPosMan::instance;
    Satellite& ark = sat(SatelliteMan::ark);
    // A copy, because the launch changes the axis it is compared with.
    const engine::Vec3 axisBefore = ark.basicOrbit->orbitAxis;
    man().ArkReset(5.0f);
    // Stops just short of the 5 s peak: the whiteout has come 4.9 / 5 = 0.98 of the way.
    Seconds(4.9f);
    EXPECT_GT(post.Value(PostPosMan::bloomInt), 40.0f);
    EXPECT_NEAR(post.Value(PostPosMan::cab), 1.5f, 1e-3f);
    ExpectWhiteout(ark, engine::Color{0.98f, 0.98f, 0.98f, 1.0f});
    Seconds(0.4f);  // past the flash
    EXPECT_NE(ark.basicOrbit->orbitAxis, axisBefore);
    EXPECT_TRUE(ark.basicOrbit->running);
    EXPECT_NEAR(engine::Magnitude(ark.transform().Position()), ark.basicOrbit->orbitDist, 1e-3f);
    // 10.8 s after the launch, by which time the whiteout and both screen effects must be back at
    // rest.
    Seconds(5.5f);
    ExpectWhiteout(ark, engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(post.Value(PostPosMan::bloomInt), post.DefaultValue(PostPosMan::bloomInt), 1e-3f);
    EXPECT_NEAR(post.Value(PostPosMan::cab), post.DefaultValue(PostPosMan::cab), 1e-3f);
    // The others were not part of it.
    ExpectWhiteout(sat(SatelliteMan::former), engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
}

TEST_F(SatelliteTest, WithReducedFlashingTheArksLaunchGlowsLessWhiteUnderLessBloom) {
    StartSatellites();
    FlashComfort::SetReduced(true);
    PostPosMan& post = *PostPosMan::instance;
    const float rest = post.DefaultValue(PostPosMan::bloomInt);
    man().ArkReset(5.0f);
    Seconds(4.9f);
    // At the same moment the full flash stands at 0.98; with a share of a third that becomes about
    // 0.33.
    const float white = 0.98f * FlashComfort::kPeakShare;
    ExpectWhiteout(sat(SatelliteMan::ark), engine::Color{white, white, white, 1.0f});
    // Twice as slow to a third of the height: not yet halfway up to its lower peak.
    EXPECT_LT(post.Value(PostPosMan::bloomInt),
              rest + (50.0f - rest) * FlashComfort::kPeakShare * 0.5f);
    // With a rest value of 0.9 and a share of a third, the two bounds hold the bloom between 1.9
    // and about 9.1, where the full launch is above 40.
    EXPECT_GT(post.Value(PostPosMan::bloomInt), rest + 1.0f) << "but it still blooms";
    Seconds(5.9f);
    ExpectWhiteout(sat(SatelliteMan::ark), engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
}

}  // namespace
}  // namespace game::testing
