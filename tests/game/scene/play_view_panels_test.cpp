// The interface the camera keeps the orbits clear of: between levels it is already the
// level's (the edge columns where a level slides them, the saved scheme's on-screen
// controls), so the home view does not move when a level starts; and a scheme with pads
// beside the planet pushes the view back on a narrow screen.
#include "game/scene/play_view_panels.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/cam_man.hpp"
#include "game/shell/menu_fixture.hpp"

namespace game::testing {
namespace {

class PlayViewPanelsTest : public MenuTest {
protected:
    void TearDown() override {
        MenuTest::TearDown();
        engine::Screen::Observe(1280, 720);
    }
    static std::vector<engine::Rect> Panels() { return CamMan::instance->interfacePanels(); }
    // The screen rectangle of the element at `path`.
    engine::Rect ScreenRectAt(const std::string& path) const {
        const auto corners = At<engine::RectTransform>(path)->GetWorldCorners();
        return engine::Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                            corners[2].y - corners[0].y};
    }
    static bool Holds(const std::vector<engine::Rect>& rects, const engine::Rect& r) {
        for (const engine::Rect& p : rects)
            if (glm::length(p.Min() - r.Min()) < 0.5f && glm::length(p.Max() - r.Max()) < 0.5f)
                return true;
        return false;
    }
    static void ExpectSame(const std::vector<engine::Rect>& a, const std::vector<engine::Rect>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(glm::length(a[i].Min() - b[i].Min()), 0.0f, 0.5f) << "panel " << i;
            EXPECT_NEAR(glm::length(a[i].Max() - b[i].Max()), 0.0f, 0.5f) << "panel " << i;
        }
    }
};

TEST_F(PlayViewPanelsTest, BetweenLevelsThePanelsAndTheHomeViewAreAlreadyTheLevels) {
    struct Case {
        const char* scheme;
        ControlSchemes controls;
        const char* shown;   // the on-screen control that stands over the field
        const char* hidden;  // and one that does not
    };
    const Case cases[] = {
        {"pads", ControlSchemes::Pads, "HudCanvas/HUD/FleetControls/Pads/PadLeft",
         "HudCanvas/HUD/FleetControls/Joystick/JoystickBase"},
        {"joystick", ControlSchemes::Joystick, "HudCanvas/HUD/FleetControls/Joystick/BtnFire",
         "HudCanvas/HUD/FleetControls/Pads/PadRight"},
        {"keyboard", ControlSchemes::Keyboard, nullptr, "HudCanvas/HUD/FleetControls/Pads/PadLeft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        WriteSave([&](SaveData& s) { s.otherData.controlScheme = c.controls; });
        ASSERT_TRUE(Start());
        const std::vector<engine::Rect> between = Panels();
        const float home = CamMan::instance->HomeDistance();
        EXPECT_TRUE(Holds(between, ScreenRectAt("HudCanvas/HUD/LevelStuff/EnemyCounter")));
        if (c.shown) {
            EXPECT_TRUE(Holds(between, ScreenRectAt(c.shown)));
        }
        EXPECT_FALSE(Holds(between, ScreenRectAt(c.hidden)));

        EnemiesMan::instance->BtnNextLeve();
        ASSERT_TRUE(RunUntil([] { return LevelMan::instance->InLevel(); }, 5.0f));
        Seconds(1.5f);  // the bars have slid to their places in the level
        ExpectSame(Panels(), between);
        EXPECT_TRUE(Holds(between, ScreenRectAt("MenuCanvas/UI/MainButtons/BtnLeft/BtnStructures")))
            << "the column's top button, where the level put it";
        EXPECT_FLOAT_EQ(CamMan::instance->HomeDistance(), home) << "the view stays as it was";
    }
}

TEST_F(PlayViewPanelsTest, OnANarrowScreenThePadsPushTheHomeViewBack) {
    engine::Screen::Observe(720, 1560);
    float home[2] = {};
    const ControlSchemes schemes[] = {ControlSchemes::Keyboard, ControlSchemes::Pads};
    for (int i = 0; i < 2; ++i) {
        WriteSave([&](SaveData& s) { s.otherData.controlScheme = schemes[i]; });
        ASSERT_TRUE(Start());
        home[i] = CamMan::instance->HomeDistance();
    }
    // The columns move a fifth of the width in to make room for the pads, and on a narrow
    // screen the columns are what the orbits must clear.
    EXPECT_GT(home[1], home[0] * 1.3f);
}

}  // namespace
}  // namespace game::testing
