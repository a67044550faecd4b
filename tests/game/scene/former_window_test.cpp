// The former drawn in a real window (Xvfb under scripts/test): its menu on a planet with
// four kinds built and some refits bought, and a structure wearing its top tier in
// close-up. Pictures go to /tmp for a look; the pixels are checked for the panel, the
// tree's buttons and the refitted structure.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "game/shell/menu_window_fixture.hpp"
#include "game/shops/former_tree.hpp"
#include "game/shops/structure_upgrade.hpp"
#include "game/shops/structure_upgrade_man.hpp"

namespace game::testing {
namespace {

class FormerWindow : public MenuWindowTest {
protected:
    // Pixels in a box (fractions of the window) brighter than `threshold`.
    int Lit(float x0, float x1, float y0, float y1, int threshold) const {
        int n = 0;
        for (float fx = x0; fx <= x1; fx += 0.005f)
            for (float fy = y0; fy <= y1; fy += 0.005f) n += At(fx, fy).Sum() > threshold ? 1 : 0;
        return n;
    }
};

TEST_F(FormerWindow, TheTreeWithSomeRefitsBoughtAndAStructureInItsTopTier) {
    WriteSave([](SaveData& s) {
        s.planetData.planetLevel = 3;
        s.planetData.structureLevels = {34, 21, 12, 3, 0, 0, 0, 0};
        s.otherData.money = MegaInt(3.0e5f);
        // The machine gun's three refits, the blaster's first and the flak's first.
        s.otherData.formerUpgradeStatuses.assign(former_tree::Upgrades().size(), false);
        for (const int i : {0, 1, 2, 3, 6}) s.otherData.formerUpgradeStatuses[i] = true;
    });
    if (!Start(true)) GTEST_SKIP() << "no window could be opened here: " << SDL_GetError();
    ui().BtnPlanet();
    Seconds(1.0f);
    ui().ViewFormer();
    Seconds(2.5f);
    // An offer chosen: its name, what it does and its price beside the buy button.
    StructureUpgradeMan::instance->structureUpgrades[7]->SetSelection();
    Frames(2);
    Shot("/tmp/halcyra_former_menu.png");
    ASSERT_GT(w_, 0);
    // The panel on the left in the interface's dark blue, the satellite in close-up on the
    // right.
    const Pixel panel = At(0.3f, 0.93f);
    EXPECT_GT(panel.b, panel.r);
    EXPECT_LT(panel.Sum(), 150);
    EXPECT_GT(Lit(0.02f, 0.6f, 0.2f, 0.6f, 400), 100) << "the tree's pictures and marks";
    EXPECT_GT(Lit(0.65f, 0.98f, 0.2f, 0.8f, 150), 20) << "the former satellite";

    // The machine gun in close-up, in its top tier's armour.
    ui().ViewStructure(0, true, true);
    Seconds(2.5f);
    Shot("/tmp/halcyra_former_refit.png");
    EXPECT_GT(Lit(0.7f, 0.92f, 0.35f, 0.65f, 150), 20) << "the refitted machine gun";
}

}  // namespace
}  // namespace game::testing
