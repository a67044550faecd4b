// The planet: the structure economy's formulas, a new game, buying the first kind, saved
// games rebuilt slot by slot (also ones naming more than the model offers), moving on to
// the next planet, and the slots every planet model offers.
#include <cmath>
#include <string>
#include <vector>

#include "defences_fixture.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/planet_model_man.hpp"
#include "game/scene/space_backdrop.hpp"
#include "game/shell/atmosphere_man.hpp"
#include "game/shell/constant_rotate.hpp"
#include "test_structures.hpp"

namespace game::testing {
namespace {

// Checks the economy's formulas on their own and then a live planet built from a new game or from
// a written save. Three records have to agree throughout: the built structures in
// currentStructures, the levels per kind in the planet's data, and the summed damage per tick in
// DataMan. The first lists only what stands, the second has an entry for each kind, so their
// indices differ as soon as a kind is left out. Tests that go through several saves or models tear
// the fixture down and set it up again for each.
TEST(StructureEconomy, CostAndDamagePerTickMatchTheReferenceValues) {
    struct Case {
        int level, kind;
        float cost, dpt;
    };
    const Case cases[] = {
        {1, 0, 138.0f, 0.12f},
        {1, 1, 663.4f, 0.592f},
        {1, 7, 8.03e6f, 8540.0f},
    };
    // The values run from 0.12 to several million, so each is divided by its reference and the
    // ratio held to 0.2 %; one absolute tolerance could not serve them all.
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " level " + std::to_string(c.level));
        EXPECT_NEAR(PlanetMan::StructCostAtLv(c.level, c.kind).ToFloat() / c.cost, 1.0f, 0.002f);
        EXPECT_NEAR(PlanetMan::StructDPTAtLv(c.level, c.kind).ToFloat() / c.dpt, 1.0f, 0.002f);
    }
    // The figure fits a price growing by 15 % a level: 138 × 1.15 to the ninth power is about
    // 485.5.
    EXPECT_NEAR(PlanetMan::StructCostAtLv(10, 0).ToFloat(), 485.5f, 0.1f);
}

class PlanetTest : public DefencesTest {
protected:
    // Gives an empty string when there is no label, so a missing one fails the comparison and does
    // not crash the test.
    std::string IncomeText() { return level().txtIncome ? level().txtIncome->text : ""; }
    // The save is written before Start, which loads it. The position in levels is the kind, and
    // zero means not built.
    void StartWithSave(int planetLevel, std::vector<std::int32_t> levels) {
        WriteSave([&](SaveData& s) {
            s.planetData.planetLevel = planetLevel;
            s.planetData.structureLevels = levels;
        });
        Start(EightKinds());
    }
};

TEST_F(PlanetTest, ANewGameHasThePlanetButNoStructuresAndEarnsNothing) {
    StartNewGame(EightKinds());
    EXPECT_TRUE(planet().currentStructures.empty());
    EXPECT_EQ(planet().Income(), MegaInt(0));
    EXPECT_EQ(IncomeText(), "Income (sec): $" + MegaInt(0));
    EXPECT_EQ(DataMan::Data().damagePerTick, MegaInt(0));
    // One entry for each of the eight kinds, although this planet has only four slots.
    EXPECT_EQ(planet().data().structureLevels, std::vector<std::int32_t>(8, 0));
    ASSERT_TRUE(planet().planet);
    EXPECT_EQ(planet().planet->name, "planet");
    EXPECT_EQ(planet().planet->transform().Parent(), &planet().transform());
    EXPECT_EQ(planet().structureHolders.size(), 4u);
    // The level controller must hold the surface of the model now in place, not one of its own.
    EXPECT_EQ(level().planetRenderer.Get(),
              planet().planet->GetComponent<PlanetModelMan>()->surface.Get());
}

