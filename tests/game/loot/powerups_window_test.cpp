// The powerup bar and each powerup running, drawn in a real window (Xvfb under
// scripts/test). Pictures go to /tmp for a look; the pixels are checked for the bar's four
// colours, the bolt's beam above the planet, the gamma bomb's green and the shield's white.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/loot/powerup.hpp"
#include "game/loot/powerup_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/text_box_man.hpp"
#include "tests/game/scene/main_scene_window.hpp"

namespace game::testing {
namespace {

struct Mean {
    float r = 0, g = 0, b = 0;
    float Sum() const { return r + g + b; }
};

class PowerupsWindow : public MainSceneWindow {
protected:
    void SetUp() override {
        MainSceneWindow::SetUp();
        if (IsSkipped()) return;
        app_->LoadScene(kMainScene);
    }

    // Writes the picture and reads the window's pixels.
    void Shot(const std::string& name) {
        const std::string file = "/tmp/halcyra-powerups-" + name + ".png";
        std::string error;
        if (app_->window()->SavePng(file, error)) std::printf("written to %s\n", file.c_str());
        Look();
    }
    void Look() { pixels_ = app_->window()->ReadPixels(w_, h_); }
    // The mean colour of a rectangle given in shares of the width and of the height from
    // the top.
    Mean Area(float x0, float y0, float x1, float y1) const {
        Mean m;
        int n = 0;
        for (int y = static_cast<int>(y0 * h_); y < static_cast<int>(y1 * h_); ++y)
            for (int x = static_cast<int>(x0 * w_); x < static_cast<int>(x1 * w_); ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) +
                                       static_cast<std::size_t>(x)) *
                                      4;
                m.r += pixels_[i];
                m.g += pixels_[i + 1];
                m.b += pixels_[i + 2];
                ++n;
            }
        if (n) m = {m.r / n, m.g / n, m.b / n};
        return m;
    }
    Powerup& Power(int i) { return *PowerupMan::instance->powerups[static_cast<std::size_t>(i)]; }

    std::vector<std::uint8_t> pixels_;
    int w_ = 0, h_ = 0;
};

TEST_F(PowerupsWindow, TheBarAndEachPowerupRunning) {
    Seconds(1.0f);
    // The landing's story would cover the bar: tap it through, as a player would.
    for (int taps = 0; taps < 40 && TextBoxMan::instance->speechInProgress; ++taps) {
        TextBoxMan::instance->SetSpeechNext();
        Seconds(0.3f);
    }
    ASSERT_FALSE(TextBoxMan::instance->speechInProgress);
    for (int i = 0; i < 4; ++i) Power(i).SetQuant(Power(i).maxQuant);
    EnemiesMan::instance->BtnNextLeve();
    Seconds(1.5f);
    Shot("bar");
    // The four buttons of the lower left corner, each in its own colour.
    const auto slot = [&](int i) {
        const float x = (20.0f + 90.0f * static_cast<float>(i)) / 1280.0f;
        return Area(x, 624.0f / 720.0f, x + 80.0f / 1280.0f, 704.0f / 720.0f);
    };
    const Mean bolt = slot(0), buff = slot(1), bomb = slot(2), shield = slot(3);
    EXPECT_GT(bolt.b, bolt.r) << "cyan";
    EXPECT_GT(buff.r, buff.b + 10.0f) << "orange";
    EXPECT_GT(bomb.g, bomb.r) << "green";
    EXPECT_GT(shield.r, shield.b + 10.0f) << "gold";

    const Mean skyBefore = Area(0.47f, 0.1f, 0.53f, 0.35f);
    Power(0).Action();
    Seconds(4.0f);
    Shot("bolt");
    const Mean beam = Area(0.47f, 0.1f, 0.53f, 0.35f);
    EXPECT_GT(beam.Sum(), skyBefore.Sum() + 30.0f) << "the beam above the planet";
    EXPECT_GT(beam.b, beam.r);
    Seconds(5.5f);

    Power(1).Action();
    Seconds(0.4f);
    Shot("buff");
    Seconds(0.5f);

    Look();
    const Mean planetBefore = Area(0.48f, 0.47f, 0.52f, 0.53f);
    Power(3).Action();
    Seconds(0.6f);
    Shot("shield");
    EXPECT_GT(Area(0.48f, 0.47f, 0.52f, 0.53f).Sum(), planetBefore.Sum() + 30.0f)
        << "the planet glows white";
    Seconds(0.5f);

    Power(2).Action();
    Seconds(3.5f);
    Shot("bomb");
    const Mean field = Area(0.2f, 0.2f, 0.8f, 0.8f);
    EXPECT_GT(field.g, field.r + 10.0f) << "the green shock ring";
}

}  // namespace
}  // namespace game::testing
