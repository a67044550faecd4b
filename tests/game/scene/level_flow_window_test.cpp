// The level flow drawn in a real window (Xvfb under scripts/test): a level started with the
// next-level button, ships flying in and firing at the planet, then the planet's death
// and its return. Pictures go to /tmp for a look; the pixels are checked for the counter,
// the ships, the explosion and the banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/text_box_man.hpp"
#include "tests/game/scene/main_scene_window.hpp"

namespace game::testing {
namespace {

struct Pixel {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

class LevelFlowWindow : public MainSceneWindow {
protected:
    void SetUp() override {
        MainSceneWindow::SetUp();
        if (IsSkipped()) return;
        app_->LoadScene(kMainScene);
    }

    std::vector<std::uint8_t> Shot(const std::string& file, int& w, int& h) {
        std::string error;
        if (app_->window()->SavePng(file, error)) std::printf("written to %s\n", file.c_str());
        return app_->window()->ReadPixels(w, h);
    }
    // Pixel at a fraction of the width and of the height from the top.
    static Pixel At(const std::vector<std::uint8_t>& px, int w, int h, float fx, float fy) {
        const int x = std::clamp(static_cast<int>(fx * static_cast<float>(w)), 0, w - 1);
        const int y = std::clamp(static_cast<int>(fy * static_cast<float>(h)), 0, h - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                               static_cast<std::size_t>(x)) *
                              4;
        return {px[i], px[i + 1], px[i + 2]};
    }
};

TEST_F(LevelFlowWindow, ALevelInProgressAndThePlanetsDeath) {
    Seconds(2.0f);
    // The landing's story read, and the box gone from over the next-level button.
    TextBoxMan& box = *TextBoxMan::instance;
    for (int i = 0; i < 30 * 60 && box.speechInProgress; ++i) {
        if (box.AcceptsTaps()) box.SetSpeechNext();
        app_->Frame(1.0f / 30.0f);
    }
    ASSERT_FALSE(box.speechInProgress);
    auto* next = app_->scene()
                     .Find("HudCanvas/HUD/LevelStuff/NextLevel/BtnNextLevel")
                     ->GetComponent<engine::Button>();
    ASSERT_TRUE(next->IsInteractable());
    int w = 0, h = 0;
    std::vector<std::uint8_t> px = Shot("/tmp/halcyra_between_levels.png", w, h);
    ASSERT_GT(w, 0);
    // The next-level button, bottom centre, in the bright accent colour.
    const Pixel button = At(px, w, h, 0.45f, 0.89f);
    EXPECT_GT(button.b, 200) << "the next-level button";
    EXPECT_LT(button.r, 150);

    next->OnSubmit();
    // Fourteen seconds of the level; the reactor heals the planet between hits, so a hit is
    // looked for in every frame.
    LevelMan& level = *LevelMan::instance;
    bool hit = false;
    for (int i = 0; i < 30 * 14; ++i) {
        app_->Frame(1.0f / 30.0f);
        hit = hit || level.Health() < level.MaxHealth();
    }
    EnemiesMan& spawner = *EnemiesMan::instance;
    ASSERT_TRUE(spawner.spawning);
    ASSERT_GE(spawner.enemiesList.size(), 2u) << "ships on the field";
    EXPECT_TRUE(hit) << "the ships fire at the planet";
    px = Shot("/tmp/halcyra_level.png", w, h);
    // Every ship on the field is drawn: something lit where each one is.
    const engine::Camera& camera = *engine::Camera::Main();
    int seen = 0;
    for (const auto& e : spawner.enemiesList) {
        if (!e) continue;
        const engine::Vec3 s = camera.WorldToScreenPoint(e->transform().Position());
        if (s.z <= 0.0f || s.x < 20.0f || s.y < 20.0f || s.x > static_cast<float>(w) - 20.0f ||
            s.y > static_cast<float>(h) - 20.0f)
            continue;
        int brightest = 0;
        for (int dy = -12; dy <= 12; dy += 2)
            for (int dx = -12; dx <= 12; dx += 2)
                brightest = std::max(
                    brightest, At(px, w, h, (s.x + static_cast<float>(dx)) / static_cast<float>(w),
                                  1.0f - (s.y + static_cast<float>(dy)) / static_cast<float>(h))
                                   .Sum());
        seen += brightest > 120 ? 1 : 0;
    }
    EXPECT_GE(seen, 1) << "ships are visible";
    // The counter's text in its plate below the level.
    int lit = 0;
    for (float fx = 0.53f; fx < 0.59f; fx += 0.002f)
        lit += At(px, w, h, fx, 0.188f).Sum() > 500 ? 1 : 0;
    EXPECT_GT(lit, 3) << "the slain / total counter";

    // The planet dies: it shakes apart in fire while the field is cleared.
    level.TakeDmg(level.Health() * MegaInt(2), true);
    Seconds(1.5f);
    Shot("/tmp/halcyra_planet_burning.png", w, h);
    Seconds(1.7f);
    px = Shot("/tmp/halcyra_planet_death.png", w, h);
    // Fire round the planet (orange, red well above blue) and the planet itself gone white.
    int hot = 0;
    for (float fy = 0.2f; fy < 0.8f; fy += 0.01f)
        for (float fx = 0.3f; fx < 0.7f; fx += 0.005f) {
            const Pixel p = At(px, w, h, fx, fy);
            hot += p.r > 150 && p.r > p.b + 60 ? 1 : 0;
        }
    EXPECT_GT(hot, 30) << "the planet burns";
    const Pixel core = At(px, w, h, 0.5f, 0.55f);
    EXPECT_GT(std::min({core.r, core.g, core.b}), 170) << "the planet glows white";
    int bannerLit = 0;
    for (float fx = 0.35f; fx < 0.65f; fx += 0.003f)
        bannerLit += At(px, w, h, fx, 0.35f).Sum() > 600 ? 1 : 0;
    EXPECT_GT(bannerLit, 10) << "\"Level Failed\" across the screen";

    // The death speech, then the planet back in its place.
    for (int i = 0; i < 30 * 15 && !(box.speechInProgress && !box.running); ++i)
        app_->Frame(1.0f / 30.0f);
    ASSERT_TRUE(box.speechInProgress);
    Seconds(0.5f);
    px = Shot("/tmp/halcyra_planet_snapshot.png", w, h);
    EXPECT_EQ(box.currentSpeechText,
              "Planet destroyed by outside forces.\nTransferring to temporal snapshot");
    for (int i = 0; i < 30 * 20 && !LevelMan::Alive; ++i) {
        if (box.AcceptsTaps()) box.SetSpeechNext();
        app_->Frame(1.0f / 30.0f);
    }
    ASSERT_TRUE(LevelMan::Alive);
    Seconds(1.5f);
    px = Shot("/tmp/halcyra_planet_restored.png", w, h);
    EXPECT_TRUE(spawner.enemiesList.empty()) << "the field was cleared";
    EXPECT_GT(At(px, w, h, 0.5f, 0.5f).Sum(), 120) << "the planet is back at the centre";
}

}  // namespace
}  // namespace game::testing
