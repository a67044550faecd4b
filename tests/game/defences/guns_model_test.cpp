// How the gun structures are put together: each finds its two own model stages at the
// paths its template builds, shows them by level (the last never), names its moving parts,
// stands a raised turret on a mount left on the base plate, and carries its name,
// description and shop picture.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "game/defences/str_flak_cannon.hpp"
#include "game/defences/str_missile_silo.hpp"
#include "game/progression/speech_catalogue.hpp"
#include "game/progression/speech_manager.hpp"
#include "game/progression/text_box_builder.hpp"
#include "guns_fixture.hpp"

namespace game::testing {
namespace {

// Holds the four gun kinds to one table, so a single loop body states what is common to them and
// each row gives what differs. A test starts the guns, places a kind and compares the structure's
// public fields with objects looked up by path from its root. The stage and mount tests rebuild
// the fixture after each row, while the others let several kinds stand in one world. The last test
// also needs the text box and the speeches set up before its first gun, because placing that gun
// is what brings up the speech.
struct KindCase {
    GunKind kind;
    const char* name;
    const char* entry1;
    const char* entry3;
    float raise;  // of the turret above its base plate
};

// The paths run from the gun's root through its children. A raise of zero also means that no mount
// is expected.
const KindCase kKinds[] = {
    {kMachineGun, "Machine Gun", "0A/1A", "0A/2A", 0.25f},
    {kPhotonBlaster, "Photon Blaster", "0A/1A", "0A/2A", 0.25f},
    {kFlakCannon, "Flak Cannon", "0A/1A", "0A/0B/2A", 0.0f},
    {kMissileSilo, "Missile Silo", "0A/0B/1A", "0A/0B/0C/2A", 0.0f},
};

TEST_F(GunsTest, EachGunShowsItsOwnStagesByLevelButNeverItsLast) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        StartGuns();
        Structure& gun = PlaceGun<Structure>(c.kind, 1);
        ASSERT_EQ(gun.modelLevels.size(), 4u);
        engine::GameObject* own1 = gun.gameObject().Find(c.entry1);
        engine::GameObject* own3 = gun.gameObject().Find(c.entry3);
        // Asserted, not just expected, because a wrong path gives null and the lines below
        // dereference both pointers.
        ASSERT_NE(own1, nullptr);
        ASSERT_NE(own3, nullptr);
        // The kind's own stages sit at indices 1 and 3. Comparing pointers proves that it is the
        // very object at that path, not another of the same name.
        EXPECT_EQ(gun.modelLevels[1].Get(), own1);
        EXPECT_EQ(gun.modelLevels[3].Get(), own3);
        EXPECT_NE(gun.modelLevels[0].Get(), nullptr);
        EXPECT_NE(gun.modelLevels[2].Get(), nullptr);
        EXPECT_FALSE(own1->ActiveSelf());
        EXPECT_FALSE(own3->ActiveSelf());
        // The stage follows the level: at 1 the gun's own first stage is hidden, by 20 it shows,
        // and by 100 the stage at index 2 is on.
        gun.SetLevel(20);
        EXPECT_TRUE(own1->ActiveSelf());
        EXPECT_FALSE(own3->ActiveSelf());
        gun.SetLevel(100);
        EXPECT_TRUE(gun.modelLevels[2]->ActiveSelf());
        EXPECT_FALSE(own3->ActiveSelf());
        TearDown();
        SetUp();
    }
}