TEST_F(PlanetTest, BuyingTheFirstKindEarnsOnePointTwoASecond) {
    StartNewGame(EightKinds());
    EXPECT_EQ(PlanetMan::StructCostAtLv(1, 0), MegaInt(138));
    // Taken before the purchase, so the check further down can see the bullets grow.
    const MegaInt bulletBefore = spawner().damagePerPlayerBullet;
    Structure* s = Place(0, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->damagePerTick.ToFloat(), 0.12f, 1e-5f);
    // Income is counted per tick: 0.12 × 10 gives the 1.2 a second shown on the label.
    EXPECT_NEAR((planet().Income() * MegaInt(10)).ToFloat(), 1.2f, 1e-5f);
    EXPECT_EQ(IncomeText(), "Income (sec): $1.2") << "a rate below 1,000 keeps its decimal";
    EXPECT_EQ(planet().data().structureLevels[0], 1);
    EXPECT_EQ(DataMan::Data().damagePerTick, s->damagePerTick);
    // The fleet's bullets are built on the structures' damage per tick.
    EXPECT_GT(spawner().damagePerPlayerBullet, bulletBefore);

    s->SetLevel(2);
    EXPECT_EQ(planet().data().structureLevels[0], 2);
    // The total is that of level 2 alone; a level change replaces the structure's old share and
    // does not add to it.
    EXPECT_EQ(DataMan::Data().damagePerTick, PlanetMan::StructDPTAtLv(2, 0));
}

