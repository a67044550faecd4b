// The energy structures as built: their model parts where their classes look for them,
// switched on by level, the raise onto their masts, masts that stay upright while the
// heads turn, glows the upgrade textures leave alone, and their shop texts and pictures.
#include <set>
#include <string>
#include <vector>

#include "beams_fixture.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/defences/upright_part.hpp"

namespace game::testing {
namespace {

// One row per energy structure, driving the looped tests below. The two entries are child paths,
// resolved from the structure's own object, where modelLevels[1] and modelLevels[3] must point.
struct KindLook {
    BeamKind kind;
    const char* entry1;
    const char* entry3;
    // Distance from the slot along the slot's own up, so 0 leaves the structure sitting on the
    // slot itself.
    float raise;
    // Whether the structure's own transform rotates towards a target; if not, its rotation must
    // stay exactly as placed.
    bool turns;
};
const KindLook kKinds[] = {
    {kTeslaArray, "1A", "2A", 0.0f, false},
    {kHive, "0A/1A", "0A/2A", 0.25f, true},
    {kLaserRelay, "0A/1A", "0A/2A", 0.35f, true},
    {kTriBeam, "0A/1A", "0A/1A/1B/2A", 0.35f, true},
};

class BeamModelsTest : public BeamsTest {};

TEST_F(BeamModelsTest, PartsSitWhereTheClassesFindThemAndComeOnWithTheLevel) {
    for (const KindLook& k : kKinds) {
        SCOPED_TRACE(k.entry3);
        StartBeams();
        Structure& s = *Place(k.kind, 1);
        // Fatal on failure, because the indexing below reaches entry 3.
        ASSERT_EQ(s.modelLevels.size(), 4u);
        EXPECT_EQ(s.modelLevels[1].Get(), s.gameObject().Find(k.entry1));
        EXPECT_EQ(s.modelLevels[3].Get(), s.gameObject().Find(k.entry3));
        // The two comparisons above would also hold if both sides were null, so each entry must
        // exist too. At level 1 none is switched on.
        for (const auto& part : s.modelLevels) {
            ASSERT_TRUE(part);
            EXPECT_FALSE(part->ActiveSelf()) << part->name;
        }
        const engine::Transform& slot = *s.transform().Parent();
        EXPECT_LT(glm::length(s.transform().Position() - (slot.Position() + slot.Up() * k.raise)),
                  1e-4f);

        // Levels 20 and 100 bracket the switch points: entries 0 and 1 are on by 20, entry 2 comes
        // on between 21 and 100, and entry 3 is still off at 100.
        s.SetLevel(20);
        EXPECT_TRUE(s.modelLevels[0]->ActiveSelf());
        EXPECT_TRUE(s.modelLevels[1]->ActiveSelf());
        EXPECT_FALSE(s.modelLevels[2]->ActiveSelf());
        s.SetLevel(100);
        EXPECT_TRUE(s.modelLevels[2]->ActiveSelf());
        EXPECT_FALSE(s.modelLevels[3]->ActiveSelf());
        // Each kind gets a fresh game. Tearing down before setting up keeps the calls paired with
        // the framework's own SetUp before the test and TearDown after it.
        TearDown();
        SetUp();
    }
}

TEST_F(BeamModelsTest, UpgradeTexturesDressTheArmourAndLeaveEveryGlowBeamAndSparkAlone) {
    for (const KindLook& k : kKinds) {
        SCOPED_TRACE(k.entry3);
        StartBeams();
        Structure& s = *Place(k.kind, 30);
        s.SetMatIndex(2);
        const engine::TexturePtr& tier = level().upgradeMats[2];
        int armour = 0;
        for (engine::Renderer* r : s.gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
            // A plain mesh counts as an effect too when its material blends additively, which is
            // how glows are told from armour.
            const bool effect = dynamic_cast<engine::LineRenderer*>(r) ||
                                dynamic_cast<engine::ParticleSystem*>(r) ||
                                dynamic_cast<engine::SpriteRenderer*>(r) ||
                                r->SharedMaterial()->AdditiveBlend();
            if (effect) {
                EXPECT_TRUE(r->gameObject().CompareTag("Effect")) << r->gameObject().name;
                EXPECT_NE(r->SharedMaterial()->mainTexture(), tier) << r->gameObject().name;
            } else {
                EXPECT_EQ(r->SharedMaterial()->mainTexture(), tier) << r->gameObject().name;
                ++armour;
            }
        }
        // Without this count the test would pass even if every renderer were classed as an effect
        // and no armour was checked.
        EXPECT_GE(armour, 3);
        TearDown();
        SetUp();
    }
}

TEST_F(BeamModelsTest, TurretHeadsTurnOntoTheirTargetOnMastsThatStayUpright) {
    for (const KindLook& k : kKinds) {
        SCOPED_TRACE(k.entry3);
        StartBeams();
        Structure& s = *Place(k.kind, 1);
        const engine::Quat rest = s.transform().Rotation();
        // Drawn, because the hive's drones refuse a target with nothing drawn. The large health
        // matters because the enemy is still read after two seconds under fire.
        Enemy& enemy = DrawnEnemyAt(FromStructure(s, 4.0f, 2.5f), MegaInt(1.0e12f), 0.75f);
        // The tick picks the target; the frames after it give the head time to turn.
        Ticks(1);
        Seconds(2.0f);
        const engine::Vec3 toEnemy =
            glm::normalize(enemy.transform().Position() - s.transform().Position());
        if (k.turns) {
            // A dot product of 0.99 allows about 8 degrees off the target.
            EXPECT_GT(glm::dot(s.transform().Forward(), toEnemy), 0.99f);
            auto* mast = s.gameObject().GetComponentInChildren<UprightPart>();
            ASSERT_NE(mast, nullptr);
            // The mast is found beneath the turning head, so it has to cancel that turn to stay
            // aligned with the base.
            EXPECT_LT(engine::Angle(mast->transform().Rotation(),
                                    s.structureBase->transform().Rotation()),
                      0.01f);
        } else {
            EXPECT_EQ(s.transform().Rotation(), rest);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(BeamModelsTest, EachKindHasItsOwnNameDescriptionPictureAndTimings) {
    StartBeams();
    std::set<std::string> names;
    for (const KindLook& k : kKinds) {
        const Structure& s = *Place(k.kind, 1);
        SCOPED_TRACE(s.structureName);
        // The set outlives the loop, so insertion fails if two kinds share a name.
        EXPECT_TRUE(names.insert(s.structureName).second);
        EXPECT_EQ(s.gameObject().name, s.structureName);
        EXPECT_NE(s.structureName, "structureName Lorum");
        EXPECT_GT(s.structureDesc.size(), 30u);
        EXPECT_NE(s.structureDesc, "structureDesc Lorum");
        EXPECT_GE(s.reloadTime, 1.0f);
        EXPECT_GT(s.payoutTime, 0.0f);
        ASSERT_TRUE(s.thumbnail);
        EXPECT_EQ(s.thumbnail->Width(), s.thumbnail->Height());
        // A picture, not a blank: its centre is lit and its corners are see-through.
        const int w = s.thumbnail->Width();
        EXPECT_EQ(s.thumbnail->GetPixel(0, 0).a, 0.0f);
        float lit = 0.0f;
        // Scans the middle half in both directions: a 64-pixel picture is read from 16 to 47.
        for (int y = w / 4; y < 3 * w / 4; ++y)
            for (int x = w / 4; x < 3 * w / 4; ++x) {
                const engine::Color c = s.thumbnail->GetPixel(x, y);
                lit = std::max(lit, c.r + c.g + c.b);
            }
        // One bright pixel is enough, but its channels must average above two thirds: a grey of
        // 0.6 sums to 1.8 and fails.
        EXPECT_GT(lit, 2.0f);
    }
}

}  // namespace
}  // namespace game::testing
