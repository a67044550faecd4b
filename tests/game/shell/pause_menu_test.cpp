// The pause menu in the main scene, headless: Escape, the pad's Start and the pause button
// open and close it; pausing slows the world to 0.05 and resuming saves; the presses that
// cannot be undone (clear data, quit, self-destruct) only arm first and closing the menu
// disarms them; a failed level closes the menu; Cancel is shared fairly with the menus
// under it and with the settings panel's confirmation; the settings panel takes the
// buttons' place; the patch notes and the credits open on their own canvases; a window
// that gets its focus back while paused goes on creeping.
#include "game/shell/pause_menu.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_end_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/save_file.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shell/settings_man.hpp"

namespace game::testing {
namespace {

// Tests work the menu by two routes: a scripted key tap, which needs frames to run before anything
// is read, or a direct call to SwitchPauseMenu or a button's onClick, whose effect on the menu
// itself is checked at once. Both routes end in the same state, read through PauseMenu::Paused,
// the global time scale, the canvas's active flag and the message text. The scene has to be
// started first, because the helpers go through singletons and dereference them unchecked. A level
// is started with the planet invulnerable, and the tests in which it must die clear that flag
// themselves.
class PauseMenuTest : public MenuTest {
protected:
    // Looked up afresh at each call, so nothing is held from before Start; the pointer is not
    // checked, so an instance must exist by then.
    static PauseMenu& pause() { return *PauseMenu::instance; }
    bool MenuShown() const { return pause().pauseCanvas->ActiveSelf(); }
    std::string Message() const { return pause().pauseMenuText->text; }
    // The name is looked up under the panel's Buttons group only; the close button sits under
    // Header and needs its full path.
    engine::Button& ButtonAt(const std::string& name) const {
        return *At<engine::Button>("PauseCanvas/PauseMenu/Panel/Buttons/" + name);
    }
    // Runs the click handlers on the spot, without pointer, focus or frame, so the next line can
    // already check the outcome.
    void Press(const std::string& name) const { ButtonAt(name).onClick.Invoke(); }
    // A level under way that the enemies cannot end meanwhile.
    bool RunALevel() {
        // The flag stays set after the return: a test that wants the planet dead must clear it
        // before doing the damage.
        LevelMan::instance->invulnerable = true;
        EnemiesMan::instance->BtnNextLeve();
        // The button call alone is not taken as a started level; frames run until InLevel holds,
        // and the result goes back so that callers can assert on it.
        return RunUntil([] { return LevelMan::instance->InLevel(); }, 5.0f);
    }
    static bool WarningIsRed() {
        const engine::Color c = pause().clearWarningImage->color;
        // The channels are compared exactly, which works only while the menu assigns these very
        // values; a colour blended over several frames would not match.
        return c.r == 1.0f && c.g == 0.1f && c.b == 0.1f && c.a == 0.5f;
    }
    // Not the opposite of WarningIsRed: a colour that is neither fails both, so tests ask for the
    // one they expect instead of negating the other.
    static bool WarningIsWhite() {
        const engine::Color c = pause().clearWarningImage->color;
        return c.r == 1.0f && c.g == 1.0f && c.b == 1.0f && c.a == 0.5f;
    }
};

// Each way is pressed twice, once to open and once to close, so every pass of the loop must hand
// the next one an unpaused game.
TEST_F(PauseMenuTest, EveryWayOfPausingSlowsTheWorldAndResumingSaves) {
    ASSERT_TRUE(Start());
    struct Way {
        const char* what;
        std::function<void()> press;
    };
    const Way ways[] = {
        {"Escape", [] { engine::ScriptedInput::TapKey(engine::KeyCode::Escape); }},
        {"the pad's Start", [] { engine::ScriptedInput::TapKey(engine::KeyCode::PadStart); }},
        {"the pad's B closes, the button opens",
         [this] {
             // One callable has to serve both presses, so it picks its action from the state at
             // that moment: the first call finds the game running and clicks the button, the
             // second finds it paused and taps B.
             if (PauseMenu::Paused())
                 engine::ScriptedInput::TapKey(engine::KeyCode::PadB);
             else
                 At<engine::Button>("HudCanvas/HUD/Status/PauseButton")->onClick.Invoke();
         }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        // An assertion that stops the test, because a game left paused by the way before would
        // turn this way's opening press into a closing one.
        ASSERT_FALSE(PauseMenu::Paused());
        w.press();
        Frames(2);
        EXPECT_TRUE(PauseMenu::Paused());
        EXPECT_FLOAT_EQ(engine::Time::timeScale, PauseMenu::pausedTimeScale);
        EXPECT_TRUE(MenuShown());
        EXPECT_FALSE(pause().pauseButton->ActiveSelf());
        EXPECT_EQ(pause().MainMenuCgrp->Alpha(), 0.0f);
        EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(),
                  pause().firstButton.Get())
            << "the focus waits on Resume for the keys and the pad";
        // The world creeps rather than stops.
        const double before = engine::Time::time;
        Frames(10);
        // At a scale of 0.05, ten frames move the game clock by half of one frame's length; the
        // tolerance only absorbs rounding.
        EXPECT_NEAR(engine::Time::time - before, 10.0 * kFrame * PauseMenu::pausedTimeScale, 1e-4);

        // Cleared after the opening, so the count of one below belongs to this close alone; saves
        // logged by earlier ways would add to it, and a double save would show as two.
        engine::Log::Clear();
        w.press();
        Frames(2);
        EXPECT_FALSE(PauseMenu::Paused());
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
        EXPECT_FALSE(MenuShown());
        EXPECT_TRUE(pause().pauseButton->ActiveSelf());
        EXPECT_EQ(pause().MainMenuCgrp->Alpha(), 1.0f);
        EXPECT_EQ(engine::Log::Count("saving - Settings menu closed"), 1u);
    }
    // Resume, and the panel's close button, resume too.
    for (const char* path : {"PauseCanvas/PauseMenu/Panel/Buttons/BtnResume",
                             "PauseCanvas/PauseMenu/Panel/Header/BtnClose"}) {
        // Opened by a direct call, since only the closing is in question here; the click must
        // resume within the call, as no frame runs before the check.
        pause().SwitchPauseMenu(true);
        At<engine::Button>(path)->onClick.Invoke();
        EXPECT_FALSE(PauseMenu::Paused()) << path;
    }
}

// Losing the focus stops time completely, and regaining it must bring back the scale that fits the
// menu's state: 0.05 while paused, 1 otherwise.
TEST_F(PauseMenuTest, AWindowThatGetsTheFocusBackStaysPaused) {
    ASSERT_TRUE(Start());
    pause().SwitchPauseMenu(true);
    LevelMan::instance->OnApplicationFocus(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    LevelMan::instance->OnApplicationFocus(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, PauseMenu::pausedTimeScale);
    pause().SwitchPauseMenu(false);
    // The same round trip without the pause shows that the scale after regaining the focus is not
    // one fixed value.
    LevelMan::instance->OnApplicationFocus(false);
    LevelMan::instance->OnApplicationFocus(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

// The sequence is arm, close, arm again, confirm. The save must outlive the first three steps and
// go at the fourth, together with the request to quit.
TEST_F(PauseMenuTest, TheFirstClearDataPressOnlyWarnsAndClosingTheMenuDisarmsIt) {
    ASSERT_TRUE(Start());
    Seconds(1.0f);  // the opening's save is on disk
    const SaveFile save(folder_);
    // Without a file here, the later check that it is gone would pass without anything having been
    // deleted.
    ASSERT_TRUE(save.Exists());
    pause().SwitchPauseMenu(true);
    EXPECT_TRUE(WarningIsWhite());
    Press("BtnClearData");
    EXPECT_EQ(Message(), PauseMenu::clearWarning);
    EXPECT_TRUE(pause().ClearConfirm());
    EXPECT_TRUE(WarningIsRed());
    // A few frames give a delayed deletion or quit the chance to show before the checks that
    // neither happened.
    Frames(3);
    EXPECT_TRUE(save.Exists());
    EXPECT_FALSE(app_->QuitRequested());

    pause().SwitchPauseMenu(false);
    EXPECT_FALSE(pause().ClearConfirm());
    EXPECT_TRUE(WarningIsWhite());
    pause().SwitchPauseMenu(true);
    EXPECT_EQ(Message(), "");
    Press("BtnClearData");
    EXPECT_TRUE(save.Exists()) << "a press after closing the menu warns again";
    EXPECT_FALSE(app_->QuitRequested());

    // The second press within one opening of the menu is the one that counts; it also drops the
    // armed flag, which is checked last.
    Press("BtnClearData");
    EXPECT_FALSE(save.Exists());
    EXPECT_TRUE(engine::Log::Contains("clearing data"));
    EXPECT_TRUE(app_->QuitRequested());
    EXPECT_FALSE(pause().ClearConfirm());
}

TEST_F(PauseMenuTest, QuittingAsksFirstAndTheSecondPressSavesAndQuits) {
    ASSERT_TRUE(Start());
    pause().SwitchPauseMenu(true);
    // Emptied so that the check for a missing closing save looks at this press only.
    engine::Log::Clear();
    Press("BtnQuit");
    EXPECT_EQ(Message(), PauseMenu::exitWarning);
    EXPECT_TRUE(pause().ExitConfirm());
    EXPECT_FALSE(app_->QuitRequested());
    EXPECT_FALSE(engine::Log::Contains("saving - Closing Game"));

    // Closing and reopening must forget the first press; otherwise the next one would already
    // quit, and the check after it would fail.
    pause().SwitchPauseMenu(false);
    pause().SwitchPauseMenu(true);
    EXPECT_FALSE(pause().ExitConfirm());
    Press("BtnQuit");
    EXPECT_FALSE(app_->QuitRequested()) << "closing the menu disarmed the first press";
    Press("BtnQuit");
    EXPECT_TRUE(engine::Log::Contains("saving - Closing Game"));
    EXPECT_TRUE(app_->QuitRequested());
}

// Covers both refusal and consent: outside a level the press only explains itself, inside one it
// arms first and acts on the second press.
TEST_F(PauseMenuTest, SelfDestructRefusesBetweenLevelsAndAsksTwiceInOne) {
    ASSERT_TRUE(Start());
    pause().SwitchPauseMenu(true);
    Press("BtnSelfDestruct");
    EXPECT_EQ(Message(), "Can only destruct while in level");
    EXPECT_TRUE(LevelMan::Alive);
    // Closed before the level is started, because paused time runs at a twentieth of its pace and
    // the level would hardly get under way.
    pause().SwitchPauseMenu(false);

    ASSERT_TRUE(RunALevel());
    // RunALevel left the planet invulnerable, and it has to be mortal for the second press to kill
    // it.
    LevelMan::instance->invulnerable = false;
    pause().SwitchPauseMenu(true);
    Press("BtnSelfDestruct");
    EXPECT_EQ(Message(), PauseMenu::destructWarning);
    EXPECT_TRUE(LevelMan::Alive);
    // Everything below follows from this one call with no frame between: the planet dies, the
    // level fails, the menu closes and time runs at full speed again.
    Press("BtnSelfDestruct");
    EXPECT_FALSE(LevelMan::Alive) << "the planet blew itself up";
    EXPECT_FALSE(PauseMenu::Paused()) << "and the failed level closed the menu";
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(MenuShown());
}

TEST_F(PauseMenuTest, AFailedLevelClosesThePauseMenuAndADeadPlanetCannotPause) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunALevel());
    LevelMan::instance->invulnerable = false;
    pause().SwitchPauseMenu(true);
    ASSERT_TRUE(PauseMenu::Paused());
    // Ten times the full health in one hit leaves a wide margin, so the death does not hang on how
    // much health the planet has left.
    LevelMan::instance->TakeDmg(LevelMan::instance->MaxHealth() * MegaInt(10), true);
    EXPECT_FALSE(LevelMan::Alive);
    EXPECT_FALSE(PauseMenu::Paused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(MenuShown());
    // The key that opens the menu in a running game; with the planet dead, the two frames must
    // pass without a pause.
    engine::ScriptedInput::TapKey(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(PauseMenu::Paused()) << "ignored while the planet is dead";
}

// Several listeners share one Cancel press, and exactly one may act on it. Each part stacks two of
// them and checks that the upper one answers and the lower one stays as it was.
TEST_F(PauseMenuTest, CancelClosesOneThingAtATime) {
    ASSERT_TRUE(Start());
    // An open menu takes Escape first, and no pause follows.
    ui().BtnPlanet();
    Seconds(1.0f);
    engine::ScriptedInput::TapKey(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_TRUE(ui().ViewIsReset());
    // The press that closed the main menu must be used up by it; if the pause menu saw it as well,
    // the game would be paused here.
    EXPECT_FALSE(PauseMenu::Paused());

    // Start pauses over an open menu; Escape then closes the pause menu, not the menu too.
    ui().BtnPlanet();
    Seconds(1.0f);
    engine::ScriptedInput::TapKey(engine::KeyCode::PadStart);
    Frames(2);
    ASSERT_TRUE(PauseMenu::Paused());
    engine::ScriptedInput::TapKey(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(PauseMenu::Paused());
    EXPECT_FALSE(ui().ViewIsReset()) << "the main menu under the pause menu stays open";

    // The settings panel's confirmation answers Cancel before the menu closes.
    ui().BtnCloseMenu();
    Seconds(1.0f);
    int asked = 0;
    // Returns true on its first call and false afterwards, where true means the press was taken.
    // So the first Escape leaves the menu paused with asked at 1, and the second is declined and
    // closes the menu.
    pause().cancelConfirmation = [&asked] { return ++asked == 1; };
    pause().SwitchPauseMenu(true);
    engine::ScriptedInput::TapKey(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(PauseMenu::Paused());
    engine::ScriptedInput::TapKey(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(PauseMenu::Paused());
}

// In a level the arrow keys belong to the fleet, so navigation events are off; the pause has to
// switch them on for its buttons and give the keys back on resuming.
TEST_F(PauseMenuTest, WhilePausedInALevelTheKeysMoveBetweenTheButtons) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunALevel());
    Frames(2);
    engine::EventSystem& events = *engine::EventSystem::Current();
    EXPECT_FALSE(events.sendNavigationEvents) << "the keys steer the fleet";
    pause().SwitchPauseMenu(true);
    Frames(2);
    EXPECT_TRUE(events.sendNavigationEvents);
    // Opening the menu puts the focus on Resume, so a single step down must land on Settings.
    engine::ScriptedInput::TapKey(engine::KeyCode::DownArrow);
    Frames(2);
    EXPECT_EQ(events.CurrentSelectedGameObject(), &ButtonAt("BtnSettings").gameObject());
    for (const auto& group : pause().lockedWhilePaused)
        EXPECT_FALSE(group->Interactable()) << group->gameObject().name;
    pause().SwitchPauseMenu(false);
    Frames(2);
    EXPECT_FALSE(events.sendNavigationEvents);
    // Checked as well as the navigation flag, because the lock on the interface underneath is a
    // separate state that resuming must also undo.
    EXPECT_TRUE(pause().MainMenuCgrp->Interactable());
}

TEST_F(PauseMenuTest, TheSettingsPanelTakesTheButtonsPlaceUntilClosed) {
    ASSERT_TRUE(Start());
    // A bare object takes the panel's slot, so that only the menu's own switching between panel
    // and buttons is tested, without the settings' behaviour.
    engine::GameObject& panel = scene().CreateObject("SettingsStandIn");
    // Starts hidden, so that finding it active after the press can only be the menu's doing.
    panel.SetActive(false);
    pause().settingsPanel = &panel;
    pause().SwitchPauseMenu(true);
    Press("BtnSettings");
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FALSE(pause().pauseButtons->ActiveSelf());
    pause().CloseSettings();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_TRUE(pause().pauseButtons->ActiveSelf());
    Press("BtnSettings");
    // Closed with the settings still open: the next opening has to begin on the buttons and not on
    // the panel that was last shown.
    pause().SwitchPauseMenu(false);
    pause().SwitchPauseMenu(true);
    EXPECT_FALSE(panel.ActiveSelf()) << "the menu opens again on its buttons";
    EXPECT_TRUE(pause().pauseButtons->ActiveSelf());
}

// The scene's own settings panel: Settings opens it over the pause menu, Escape while it asks
// about a new resolution reverts the resolution and leaves both open, and Back returns to
// the pause buttons.
TEST_F(PauseMenuTest, TheScenesSettingsPanelAnswersCancelBeforeThePauseMenu) {
    ASSERT_TRUE(Start());
    SettingsMan& settings = *SettingsMan::instance;
    // Makes sure the scene wired the real panel into the menu; the rest of the test would mean
    // little with another object there.
    ASSERT_EQ(pause().settingsPanel.Get(), &settings.gameObject());
    pause().SwitchPauseMenu(true);
    Press("BtnSettings");
    Frames(2);
    ASSERT_TRUE(settings.gameObject().ActiveInHierarchy());
    const int before = settings.resLevel;
    // Has to differ from the current index, since choosing the value already shown raises no
    // change and so no question: from 1 it goes to 23, from anything else to 1.
    const int other = before == 1 ? 23 : 1;
    settings.resDropdown->SetValue(other);
    Frames(2);
    ASSERT_TRUE(settings.ConfirmationShowing());
    ASSERT_EQ(settings.resLevel, other);

    engine::ScriptedInput::TapKey(engine::KeyCode::Escape);
    Frames(3);
    EXPECT_TRUE(PauseMenu::Paused()) << "Cancel answered the question, not the pause menu";
    EXPECT_TRUE(settings.gameObject().ActiveInHierarchy());
    EXPECT_FALSE(settings.ConfirmationShowing());
    EXPECT_EQ(settings.resLevel, before) << "the new resolution was reverted";

    // The callback is called directly; it must both hide the panel and bring the pause buttons
    // back.
    settings.onBack();
    EXPECT_FALSE(settings.gameObject().ActiveSelf());
    EXPECT_TRUE(pause().pauseButtons->ActiveSelf());
}

TEST_F(PauseMenuTest, PatchNotesAndCreditsOpenOnTheirOwnCanvases) {
    ASSERT_TRUE(Start());
    pause().SwitchPauseMenu(true);
    Press("BtnPatchNotes");
    Frames(2);
    engine::GameObject* notes = scene().Find("PatchCanvas");
    ASSERT_NE(notes, nullptr);
    engine::GameObject* close = scene().Find("PatchCanvas/Panel/Header/BtnClose");
    ASSERT_NE(close, nullptr);
    // The focus has to move to the new canvas, or keys and pad would go on working the pause
    // buttons beneath it.
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(), close);
    close->GetComponent<engine::Button>()->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(scene().Find("PatchCanvas"), nullptr);
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(),
              pause().firstButton.Get())
        << "the focus goes back where it was";

    Press("BtnCredits");
    Frames(2);
    EXPECT_NE(scene().Find("CreditsCanvas"), nullptr);
    // The story's goodbye opens them too.
    pause().SwitchPauseMenu(false);
    // The credits opened from the menu have not been closed, so this call adds a second canvas,
    // and the count below expects two.
    LevelEndMan::instance->openCredits();
    Frames(2);
    int canvases = 0;
    // Counted over the scene's roots, because a lookup by name returns one object and could not
    // tell one canvas from two.
    for (const engine::Transform* t : scene().Roots())
        canvases += t->gameObject().name == "CreditsCanvas";
    EXPECT_EQ(canvases, 2);
}

// The same press has two outcomes: between levels the records menu can open and replaces the pause
// menu, in a level it cannot and the pause stays.
TEST_F(PauseMenuTest, TheAchievementsButtonShowsTheServicesAnswerAndMakesWayForItsView) {
    ASSERT_TRUE(Start());
    // Between levels the records open on their achievements, and the pause menu goes.
    pause().SwitchPauseMenu(true);
    Press("BtnAchievements");
    EXPECT_FALSE(PauseMenu::Paused());
    EXPECT_EQ(ui().currentMenu, UIMan::highscoresMenu);
    ui().BtnCloseMenu();
    Seconds(1.0f);

    // During a level no menu opens: the answer stays on the pause menu.
    ASSERT_TRUE(RunALevel());
    pause().SwitchPauseMenu(true);
    Press("BtnAchievements");
    EXPECT_EQ(Message(), "Showing Achievements");
    EXPECT_TRUE(PauseMenu::Paused());
}

}  // namespace
}  // namespace game::testing