TEST_F(PlanetTest, ASavedGameRebuildsItsKindsOnTheirOwnSlots) {
    StartWithSave(4, {25, 12, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(planet().currentStructures.size(), 2u);
    for (int k : {0, 1}) {
        const Structure& s = *planet().currentStructures[static_cast<std::size_t>(k)];
        EXPECT_EQ(s.structIndex, k);
        EXPECT_EQ(s.gameObject().name, "Sentry" + std::to_string(k));
        // Each structure hangs under the holder with its own kind's number.
        EXPECT_EQ(s.transform().Parent(),
                  &planet().structureHolders[static_cast<std::size_t>(k)]->transform());
    }
    EXPECT_EQ(planet().currentStructures[0]->Level(), 25);
    EXPECT_EQ(planet().currentStructures[1]->Level(), 12);
    EXPECT_EQ(planet().data().structureLevels,
              (std::vector<std::int32_t>{25, 12, 0, 0, 0, 0, 0, 0}));
    // Both terms use the saved levels, so a structure rebuilt at level 1 and never raised would
    // give a smaller sum.
    EXPECT_EQ(DataMan::Data().damagePerTick,
              PlanetMan::StructDPTAtLv(25, 0) + PlanetMan::StructDPTAtLv(12, 1));
    for (std::size_t k = 2; k < planet().structureHolders.size(); ++k)
        EXPECT_TRUE(planet().structureHolders[k]->transform().Children().empty()) << "slot " << k;
}

TEST_F(PlanetTest, ASaveWithAGapKeepsEachLevelWithItsKind) {
    StartWithSave(4, {0, 12, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(planet().currentStructures.size(), 1u);
    // The only structure sits at index 0 but is kind 1. Levels written back by list position would
    // put the 12 under kind 0.
    EXPECT_EQ(planet().currentStructures[0]->structIndex, 1);
    EXPECT_EQ(planet().data().structureLevels,
              (std::vector<std::int32_t>{0, 12, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(planet().StructureOfKind(1), planet().currentStructures[0].Get());
    EXPECT_EQ(planet().StructureOfKind(0), nullptr);

    // Kind 0 built after kind 1 sits second among those built; each keeps its own level.
    ASSERT_NE(Place(0, 3), nullptr);
    // StructureOfKind must search by kind: after this build, kind 0 stands at index 1 of the list
    // and kind 1 at index 0.
    EXPECT_EQ(planet().StructureOfKind(0)->Level(), 3);
    EXPECT_EQ(planet().data().structureLevels,
              (std::vector<std::int32_t>{3, 12, 0, 0, 0, 0, 0, 0}));
    // A kind is never built twice.
    EXPECT_EQ(Place(1, 1), nullptr);
    EXPECT_EQ(planet().currentStructures.size(), 2u);
    EXPECT_EQ(planet().StructureOfKind(1)->Level(), 12);
}

TEST_F(PlanetTest, AModelBuildsOnlyTheKindsItHasSlotsFor) {
    // This model has five slots, for kinds 0 to 4. Kind 6 has a saved level of 7 but no slot, so
    // it is passed over and the load still succeeds.
    StartWithSave(1, {3, 3, 3, 3, 3, 0, 7, 0});
    EXPECT_EQ(planet().structureHolders.size(), 5u);
    ASSERT_EQ(planet().currentStructures.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(planet().currentStructures[static_cast<std::size_t>(k)]->structIndex, k);
    // Building by hand meets the same limit as loading.
    EXPECT_EQ(Place(6, 1), nullptr);
    EXPECT_EQ(planet().currentStructures.size(), 5u);
}

TEST_F(PlanetTest, APlanetLevelBeyondTheModelsLoadsTheNearestModel) {
    const int last = static_cast<int>(std::size(planet_templates::kSlotCounts)) - 1;
    struct Case {
        int saved, loaded;
    };
    // Covers both ends and the edge: 99 comes down to the last model, the last one stays as it is,
    // and -4 comes up to 0.
    for (const Case& c : {Case{99, last}, Case{last, last}, Case{-4, 0}}) {
        SCOPED_TRACE("saved planet " + std::to_string(c.saved));
        StartWithSave(c.saved, {1, 0, 0, 0, 0, 0, 0, 0});
        // The level in the data is corrected too, so it names the model that was really loaded.
        EXPECT_EQ(planet().data().planetLevel, c.loaded);
        ASSERT_TRUE(planet().planet);
        EXPECT_EQ(planet().structureHolders.size(),
                  static_cast<std::size_t>(planet_templates::kSlotCounts[c.loaded]));
        EXPECT_EQ(planet().currentStructures.size(), 1u);
        TearDown();
        SetUp();
    }
}

TEST_F(PlanetTest, TheNextPlanetStartsWithoutStructures) {
    StartWithSave(2, {30, 20, 10, 0, 0, 0, 0, 0});
    ASSERT_EQ(planet().currentStructures.size(), 3u);
    // These references turn false once their objects are destroyed, which is how the test sees
    // that the old world is gone.
    engine::Ref<engine::GameObject> oldModel = planet().planet;
    engine::Ref<Structure> oldStructure = planet().currentStructures[0];
    // Set before NextPlanet, which builds the new planet; the seven slots expected below belong to
    // the model built then.
    planet().data().planetLevel = 3;
    DataMan::instance->NextPlanet();
    Frame();
    EXPECT_FALSE(oldModel);
    EXPECT_FALSE(oldStructure);
    EXPECT_TRUE(planet().currentStructures.empty());
    EXPECT_EQ(planet().structureHolders.size(), 7u);
    // The levels 30, 20 and 10 must be wiped as well, or the next load would bring the old
    // structures back.
    EXPECT_EQ(planet().data().structureLevels, std::vector<std::int32_t>(8, 0));
    EXPECT_EQ(DataMan::Data().damagePerTick, MegaInt(0));
    EXPECT_EQ(level().Money(), MegaInt(1800));
    // The new world's surface is the one the level controller whitens.
    EXPECT_EQ(level().planetRenderer.Get(),
              planet().planet->GetComponent<PlanetModelMan>()->surface.Get());
}

TEST_F(PlanetTest, AModelSpinsItsGlobeAndColoursItsRimAtmosphereAndSunOnItsFirstFrame) {
    StartWithSave(3, {});
    // The colours are checked only after a frame has run, since the model applies them on its
    // first one.
    Frame();
    const PlanetModelMan& dress = *planet().planet->GetComponent<PlanetModelMan>();
    engine::GameObject& globe = *dress.globe;
    const auto* spin = globe.GetComponent<ConstantRotate>();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->m_start, PlanetModelMan::kTilt);
    EXPECT_EQ(spin->m_update, engine::Vec3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(dress.surface->GetMaterial().GetColor("_RimColor"), dress.atmosphereCol);
    EXPECT_EQ(engine::Light::Main()->color, dress.sunCol);
    const engine::Color halo = planet().atmos->GetComponent<engine::SpriteRenderer>()->color;
    // Compared without alpha, because the halo takes only its colour from the model and has a
    // fixed alpha of its own.
    EXPECT_EQ(engine::Vec3(halo), engine::Vec3(dress.atmosphereCol));
    EXPECT_FLOAT_EQ(halo.a, AtmosphereMan::kAlpha);

    // Five degrees a second about the tilted axis.
    const engine::Quat before = globe.transform().Rotation();
    // Sixty frames make a second, hence 5 degrees; the 0.2 leaves room for the frame steps.
    Frames(60);
    EXPECT_NEAR(engine::Angle(before, globe.transform().Rotation()), 5.0f, 0.2f);
}

TEST_F(PlanetTest, AfterThePlanetsDeathItsSlotsAreBackWhereTheyWere) {
    StartWithSave(4, {5, 5, 0, 0, 0, 0, 0, 0});
    // LevelFail works on the level's planet, so it is pointed at this one first.
    level().planet = &planet().gameObject();
    // The slots' up directions are kept from before the death, since a planet that came back
    // turned would have its centre in the right place and its slots in the wrong one.
    std::vector<engine::Vec3> ups;
    for (const auto& slot : planet().structureHolders) ups.push_back(slot->transform().Up());
    level().LevelFail();
    Frames(30);
    // Confirms that the planet is really dead; otherwise the wait below would end at once and the
    // test would prove nothing.
    EXPECT_FALSE(LevelMan::Alive);
    // Waits at most 720 frames, twelve seconds, and stops as soon as the planet lives again.
    for (int i = 0; i < 60 * 12 && !LevelMan::Alive; ++i) Frame();
    ASSERT_TRUE(LevelMan::Alive);
    EXPECT_LT(glm::length(planet().transform().Position()), 1e-5f);
    for (std::size_t k = 0; k < ups.size(); ++k)
        EXPECT_LT(glm::distance(planet().structureHolders[k]->transform().Up(), ups[k]), 1e-4f)
            << "slot " << k;
}

TEST_F(PlanetTest, EveryModelsSlotsFaceOutAroundTheRimAndSeeTheirShareOfThePlayPlane) {
    const int models = static_cast<int>(std::size(planet_templates::kSlotCounts));
    for (int p = 0; p < models; ++p) {
        SCOPED_TRACE("planet " + std::to_string(p));
        StartWithSave(p, {});
        Frames(3);
        ASSERT_EQ(planet().structureHolders.size(),
                  static_cast<std::size_t>(planet_templates::kSlotCounts[p]));
        std::vector<float> angles;
        for (const auto& slot : planet().structureHolders) {
            const engine::Transform& t = slot->transform();
            const engine::Vec3 at = t.Position();
            EXPECT_NEAR(glm::length(at), kHomePlanetRadius, 0.01f);
            // A dot product above 0.999 allows a lean of about 2.5 degrees from straight out.
            EXPECT_GT(glm::dot(glm::normalize(at), t.Up()), 0.999f);  // up out of the surface
            EXPECT_LT(at.z, 0.0f);                                    // turned to the camera
            EXPECT_LT(-at.z, kHomePlanetRadius * 0.5f);               // but near the play plane
            // Enemies on an orbit of 4 within 40 degrees of the slot stand above its horizon.
            const float angle = std::atan2(at.y, at.x);
            angles.push_back(angle);
            // For a slot at angle 0 the enemy 40 degrees on stands at about (3.06, 2.57, 0). The
            // slot lies a little in front of the play plane, so the edges of this arc are the hard
            // cases.
            for (float d : {-40.0f, 0.0f, 40.0f}) {
                const float a = angle + d * engine::kDeg2Rad;
                const engine::Vec3 enemy{4.0f * std::cos(a), 4.0f * std::sin(a), 0.0f};
                // Positive means in front of the plane that touches the planet at the slot, so the
                // ground does not hide the enemy.
                EXPECT_GT(glm::dot(enemy - at, t.Up()), 0.0f) << "offset " << d;
            }
        }
        // Spread round the whole rim: no two slots closer than the even spacing allows.
        const float spacing = 360.0f / static_cast<float>(angles.size());
        for (std::size_t i = 0; i < angles.size(); ++i)
            for (std::size_t j = i + 1; j < angles.size(); ++j)
                EXPECT_GT(std::abs(engine::DeltaAngle(angles[i] * engine::kRad2Deg,
                                                      angles[j] * engine::kRad2Deg)),
                          spacing * 0.99f);
        // The slots stay put while the globe turns under them.
        const engine::Vec3 before = planet().structureHolders[0]->transform().Position();
        // A second of frames would turn the globe by 5 degrees; slots fixed to it would move far
        // beyond the tolerance.
        Frames(60);
        EXPECT_LT(glm::distance(planet().structureHolders[0]->transform().Position(), before),
                  1e-5f);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace game::testing