TEST_F(GunsTest, RaisedTurretsStandAboveTheirBasePlateOnAMountThatStaysThere) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        StartGuns();
        Structure& gun = PlaceGun<Structure>(c.kind);
        const engine::Transform& base = gun.structureBase->transform();
        // The offset is split in two: its part along the base's up must equal the raise, and what
        // remains in the base plane must be zero, so a turret shifted sideways fails even at the
        // right height.
        const engine::Vec3 lift = gun.transform().Position() - base.Position();
        EXPECT_NEAR(glm::dot(lift, base.Up()), c.raise, 1e-4f);
        EXPECT_NEAR(engine::Magnitude(engine::ProjectOnPlane(lift, base.Up())), 0.0f, 1e-4f);
        engine::GameObject* mount = gun.structureBase->FindChild("Mount");
        // The mount exists exactly when the turret is raised: 0.25 for the machine gun calls for
        // one, 0 for the flak cannon calls for null.
        EXPECT_EQ(mount != nullptr, c.raise > 0.0f);
        if (mount) {
            // A mount left under the turret would be lifted along with it, so it must be found
            // under the base and no longer under the gun.
            EXPECT_EQ(gun.gameObject().FindChild("Mount"), nullptr);
            EXPECT_LT(glm::distance(mount->transform().Position(), base.Position()), 1e-4f);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(GunsTest, TheFlakCannonAndTheSiloFindTheirMovingParts) {
    StartGuns();
    auto& flak = PlaceGun<Str_FlakCannon>(kFlakCannon);
    EXPECT_EQ(flak.mainGun.Get(), flak.gameObject().Find("0A/0B"));
    EXPECT_TRUE(flak.FireSource);
    auto& silo = PlaceGun<Str_MissileSilo>(kMissileSilo);
    EXPECT_EQ(silo.latMover.Get(), silo.gameObject().Find("0A/0B"));
    // The launcher is a child of the turntable, so it is carried round by the yaw while its own
    // tilt leaves the turntable level.
    EXPECT_EQ(silo.longMover.Get(), silo.gameObject().Find("0A/0B/0C"));
}

TEST_F(GunsTest, EachGunCarriesItsNameDescriptionAndShopPicture) {
    // Outside the loop: the four kinds differ, so they can stand on one planet together.
    StartGuns();
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        Structure& gun = PlaceGun<Structure>(c.kind);
        EXPECT_EQ(gun.structureName, c.name);
        EXPECT_EQ(gun.gameObject().name, c.name);
        EXPECT_GT(gun.structureDesc.size(), 20u);
        EXPECT_EQ(gun.structureDesc.find("Lorum"), std::string::npos);
        ASSERT_TRUE(gun.thumbnail);
        // Width equals height, which lets the pixel checks below use half the width for both
        // coordinates.
        EXPECT_EQ(gun.thumbnail->Width(), gun.thumbnail->Height());
        EXPECT_GE(gun.thumbnail->Width(), 64);
        // A tile with the picture on it: opaque in the middle, see-through in the corners.
        const int w = gun.thumbnail->Width();
        EXPECT_GT(gun.thumbnail->GetPixel(w / 2, w / 2).a, 0.99f);
        EXPECT_LT(gun.thumbnail->GetPixel(0, 0).a, 0.01f);
        EXPECT_GT(gun.payoutTime, 0.0f);
        EXPECT_GE(gun.reloadTime, 1.0f);
        ASSERT_EQ(gun.levelUpAchis.size(), 1u);
        // The single achievement carries the kind's own number, so the order of the GunKind values
        // matters here.
        EXPECT_EQ(gun.levelUpAchis[0], static_cast<int>(c.kind));
    }
}

TEST_F(GunsTest, TheFirstMachineGunBringsTheChiefEngineersWordOnStructures) {
    StartGuns();
    BuildTextBox(*scene().Find("HudCanvas"));
    auto& speeches = scene().CreateObject("Speeches").AddComponent<SpeechManager>();
    // The catalogue and the data must be in place before PlaceGun, which looks up the gun's speech
    // and has it marked as read.
    speeches.speeches = LoadSpeechCatalogue(std::filesystem::path(HALCYRA_ASSETS_DIR) / "speeches");
    speeches.otherData = &DataMan::Data();
    Structure& gun = PlaceGun<Structure>(kMachineGun);
    ASSERT_EQ(gun.levelUpSpeeches.size(), 1u);
    ASSERT_NE(gun.levelUpSpeeches[0], nullptr);
    EXPECT_EQ(gun.levelUpSpeeches[0]->name, "Ach00 Machine Gun");
    // Comparing the whole list shows that the speech was noted once and that no other came with
    // it.
    EXPECT_EQ(DataMan::Data().readSpeechNames, std::vector<std::string>{"Ach00 Machine Gun"});
    // Each kind has a word of its own.
    Structure& blaster = PlaceGun<Structure>(kPhotonBlaster);
    ASSERT_EQ(blaster.levelUpSpeeches.size(), 1u);
    EXPECT_EQ(blaster.levelUpSpeeches[0]->name, "Ach01 Photon Blaster");
}

}  // namespace
}  // namespace game::testing
