// The gun structures drawn in a real window (Xvfb under scripts/test): the four kinds on
// the planet firing at ships held in front of them, first at level 1 and then at level 35
// with their armour on. Close-ups of each kind and a view of the whole planet go to /tmp
// for a look; the pixels are checked for the shots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/defences/bull_missile.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/structure.hpp"
#include "game/defences/structure_projectile.hpp"
#include "structures_window_fixture.hpp"

namespace game::testing {
namespace {

TEST_F(StructuresWindow, TheFourGunsFiringAtShipsAtLevelOneAndAtLevelThirtyFive) {
    PlanetMan& planet = *PlanetMan::instance;
    const char* names[] = {"machine_gun", "photon_blaster", "flak_cannon", "missile_silo"};
    std::vector<Structure*> guns;
    for (int kind = 0; kind < 4; ++kind) {
        planet.InitSingleStructure(kind, 1);
        guns.push_back(planet.currentStructures.back().Get());
        ASSERT_NE(guns.back(), nullptr);
        const engine::Transform& base = guns.back()->structureBase->transform();
        // The silo's ship further out, so its missiles have a way to fly once their motors light.
        const float reach = kind == 3 ? 1.6f : 1.0f;
        Target(base.Position() + (base.Forward() * 2.6f + base.Up() * 1.6f) * reach, kind);
    }
    for (int level : {1, 35}) {
        for (Structure* g : guns) g->SetLevel(level);
        Seconds(2.0f);
        // On until one of the silo's missiles has lit its motor and is homing in.
        const auto homing = [&] {
            for (const auto& ref : static_cast<StructureProjectile*>(guns[3])->allBullets)
                if (static_cast<Bull_Missile*>(ref.Get())->currentStage == Bull_Missile::homing)
                    return true;
            return false;
        };
        for (int frame = 0; frame < 240 && !homing(); ++frame) app_->Frame(1.0f / 60.0f);
        EXPECT_TRUE(homing()) << "a missile homing in at level " << level;
        Seconds(0.25f);
        for (int kind = 0; kind < 4; ++kind) {
            CloseUp(*guns[static_cast<std::size_t>(kind)]);
            const int bright = Shot("/tmp/halcyra_" + std::string(names[kind]) + "_lv" +
                                    std::to_string(level) + ".png");
            EXPECT_GT(bright, 30) << names[kind] << " at level " << level
                                  << ": shots and glows in the picture";
        }
        WideView();
        Shot("/tmp/halcyra_guns_lv" + std::to_string(level) + ".png");
        camera_->transform().SetPosition(engine::Vec3{0.0f, 0.0f, -18.0f});
    }
}

}  // namespace
}  // namespace game::testing
