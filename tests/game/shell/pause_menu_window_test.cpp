// The pause menu drawn in a real window (Xvfb under scripts/test): opened by Escape and by
// the pad's Start, its Resume button lit in the accent colour over the dimmed world, the pad
// moving the focus; the patch notes over it, the credits rolling over the paused game, and
// the frame-rate counter in the top left corner. Pictures go to /tmp for a look.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/scripted_input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "game/shell/menu_window_fixture.hpp"
#include "game/shell/pause_menu.hpp"

namespace game::testing {
namespace {

class PauseMenuWindow : public MenuWindowTest {
protected:
    // The Resume button's middle, as fractions of the window.
    Pixel Resume() const { return At(0.375f, 0.35f); }
    static bool Accent(const Pixel& p) { return p.b > 200 && p.r < 120 && p.g > 120; }
};

TEST_F(PauseMenuWindow, OpenedByKeyAndByPad) {
    if (!Start(true)) GTEST_SKIP() << "no window could be opened here: " << SDL_GetError();
    engine::GameObject* fps = scene().Find("HudCanvas/FpsCounter");
    ASSERT_NE(fps, nullptr);
    fps->SetActive(true);  // as the settings' switch shows it
    Frames(2);
    Shot("/tmp/halcyra_pause_closed.png");
    ASSERT_GT(w_, 0);
    EXPECT_FALSE(Accent(Resume()));
    EXPECT_GT(Brightest(0.015f, 0.07f, 0.0f, 0.02f), 300) << "the frame-rate counter";

    engine::ScriptedInput::TapKey(engine::KeyCode::Escape);
    Frames(3);
    Shot("/tmp/halcyra_pause_menu.png");
    ASSERT_TRUE(PauseMenu::Paused());
    EXPECT_TRUE(Accent(Resume())) << "Resume, in the accent colour";
    const Pixel panel = At(0.5f, 0.5f);
    EXPECT_GT(panel.b, panel.r) << "the panel in the interface's dark blue";
    EXPECT_LT(panel.Sum(), 150);

    engine::ScriptedInput::TapKey(engine::KeyCode::Escape);
    Frames(3);
    Shot("/tmp/halcyra_pause_closed.png");
    EXPECT_FALSE(PauseMenu::Paused());
    EXPECT_FALSE(Accent(Resume()));

    engine::ScriptedInput::TapKey(engine::KeyCode::PadStart);
    Frames(3);
    ASSERT_TRUE(PauseMenu::Paused());
    engine::ScriptedInput::TapKey(engine::KeyCode::PadDpadRight);
    Frames(3);
    engine::GameObject* focused = engine::EventSystem::Current()->CurrentSelectedGameObject();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->name, "BtnPatchNotes");
    engine::ScriptedInput::TapKey(engine::KeyCode::PadA);
    Frames(3);
    Shot("/tmp/halcyra_patch_notes.png");
    ASSERT_NE(scene().Find("PatchCanvas"), nullptr);
    EXPECT_GT(Brightest(0.25f, 0.6f, 0.3f, 0.5f), 600) << "the notes' white text";
    engine::ScriptedInput::TapKey(engine::KeyCode::PadA);  // its close button has the focus
    Frames(3);
    EXPECT_EQ(scene().Find("PatchCanvas"), nullptr);

    PauseMenu::instance->BtnCredits();
    Seconds(5.0f);
    Shot("/tmp/halcyra_credits.png");
    EXPECT_GT(Brightest(0.3f, 0.7f, 0.4f, 0.6f), 600) << "the first credit, while paused";
    engine::ScriptedInput::TapKey(engine::KeyCode::PadB);
    Frames(3);
    EXPECT_FALSE(PauseMenu::Paused());
}

}  // namespace
}  // namespace game::testing
