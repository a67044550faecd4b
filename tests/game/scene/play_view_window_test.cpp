// The home view in a real window (Xvfb under scripts/test) at four shapes of screen: with a
// level running under the pads and the boss bar up, the circle the outermost orbit sweeps,
// widened by the largest enemy, shows clear of everything the interface draws, and the view
// stands no farther back than that needs. Pictures go to /tmp for a look.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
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
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/core/play_field.hpp"
#include "game/progression/level_man.hpp"
#include "game/scene/scenes.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using engine::Vec3;

class PlayViewWindow : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("halcyra-play-view-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        engine::AppOptions o;
        o.windowed = true;
        o.dataDir = folder_.string();
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app_ = std::make_unique<engine::App>(o);
        if (!app_->Init())
            GTEST_SKIP() << "no window could be opened here (run under xvfb-run): "
                         << SDL_GetError();
        engine::AddRenderer(*app_);
        app_->AddSubsystem<engine::Physics>();
        app_->AddSubsystem<engine::AudioSystem>();
        engine::AddInterface(*app_);
        RegisterScenes(*app_);
    }
    void TearDown() override {
        app_.reset();
        fs::remove_all(folder_);
    }

    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 30.0f); ++i) app_->Frame(1.0f / 30.0f);
    }
    template <typename T>
    T& At(const char* path) {
        engine::GameObject* o = app_->scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<T>();
    }

    // Every graphic that shows on the interface's canvases, as a screen rectangle.
    std::vector<engine::Rect> DrawnPanels() {
        std::vector<engine::Rect> out;
        for (const char* canvas : {"HudCanvas", "MenuCanvas"}) {
            for (const engine::Graphic* g :
                 app_->scene().Find(canvas)->GetComponentsInChildren<engine::Graphic>()) {
                if (!g->IsActiveAndEnabled()) continue;
                if (engine::CanvasGroup::EffectiveAlpha(g->gameObject()) * g->color.a < 0.02f)
                    continue;
                const auto c = g->rectTransform().GetWorldCorners();
                out.push_back(engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y});
            }
        }
        return out;
    }

    fs::path folder_;
    std::unique_ptr<engine::App> app_;
};

float DistanceTo(const engine::Rect& r, Vec2 p) {
    const Vec2 nearest = glm::clamp(p, r.Min(), r.Max());
    return glm::length(p - nearest);
}

TEST_F(PlayViewWindow, TheOutermostOrbitShowsClearOfThePanelsAtEveryShape) {
    struct Shape {
        const char* name;
        int width, height;
    };
    const Shape shapes[] = {
        {"16x9", 1280, 720}, {"4x3", 960, 720}, {"21x9", 1260, 540}, {"9x19.5", 332, 720}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        app_->window()->SetSize(shape.width, shape.height);
        app_->LoadScene(kMainScene);
        Seconds(1.2f);  // the opening sequence shows the next-level button
        ASSERT_EQ(engine::Screen::Width(), shape.width);
        ASSERT_EQ(engine::Screen::Height(), shape.height);
        At<engine::Button>("HudCanvas/HUD/LevelStuff/NextLevel/BtnNextLevel").OnSubmit();
        Seconds(1.0f);  // the level's controls have faded in and the bars slid aside
        ASSERT_TRUE(LevelMan::instance->InLevel());
        // As on a mini-boss level.
        At<engine::CanvasGroup>("HudCanvas/HUD/BossBar").SetAlpha(1.0f);
        app_->Frame(1.0f / 30.0f);
        const std::string file = std::string("/tmp/halcyra_play_view_") + shape.name + ".png";
        std::string error;
        if (app_->window()->SavePng(file, error)) std::printf("written to %s\n", file.c_str());

        const engine::Camera& camera = *engine::Camera::Main();
        const Vec2 planet{camera.WorldToScreenPoint(Vec3{0.0f})};
        float rim = 0.0f;
        for (int i = 0; i < 72; ++i) {
            const float a = static_cast<float>(i) * 5.0f * engine::kDeg2Rad;
            const Vec3 out{std::cos(a), std::sin(a), 0.0f};
            for (const Vec3 lean : {out, glm::normalize(out + Vec3{0.0f, 0.0f, -0.35f})}) {
                const Vec3 s =
                    camera.WorldToScreenPoint(out * kOutermostOrbit + lean * kLargestEnemyRadius);
                rim = std::max(rim, glm::length(Vec2{s} - planet));
            }
        }
        // The nearest the interface (or the screen's edge) comes to the planet.
        const Vec2 size{static_cast<float>(shape.width), static_cast<float>(shape.height)};
        float room = std::min({planet.x, planet.y, size.x - planet.x, size.y - planet.y});
        const std::vector<engine::Rect> panels = DrawnPanels();
        ASSERT_GT(panels.size(), 20u);
        for (const engine::Rect& p : panels) {
            EXPECT_GE(DistanceTo(p, planet), rim - 1.0f)
                << "a panel at " << p.x << ", " << p.y << " (" << p.width << " x " << p.height
                << ") over the orbit";
            room = std::min(room, DistanceTo(p, planet));
        }
        EXPECT_LT(rim, room + 1.0f);
        EXPECT_GT(rim, room * 0.97f) << "the view stands back farther than the panels need";
    }
}

}  // namespace
}  // namespace game::testing
