// The shell's ambient pieces drawn in a real window (Xvfb under scripts/test): the tip panel
// between levels and gone once a level runs, a shooting star across the sky, the rocks
// drifting in the backdrop, and the main menu and a close-up with the world behind them
// blurred while the camera circles the close-up. Pictures go to /tmp for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/post_process_volume.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "game/progression/satellite_man.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/scene/ambient_sky.hpp"
#include "game/shell/cam_man.hpp"
#include "game/shell/ui_man.hpp"
#include "tests/game/scene/main_scene_window.hpp"

namespace game::testing {
namespace {

class AmbientWindow : public MainSceneWindow {
protected:
    void SetUp() override {
        MainSceneWindow::SetUp();
        if (IsSkipped()) return;
        app_->LoadScene(kMainScene);
    }
    void Shot(const std::string& file) {
        std::string error;
        if (app_->window()->SavePng(file, error)) std::printf("written to %s\n", file.c_str());
        pixels_ = app_->window()->ReadPixels(w_, h_);
    }
    // Mean brightness (0 to 765) of the pixels in the rectangle of the 1280 x 720 layout,
    // measured from the top left.
    float Brightness(int x0, int y0, int x1, int y1) const {
        const float sx = static_cast<float>(w_) / 1280.0f, sy = static_cast<float>(h_) / 720.0f;
        double sum = 0.0;
        int n = 0;
        for (int y = static_cast<int>(y0 * sy); y < static_cast<int>(y1 * sy); ++y)
            for (int x = static_cast<int>(x0 * sx); x < static_cast<int>(x1 * sx); ++x) {
                const std::size_t i = (static_cast<std::size_t>(std::clamp(y, 0, h_ - 1)) * w_ +
                                       static_cast<std::size_t>(std::clamp(x, 0, w_ - 1))) *
                                      4;
                sum += pixels_[i] + pixels_[i + 1] + pixels_[i + 2];
                ++n;
            }
        return n ? static_cast<float>(sum / n) : 0.0f;
    }
    void ReadSpeeches() {
        TextBoxMan& box = *TextBoxMan::instance;
        for (int i = 0; i < 30 * 60 && box.speechInProgress; ++i) {
            if (box.AcceptsTaps()) box.SetSpeechNext();
            app_->Frame(1.0f / 30.0f);
        }
    }

    std::vector<std::uint8_t> pixels_;
    int w_ = 0, h_ = 0;
};

// One scene for all of it, as every window test takes its turn on the display.
TEST_F(AmbientWindow, TheTipTheSkyAndTheMenusBlur) {
    Seconds(2.0f);
    ReadSpeeches();
    Seconds(1.0f);
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Vec3 from{-22.0f, 12.0f, 60.0f};
    app_->scene().Instantiate(ShootingStarTemplate(), from,
                              engine::LookRotation(engine::Vec3{1.0f, -0.3f, 0.2f}), nullptr);
    Seconds(0.8f);
    Shot("/tmp/halcyra_tip_and_shooting_star.png");
    ASSERT_GT(w_, 0);
    // The tip's text on its plate under the level plate.
    const float tip = Brightness(360, 232, 920, 288);
    // The star's streak behind it: brighter than the dark sky it crosses.
    const engine::Vec3 start = camera.WorldToScreenPoint(from);
    const int sx = static_cast<int>(start.x * 1280.0f / static_cast<float>(w_));
    const int sy = static_cast<int>(720.0f - start.y * 720.0f / static_cast<float>(h_));
    EXPECT_GT(Brightness(sx - 60, sy - 60, sx + 60, sy + 60), Brightness(60, 560, 180, 600))
        << "the streak near where the star set out";

    const auto& volume =
        *app_->scene().Find("Screen Effects")->GetComponent<engine::PostProcessVolume>();
    EXPECT_FALSE(volume.depthOfField) << "the play view is sharp";
    UIMan::instance->ViewMenu();
    Seconds(1.0f);
    Shot("/tmp/halcyra_menu_blur.png");
    EXPECT_TRUE(volume.depthOfField);
    EXPECT_GT(volume.blurStrength, 0.0f);
    UIMan::instance->ViewReactor();
    Seconds(2.0f);
    // The rig's turn as seen from the reactor, which flies its own orbit meanwhile.
    const engine::Transform& reactor = *SatelliteMan::GetSatTrans(SatelliteMan::reactor);
    const auto seen = [&] {
        return glm::inverse(reactor.Rotation()) * CamMan::instance->transform().Rotation();
    };
    const engine::Quat circling = seen();
    Shot("/tmp/halcyra_closeup_blur.png");
    Seconds(3.0f);
    Shot("/tmp/halcyra_closeup_orbit.png");
    EXPECT_NEAR(engine::Angle(circling, seen()), 30.0f, 1.5f)
        << "ten degrees a second about the reactor";
    EXPECT_TRUE(volume.depthOfField);
    UIMan::instance->BtnCloseMenu();
    Seconds(1.0f);
    EXPECT_FALSE(volume.depthOfField) << "sharp again at the play view";
    auto* next = app_->scene()
                     .Find("HudCanvas/HUD/LevelStuff/NextLevel/BtnNextLevel")
                     ->GetComponent<engine::Button>();
    next->OnSubmit();
    Seconds(2.0f);
    Shot("/tmp/halcyra_level_without_tip.png");
    EXPECT_GT(tip, Brightness(360, 232, 920, 288) + 20.0f) << "the tip faded as the level began";
}

}  // namespace
}  // namespace game::testing
