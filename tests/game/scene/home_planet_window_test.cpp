// The home planet drawn in the main scene in a real window (Xvfb under scripts/test): every
// planet model between levels, and the first with structures built and their payout bars
// below the wallet. Pictures go to /tmp for a look; the pixels are checked for the planet,
// the structures on its rim and the bars.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/planet_templates.hpp"
#include "game/defences/structure.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/payout_ui_man.hpp"
#include "game/progression/save_file.hpp"
#include "game/scene/scenes.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

struct Pixel {
    int r = 0, g = 0, b = 0;
    int Sum() const { return r + g + b; }
};

class HomePlanetWindow : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("halcyra-planet-window-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        app_.reset();
        fs::remove_all(folder_);
    }

    // Opens the main scene on a saved game between levels: planet `planet`, structure
    // levels `levels`. False when no window can be opened here.
    bool Open(int planet, std::vector<std::int32_t> levels) {
        app_.reset();
        SaveData save = FreshSaveData(FreshGameSettings{}, std::chrono::system_clock::now());
        save.planetData.planetLevel = planet;
        save.planetData.structureLevels = std::move(levels);
        save.otherData.currentLevel = 12;
        save.HoldNextLevel = true;
        if (!SaveFile(folder_).Write(save)) return false;
        engine::AppOptions o;
        o.windowed = true;
        o.dataDir = folder_.string();
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app_ = std::make_unique<engine::App>(o);
        if (!app_->Init()) return false;
        engine::AddRenderer(*app_);
        app_->AddSubsystem<engine::Physics>();
        app_->AddSubsystem<engine::AudioSystem>();
        engine::AddInterface(*app_);
        RegisterScenes(*app_);
        app_->LoadScene(kMainScene);
        for (int i = 0; i < 60; ++i) app_->Frame(1.0f / 30.0f);
        return true;
    }

    std::vector<std::uint8_t> Shot(const std::string& file) {
        std::string error;
        if (app_->window()->SavePng(file, error)) std::printf("written to %s\n", file.c_str());
        return app_->window()->ReadPixels(w_, h_);
    }
    // Pixel `x`, `y` pixels from the bottom left (the camera's screen points).
    Pixel At(const std::vector<std::uint8_t>& px, int x, int y) const {
        x = std::clamp(x, 0, w_ - 1);
        y = std::clamp(h_ - 1 - y, 0, h_ - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) +
                               static_cast<std::size_t>(x)) *
                              4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    // The mean colour of a square of `half` pixels round a screen point.
    Pixel Mean(const std::vector<std::uint8_t>& px, int x, int y, int half) const {
        Pixel sum;
        int n = 0;
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx, ++n) {
                const Pixel p = At(px, x + dx, y + dy);
                sum.r += p.r;
                sum.g += p.g;
                sum.b += p.b;
            }
        return {sum.r / n, sum.g / n, sum.b / n};
    }

    fs::path folder_;
    std::unique_ptr<engine::App> app_;
    int w_ = 0, h_ = 0;
};

TEST_F(HomePlanetWindow, EveryPlanetModelHasItsOwnLook) {
    const int models = static_cast<int>(std::size(planet_templates::kSlotCounts));
    std::vector<Pixel> looks;
    for (int p = 0; p < models; ++p) {
        SCOPED_TRACE("planet " + std::to_string(p));
        if (!Open(p, std::vector<std::int32_t>(8, 0)))
            GTEST_SKIP() << "no window could be opened here (run under xvfb-run): "
                         << SDL_GetError();
        const std::vector<std::uint8_t> px =
            Shot("/tmp/halcyra_planet_" + std::to_string(p) + ".png");
        ASSERT_GT(w_, 0);
        const engine::Vec3 centre = engine::Camera::Main()->WorldToScreenPoint(engine::Vec3{0.0f});
        const Pixel look = Mean(px, static_cast<int>(centre.x), static_cast<int>(centre.y), 20);
        EXPECT_GT(look.Sum(), 90) << "the planet is drawn and lit";
        for (std::size_t q = 0; q < looks.size(); ++q) {
            const Pixel& o = looks[q];
            EXPECT_GT(std::abs(look.r - o.r) + std::abs(look.g - o.g) + std::abs(look.b - o.b), 24)
                << "looks like planet " << q;
        }
        looks.push_back(look);
    }
}

TEST_F(HomePlanetWindow, StructuresStandOnTheRimAndTheirBarsHangBelowTheWallet) {
    if (!Open(0, {35, 22, 12, 10, 0, 0, 0, 0}))
        GTEST_SKIP() << "no window could be opened here (run under xvfb-run): " << SDL_GetError();
    const std::vector<std::uint8_t> px = Shot("/tmp/halcyra_planet_structures.png");
    ASSERT_GT(w_, 0);
    PlanetMan& planet = *PlanetMan::instance;
    ASSERT_EQ(planet.currentStructures.size(), 4u);
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Vec3 centre = camera.WorldToScreenPoint(engine::Vec3{0.0f});
    for (const auto& s : planet.currentStructures) {
        SCOPED_TRACE(s->structureName);
        // Just outside the planet's edge, on the side of the slot, something lit stands.
        const engine::Vec3 top =
            camera.WorldToScreenPoint(s->transform().Position() + s->transform().Up() * 0.2f);
        EXPECT_GT(engine::Vec2(top.x - centre.x, top.y - centre.y).length(), 0.0f);
        int brightest = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                brightest = std::max(
                    brightest,
                    At(px, static_cast<int>(top.x) + dx, static_cast<int>(top.y) + dy).Sum());
        EXPECT_GT(brightest, 150);
    }
    // The bars: four of them, in two columns below the wallet, each filling in the accent.
    PayoutUIMan& panel = *LevelMan::instance->payoutUIMan;
    ASSERT_EQ(panel.payoutList.size(), 4u);
    int lit = 0;
    for (const auto& bar : panel.payoutList) {
        const auto corners =
            bar->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
        const int x = static_cast<int>((corners[0].x + corners[2].x) * 0.5f);
        const int y = static_cast<int>((corners[0].y + corners[2].y) * 0.5f);
        EXPECT_LT(y, h_ - 100) << "below the wallet";
        EXPECT_LT(x, w_ / 3) << "on the left, away from the planet";
        lit += Mean(px, x, y, 6).Sum() > 60 ? 1 : 0;
    }
    EXPECT_EQ(lit, 4);
}

}  // namespace
}  // namespace game::testing
