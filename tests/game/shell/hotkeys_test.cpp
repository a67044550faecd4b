// The play view's hotkeys in the main scene, headless: N starts the next level and H flips
// the hold switch only where their buttons could be clicked and nothing else has the
// player's attention; Space fires in every control scheme during a level and never presses
// a focused button.
#include "game/shell/hotkeys.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/scripted_input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "game/fleet/control_man.hpp"
#include "game/fleet/weapon_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shell/pause_menu.hpp"

namespace game::testing {
namespace {

using engine::KeyCode;

class HotkeysTest : public MenuTest {
protected:
    // A level under way that the enemies cannot end meanwhile.
    bool RunALevel() {
        LevelMan::instance->invulnerable = true;
        EnemiesMan::instance->BtnNextLeve();
        return RunUntil([] { return LevelMan::instance->InLevel(); }, 5.0f);
    }
    static bool LevelStarting() {
        return EnemiesMan::instance->spawning || LevelMan::instance->InLevel();
    }
};

// Where the player is when the key is pressed.
enum class Where { PlayView, Paused, MainMenu, Speech, InLevel };

const char* Name(Where w) {
    switch (w) {
        case Where::PlayView:
            return "the play view between levels";
        case Where::Paused:
            return "the pause menu";
        case Where::MainMenu:
            return "the main menu";
        case Where::Speech:
            return "a speech";
        case Where::InLevel:
            return "a level";
    }
    return "";
}

TEST_F(HotkeysTest, NStartsTheNextLevelAndHFlipsTheHoldOnlyFromThePlayView) {
    struct Case {
        Where where;
        bool nStarts;  // N starts a level (between levels only)
        bool hFlips;
    };
    const Case cases[] = {
        {Where::PlayView, true, true},   {Where::Paused, false, false},
        {Where::MainMenu, false, false}, {Where::Speech, false, false},
        {Where::InLevel, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.where));
        ASSERT_TRUE(Start());
        switch (c.where) {
            case Where::PlayView:
                break;
            case Where::Paused:
                PauseMenu::instance->SwitchPauseMenu(true);
                break;
            case Where::MainMenu:
                ui().BtnPlanet();
                break;
            case Where::Speech:
                TextBoxMan::instance->SingleSpeech(Speaker::System, "Hello");
                break;
            case Where::InLevel:
                ASSERT_TRUE(RunALevel());
                break;
        }
        Seconds(1.0f);
        const int level = DataMan::Data().currentLevel;
        const bool hold = EnemiesMan::instance->HoldNextLevel();
        const bool wasInLevel = LevelMan::instance->InLevel();

        engine::ScriptedInput::TapKey(Hotkeys::holdKey);
        Frames(2);
        EXPECT_EQ(EnemiesMan::instance->HoldNextLevel(), c.hFlips ? !hold : hold) << "H";

        engine::ScriptedInput::TapKey(Hotkeys::nextLevelKey);
        Seconds(2.0f);
        if (!wasInLevel) {
            EXPECT_EQ(LevelStarting(), c.nStarts) << "N";
        }
        EXPECT_EQ(DataMan::Data().currentLevel, level) << "no level is skipped";
        app_.reset();
    }
}

// Space is "Fire1" in every scheme: held in a level it fires; between levels it presses no
// focused button (it is not "Submit").
TEST_F(HotkeysTest, SpaceFiresInEverySchemeAndPressesNoButton) {
    ASSERT_TRUE(Start());
    engine::Button& next = *At<engine::Button>("HudCanvas/HUD/LevelStuff/NextLevel/BtnNextLevel");
    int clicks = 0;
    next.onClick.Subscribe([&clicks] { ++clicks; });
    engine::EventSystem::Current()->SetSelectedGameObject(&next.gameObject(), true);
    engine::ScriptedInput::TapKey(KeyCode::Space);
    Frames(2);
    EXPECT_EQ(clicks, 0) << "Space does not press the focused next-level button";
    EXPECT_FALSE(LevelStarting());

    ASSERT_TRUE(RunALevel());
    for (const ControlSchemes scheme : {ControlSchemes::Keyboard, ControlSchemes::Point,
                                        ControlSchemes::Pads, ControlSchemes::Joystick}) {
        SCOPED_TRACE(static_cast<int>(scheme));
        ControlMan::instance->SetControlScheme(static_cast<int>(scheme));
        Frames(2);
        ASSERT_FALSE(WeaponMan::instance->firing);
        engine::ScriptedInput::PressKey(KeyCode::Space);
        Frames(2);
        EXPECT_TRUE(WeaponMan::instance->firing);
        engine::ScriptedInput::ReleaseKey(KeyCode::Space);
        Frames(2);
        EXPECT_FALSE(WeaponMan::instance->firing);
    }
    // Paused, Space fires nothing.
    PauseMenu::instance->SwitchPauseMenu(true);
    engine::ScriptedInput::PressKey(KeyCode::Space);
    Frames(2);
    EXPECT_FALSE(WeaponMan::instance->firing);
    engine::ScriptedInput::ReleaseKey(KeyCode::Space);
}

}  // namespace
}  // namespace game::testing
