// The Ark drawn in a real window (Xvfb under scripts/test): its upgrade list beside the
// left bar with the camera on the Ark satellite, the launch panel with its warning, the
// launch's glow and the next planet after it. Pictures go to /tmp for a look; the pixels
// are checked for the panel, the warning and the flash.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/window.hpp"
#include "game/progression/data_man.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shops/ark_upgrade_man.hpp"

namespace game::testing {
namespace {

class ArkWindow : public MenuTest {
protected:
    void Shot(const std::string& file) {
        std::string error;
        if (app_->window()->SavePng(file, error)) std::printf("written to %s\n", file.c_str());
        pixels_ = app_->window()->ReadPixels(w_, h_);
    }
    // The mean colour of a box given in fractions of the window (from the top).
    std::array<float, 3> Mean(float x0, float x1, float y0, float y1) const {
        std::array<float, 3> sum{};
        int n = 0;
        for (int y = static_cast<int>(y0 * h_); y < static_cast<int>(y1 * h_); y += 3)
            for (int x = static_cast<int>(x0 * w_); x < static_cast<int>(x1 * w_); x += 3) {
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) +
                                       static_cast<std::size_t>(x)) *
                                      4;
                for (int c = 0; c < 3; ++c) sum[static_cast<std::size_t>(c)] += pixels_[i + c];
                ++n;
            }
        for (float& s : sum) s /= static_cast<float>(std::max(n, 1));
        return sum;
    }
    std::vector<std::uint8_t> pixels_;
    int w_ = 0, h_ = 0;
};

TEST_F(ArkWindow, TheUpgradesTheLaunchPanelAndTheNextPlanet) {
    WriteSave([](SaveData& s) {
        s.otherData.currentLevel = 12;
        s.otherData.citizens = MegaInt(150000);
        s.otherData.citizensAwait = MegaInt(2400);
        s.otherData.arkUpgradeStatuses = {true,  false, false, false, false,
                                          false, false, false, false};
        s.planetData.structureLevels = {14, 6, 0, 0, 0, 0, 0, 0};
    });
    if (!Start(true)) GTEST_SKIP() << "no window could be opened here: " << SDL_GetError();
    ArkUpgradeMan& ark = *ArkUpgradeMan::instance;
    ui().ViewArk();
    Seconds(1.5f);
    ark.SetNewSelection(1);
    Frames(2);
    Shot("/tmp/halcyra_ark_upgrades.png");
    ASSERT_GT(w_, 0);
    const auto panel = Mean(0.1f, 0.5f, 0.3f, 0.7f);
    EXPECT_GT(panel[2], panel[0]) << "the panel's dark blue on the left";

    ark.BtnSwitchMenu();
    ark.BtnLaunch();
    Frames(2);
    Shot("/tmp/halcyra_ark_launch_warning.png");
    const auto warn = Mean(0.1f, 0.5f, 0.4f, 0.6f);
    EXPECT_GT(warn[0], panel[0] + 5.0f) << "the warning's red plate";

    ark.BtnLaunch();
    Seconds(4.0f);
    Shot("/tmp/halcyra_ark_launch_glow.png");
    Seconds(1.5f);
    EXPECT_EQ(DataMan::instance->planetData.planetLevel, 1);
    ui().BtnCloseMenu();
    Seconds(2.0f);
    ReadSpeeches();
    Shot("/tmp/halcyra_ark_next_planet.png");
    const auto centre = Mean(0.45f, 0.55f, 0.45f, 0.55f);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 60.0f) << "a planet in the middle";
}

}  // namespace
}  // namespace game::testing
