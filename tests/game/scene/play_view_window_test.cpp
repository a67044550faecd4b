// The home view in a real window (Xvfb under scripts/test) at four shapes of screen: with a
// level running under the pads and the boss bar up, the circle the outermost orbit sweeps,
// widened by the largest enemy, shows clear of everything the interface draws, and the view
// stands no farther back than that needs. Pictures go to /tmp for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/orbit_rim.hpp"
#include "tests/game/scene/main_scene_window.hpp"

namespace game::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class PlayViewWindow : public MainSceneWindow {
protected:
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
        // The level's controls have faded in, the bars slid aside and the tip faded away.
        Seconds(2.2f);
        ASSERT_TRUE(LevelMan::instance->InLevel());
        // As on a mini-boss level.
        At<engine::CanvasGroup>("HudCanvas/HUD/BossBar").SetAlpha(1.0f);
        app_->Frame(1.0f / 30.0f);
        const std::string file = std::string("/tmp/halcyra_play_view_") + shape.name + ".png";
        std::string error;
        if (app_->window()->SavePng(file, error)) std::printf("written to %s\n", file.c_str());

        const engine::Camera& camera = *engine::Camera::Main();
        const Vec2 planet{camera.WorldToScreenPoint(Vec3{0.0f})};
        const float rim = OrbitRimOnScreen(camera);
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
