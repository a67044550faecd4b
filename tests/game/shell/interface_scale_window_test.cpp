// The interface scale drawn in a real window: the pause menu's Resume button grows to 150 %
// and shrinks to 75 % of its width as the setting changes, its accent colour following it,
// while the HUD laid out edge to edge stays where it was. Pictures go to /tmp for a look.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/scripted_input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/shell/menu_window_fixture.hpp"
#include "game/shell/pause_menu.hpp"
#include "game/shell/settings_man.hpp"

namespace game::testing {
namespace {

// A button's rectangle on the screen, in fractions of the window from its top left.
struct Box {
    float left, right, top, bottom;
    float Width() const { return right - left; }
};

class InterfaceScaleWindow : public MenuWindowTest {
protected:
    Box OnScreen(const char* path) const {
        const auto corners =
            scene().Find(path)->GetComponent<engine::RectTransform>()->GetWorldCorners();
        const float w = static_cast<float>(w_), h = static_cast<float>(h_);
        return {corners[0].x / w, corners[2].x / w, 1.0f - corners[2].y / h,
                1.0f - corners[0].y / h};
    }
    void ScaleTo(int percent) {
        SettingsMan::instance->SetInterfaceScale(percent);
        Frames(3);
        Shot("/tmp/halcyra_scale_" + std::to_string(percent) + ".png");
    }
    static bool Accent(const Pixel& p) { return p.b > 200 && p.r < 120 && p.g > 120; }
};

TEST_F(InterfaceScaleWindow, ThePauseMenuFollowsTheScaleAndTheHudKeepsItsPlace) {
    if (!Start(true)) GTEST_SKIP() << "no window could be opened here: " << SDL_GetError();
    engine::ScriptedInput::TapKey(engine::KeyCode::Escape);
    Frames(3);
    ASSERT_TRUE(PauseMenu::Paused());
    const char* kResume = "PauseCanvas/PauseMenu/Panel/Buttons/BtnResume";
    const char* kHud = "HudCanvas";
    ScaleTo(100);
    ASSERT_GT(w_, 0);
    const Box normal = OnScreen(kResume);
    const auto hud = scene().Find(kHud)->GetComponent<engine::Canvas>();
    const float hudScale = hud->ScaleFactor();

    ScaleTo(150);
    const Box large = OnScreen(kResume);
    EXPECT_NEAR(large.Width(), normal.Width() * 1.5f, 0.005f);
    // Left of where the button was, inside where it is now: drawn in the accent colour.
    const float y = (large.top + large.bottom) / 2.0f;
    EXPECT_LT(large.left + 0.02f, normal.left);
    EXPECT_TRUE(Accent(At(large.left + 0.02f, y))) << "the grown button is drawn";
    EXPECT_FLOAT_EQ(hud->ScaleFactor(), hudScale) << "the HUD fills the screen already";

    ScaleTo(75);
    const Box small = OnScreen(kResume);
    EXPECT_NEAR(small.Width(), normal.Width() * 0.75f, 0.005f);
    const float ySmall = (small.top + small.bottom) / 2.0f;
    EXPECT_TRUE(Accent(At(small.left + 0.1f * small.Width(), ySmall))) << "left of its caption";
    EXPECT_FALSE(Accent(At(normal.left + 0.01f, ySmall))) << "nothing left where it was";
    EXPECT_NEAR(hud->ScaleFactor(), hudScale * 0.75f, 1e-4f) << "smaller, the HUD follows";
}

}  // namespace
}  // namespace game::testing
