// The energy structures drawn in a real window (Xvfb under scripts/test): the tesla array,
// the hive, the laser relay and the tri-beam on the planet firing at ships held in front
// of them, at level 1, at level 20 (their own second stage) and at level 35 (the base
// plate's last stage, armour on). Close-ups of each kind and a view of the planet go to
// /tmp for a look; the pixels are checked for bolts, drones, beams and glows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/defences/planet_man.hpp"
#include "game/defences/structure.hpp"
#include "structures_window_fixture.hpp"

namespace game::testing {
namespace {

TEST_F(StructuresWindow, TheFourEnergyStructuresFiringAtShipsAsTheyGrow) {
    PlanetMan& planet = *PlanetMan::instance;
    const char* names[] = {"tesla_array", "hive", "laser_relay", "tri_beam"};
    constexpr int kFirst = 4;
    std::vector<Structure*> kinds;
    for (int kind = kFirst; kind < kFirst + 4; ++kind) {
        planet.InitSingleStructure(kind, 1);
        kinds.push_back(planet.currentStructures.back().Get());
        ASSERT_NE(kinds.back(), nullptr);
        const engine::Transform& base = kinds.back()->structureBase->transform();
        Target(base.Position() + base.Forward() * 2.6f + base.Up() * 1.6f, kind);
    }
    for (int level : {1, 20, 35}) {
        for (Structure* s : kinds) s->SetLevel(level);
        // Long enough for drones to find their orbit and the relay to warm up.
        Seconds(4.5f);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            CloseUp(*kinds[i]);
            const int bright = Shot("/tmp/halcyra_" + std::string(names[i]) + "_lv" +
                                    std::to_string(level) + ".png");
            EXPECT_GT(bright, 30) << names[i] << " at level " << level
                                  << ": bolts, beams and glows in the picture";
        }
        WideView();
        Shot("/tmp/halcyra_beams_lv" + std::to_string(level) + ".png");
        camera_->transform().SetPosition(engine::Vec3{0.0f, 0.0f, -18.0f});
    }
}

}  // namespace
}  // namespace game::testing
