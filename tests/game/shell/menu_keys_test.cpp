// Every menu by keys and pad in the main scene, headless: a menu opened by Enter puts the
// focus ring on its first control and Escape gives the focus back to what opened it; Escape
// closes the top-most of a stack of menus only; the settings' pages turn by Q/E, Tab/Shift+Tab
// and the pad's shoulders, each on its first control.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/scripted_input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "game/progression/offline_payout.hpp"
#include "game/scene/save_transfer_panel.hpp"
#include "game/shell/away_panel.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shell/pause_menu.hpp"
#include "game/shell/settings_man.hpp"

namespace game::testing {
namespace {

using engine::KeyCode;

// These tests run the whole main scene and act on it mostly through scripted key taps, then read
// the event system's focused object and the state of the menu managers. Each test begins with its
// own Start(), so no menu or focus carries over from one test to another. Within a test the rounds
// of a loop share the one scene, so each round has to put back what it opened before the next
// begins.
class MenuKeysTest : public MenuTest {
protected:
    static engine::EventSystem& Events() { return *engine::EventSystem::Current(); }
    static engine::GameObject* Focused() { return Events().CurrentSelectedGameObject(); }
    // A null focus counts as outside, so a lost focus fails the check instead of crashing it.
    static bool Inside(const engine::GameObject* o, const engine::GameObject& root) {
        return o && o->transform().IsChildOf(root.transform());
    }
    // The tap is only scripted here; the frames run afterwards let the game read it and let the
    // menus move. The default second is 30 frames, while 0.1 makes 0.1 * 30 + 0.5 = 3.5, cut to 3
    // frames, for steps that need no settling.
    void Tap(KeyCode k, float seconds = 1.0f) {
        engine::ScriptedInput::TapKey(k);
        Seconds(seconds);
    }
    // Focuses `path` as the arrows would and presses it with Enter.
    void EnterOn(const std::string& path) {
        engine::GameObject* o = scene().Find(path);
        // A fatal assertion leaves only the function it stands in: on a wrong path the key is not
        // tapped, the failure is recorded and the calling test goes on.
        ASSERT_NE(o, nullptr) << path;
        Events().SetSelectedGameObject(o, true);
        Tap(KeyCode::Return);
    }
    // Both prefixes end in a slash, ready for a child's name. They are plain character pointers,
    // so callers wrap them in std::string before adding to them.
    static constexpr const char* kPauseButtons = "PauseCanvas/PauseMenu/Panel/Buttons/";
    static constexpr const char* kSettingsBody = "SettingsCanvas/SettingsPanel/Panel/Body/";
};

TEST_F(MenuKeysTest, AMenuOpenedByEnterFocusesItsFirstControlAndEscapeGivesTheFocusBack) {
    ASSERT_TRUE(Start());
    struct Opened {
        const char* opener;  // below "MenuCanvas/UI/MainButtons/"
        // The value expected in currentMenu, which is also the index into the menus list.
        int menu;
    };
    const Opened menus[] = {
        {"BtnLeft/BtnStructures", UIMan::structureMenu},
        {"BtnLeft/BtnFormer", UIMan::formerMenu},
        {"BtnLeft/BtnArk", UIMan::arkMenu},
        {"BtnLeft/BtnSpeechLog", UIMan::blackBoxMenu},
        {"BtnLeft/BtnHighScores", UIMan::highscoresMenu},
        {"BtnRight/BtnShip", UIMan::shipMenu},
        {"BtnRight/BtnReactor", UIMan::reactorMenu},
        {"BtnRight/BtnShipyard", UIMan::shipyardMenu},
        {"BtnRight/BtnCollider", UIMan::colliderMenu},
    };
    for (const Opened& m : menus) {
        SCOPED_TRACE(m.opener);
        const std::string opener = std::string("MenuCanvas/UI/MainButtons/") + m.opener;
        EnterOn(opener);
        // Fatal, because everything below looks inside this menu and would report misleading
        // failures if another one were open.
        ASSERT_EQ(ui().currentMenu, m.menu);
        const engine::GameObject& root = ui().menus[static_cast<std::size_t>(m.menu)]->gameObject();
        // The expected control is looked up in the menu rather than named, so rearranging a menu's
        // contents needs no change here.
        const engine::Selectable* first = engine::EventSystem::FirstSelectableIn(root);
        ASSERT_NE(first, nullptr) << "the menu has a control to press";
        EXPECT_EQ(Focused(), &first->gameObject());
        EXPECT_TRUE(Events().FocusVisible());
        // The arrows stay among the menu's controls.
        for (const KeyCode k :
             {KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::LeftArrow}) {
            // The focus is not put back between arrows: each one starts from wherever the last one
            // led, so the four presses make a short walk through the menu.
            Tap(k, 0.1f);
            EXPECT_TRUE(Inside(Focused(), root)) << engine::KeyName(k);
        }
        Tap(KeyCode::Escape);
        EXPECT_TRUE(ui().ViewIsReset());
        // After the walk the focus may be far from the first control, so this also shows that the
        // way back does not depend on where in the menu Escape was pressed.
        EXPECT_EQ(Focused(), scene().Find(opener)) << "back on the button that opened it";
    }

    // The main menu (the planet tapped) starts on its first row and hands on to a side menu.
    ui().BtnPlanet();
    Seconds(1.0f);
    EXPECT_EQ(Focused(), scene().Find("MenuCanvas/UI/MainMenu/BtnStructures"));
    // Enter goes to whatever the opening focused, without EnterOn choosing it, so this also proves
    // that the focus given to the first row can really be used.
    Tap(KeyCode::Return);
    EXPECT_EQ(ui().currentMenu, UIMan::structureMenu);
    EXPECT_TRUE(Inside(Focused(), ui().menus[UIMan::structureMenu]->gameObject()));
}

// Every control of a menu that can be pressed, reached from its first one by the arrows alone
// (or the names of those that cannot be).
std::vector<std::string> UnreachableIn(const engine::GameObject& root) {
    std::vector<const engine::Selectable*> reached;
    std::vector<const engine::Selectable*> todo;
    if (const engine::Selectable* first = engine::EventSystem::FirstSelectableIn(root))
        todo.push_back(first);
    while (!todo.empty()) {
        const engine::Selectable* s = todo.back();
        todo.pop_back();
        // The same control can be queued many times, and neighbours usually point back at each
        // other. If Right leads from A to B and Left from B to A, A comes up a second time and is
        // dropped here; without this the walk would never end.
        if (std::find(reached.begin(), reached.end(), s) != reached.end()) continue;
        reached.push_back(s);
        for (const engine::MoveDirection d :
             {engine::MoveDirection::Left, engine::MoveDirection::Right, engine::MoveDirection::Up,
              engine::MoveDirection::Down})
            if (const engine::Selectable* next = s->FindSelectable(d, &root.transform()))
                todo.push_back(next);
    }
    std::vector<std::string> missed;
    // Controls that are not interactable are left out of the result, as the arrows are not
    // expected to stop on them.
    for (const engine::Selectable* s : root.GetComponentsInChildren<engine::Selectable>())
        if (s->IsInteractable() && std::find(reached.begin(), reached.end(), s) == reached.end())
            missed.push_back(s->gameObject().name);
    return missed;
}

TEST_F(MenuKeysTest, EveryControlOfEveryMenuIsReachedByTheArrows) {
    ASSERT_TRUE(Start());
    for (int menu = 0; menu < UIMan::sideMenuCount; ++menu) {
        SCOPED_TRACE(menu);
        const engine::GameObject& root = ui().menus[static_cast<std::size_t>(menu)]->gameObject();
        // The main menu and the structure menu are opened by calls of their own; the remaining
        // indices go through the general switch.
        switch (menu) {
            case UIMan::mainMenu:
                ui().ViewMenu();
                break;
            case UIMan::structureMenu:
                ui().ViewLastStructure();
                break;
            default:
                ui().SwitchMenu(menu, 0.0f, 0.0f);
                break;
        }
        Seconds(1.0f);
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the names of the controls that were missed.
        EXPECT_EQ(UnreachableIn(root), std::vector<std::string>{});
        ui().BtnCloseMenu();
        Seconds(1.0f);
    }
    PauseMenu::instance->SwitchPauseMenu(true);
    Frames(2);
    // This has to come before the settings are opened, while the pause menu is the one on top.
    EXPECT_EQ(UnreachableIn(*PauseMenu::instance->pauseCanvas), std::vector<std::string>{});
    PauseMenu::instance->BtnSettings();
    SettingsMan& settings = *SettingsMan::instance;
    for (int page = 0; page < SettingsMan::kPages; ++page) {
        SCOPED_TRACE(SettingsMan::PageNames[static_cast<std::size_t>(page)]);
        settings.ShowPage(page);
        Frames(2);
        // The walk covers the whole settings object, not just the page, so the controls around the
        // page must be reachable from each page too.
        EXPECT_EQ(UnreachableIn(settings.gameObject()), std::vector<std::string>{});
    }
}

TEST_F(MenuKeysTest, ThePauseMenuOpenedByKeysShowsTheRingOnItsFirstButtonAndByMouseNot) {
    ASSERT_TRUE(Start());
    struct Way {
        const char* what;
        std::function<void()> open;
        // Whether the focus should be visible after opening this way; the focused button is the
        // same for all three.
        bool ring;
    };
    const Way ways[] = {
        {"Escape", [this] { Tap(KeyCode::Escape, 0.1f); }, true},
        {"the pad's Start", [this] { Tap(KeyCode::PadStart, 0.1f); }, true},
        {"the pause button",
         [this] {
             // The click handler is invoked directly, with no key or pad input, and so stands for
             // the mouse.
             At<engine::Button>("HudCanvas/HUD/Status/PauseButton")->onClick.Invoke();
             Frames(2);
         },
         false},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        // Clears what the previous round left, so that a focus still sitting on the first button
        // cannot pass for one newly set by this opening.
        Events().SetSelectedGameObject(nullptr, false);
        w.open();
        ASSERT_TRUE(PauseMenu::Paused());
        EXPECT_EQ(Focused(), PauseMenu::instance->firstButton.Get());
        EXPECT_EQ(Events().FocusVisible(), w.ring);
        Tap(KeyCode::Escape, 0.1f);
        // The next round needs a closed menu to open, so the test stops here if Escape left it
        // paused.
        ASSERT_FALSE(PauseMenu::Paused());
    }
}

TEST_F(MenuKeysTest, EscapeClosesOnlyTheTopMostOfAStackOfMenus) {
    ASSERT_TRUE(Start());
    // The openers are stored as std::function so that the table below can list them in any
    // combination. Each one opens a single layer and relies on the layer beneath it being there
    // already.
    const std::function<void()> shop = [this] {
        EnterOn("MenuCanvas/UI/MainButtons/BtnLeft/BtnStructures");
    };
    const std::function<void()> pause = [this] { Tap(KeyCode::PadStart); };
    const std::function<void()> settings = [this] {
        EnterOn(std::string(kPauseButtons) + "BtnSettings");
    };
    const std::function<void()> notes = [this] {
        EnterOn(std::string(kPauseButtons) + "BtnPatchNotes");
    };
    const std::function<void()> welcome = [this] {
        offline_payout::AwayReport report;
        // Only the time away is filled in; the rest of the report keeps its defaults, which is
        // enough to bring the panel up.
        report.timeAway = std::chrono::hours(3);
        AwayPanel::instance->Show(report);
        Frames(2);
    };
    const std::function<void()> transfer = [this] {
        // The transfer button sits on the Game page, so that page is shown before the button is
        // focused and pressed.
        SettingsMan::instance->ShowPage(SettingsMan::kGamePage);
        EnterOn(std::string(kSettingsBody) + "Game/Save/Transfer/Button");
    };
    struct Open {
        // The table fills these by position, so changing their order would silently change the
        // meaning of every row.
        bool menu, paused, settings, transfer, notes;
    };
    struct Stack {
        const char* what;
        std::vector<std::function<void()>> open;
        Open after;              // what is still open after one Escape
        const char* focusAfter;  // the focus then (a path), or null for "not checked"
    };
    // For example, pause, settings, transfer opens three layers; one Escape must take away the
    // transfer alone, leaving paused and settings true and the other three false.
    const Stack stacks[] = {
        {"a side menu",
         {shop},
         {false, false, false, false, false},
         "MenuCanvas/UI/MainButtons/BtnLeft/BtnStructures"},
        {"the pause menu over a side menu",
         {shop, pause},
         {true, false, false, false, false},
         nullptr},
        {"the pause menu", {pause}, {false, false, false, false, false}, nullptr},
        {"the settings over the pause menu",
         {pause, settings},
         {false, true, false, false, false},
         "PauseCanvas/PauseMenu/Panel/Buttons/BtnSettings"},
        {"the save transfer over the settings",
         {pause, settings, transfer},
         {false, true, true, false, false},
         "SettingsCanvas/SettingsPanel/Panel/Body/Game/Save/Transfer/Button"},
        {"the welcome back over the play view",
         {welcome},
         {false, false, false, false, false},
         nullptr},
        {"the patch notes over the pause menu",
         {pause, notes},
         {false, true, false, false, false},
         "PauseCanvas/PauseMenu/Panel/Buttons/BtnPatchNotes"},
    };
    for (const Stack& st : stacks) {
        SCOPED_TRACE(st.what);
        // Opened from the bottom up, in the order listed: the settings button, for one, can be
        // pressed only once the pause menu is there.
        for (const auto& open : st.open) open();
        Tap(KeyCode::Escape);
        EXPECT_EQ(!ui().ViewIsReset(), st.after.menu) << "side menu";
        EXPECT_EQ(PauseMenu::Paused(), st.after.paused) << "pause menu";
        EXPECT_EQ(SettingsMan::instance->gameObject().ActiveInHierarchy(), st.after.settings)
            << "settings";
        EXPECT_EQ(SaveTransferPanel::instance->IsOpen(), st.after.transfer) << "transfer";
        // The patch notes count as open when their canvas can be found in the scene, unlike the
        // other panels, which are asked for their state.
        EXPECT_EQ(scene().Find("PatchCanvas") != nullptr, st.after.notes) << "patch notes";
        // The welcome back has no field in Open because it is closed in every row: it is opened in
        // one row only, alone, and the single Escape must close it.
        EXPECT_FALSE(AwayPanel::instance->Showing()) << "welcome back";
        if (st.focusAfter) {
            EXPECT_EQ(Focused(), scene().Find(st.focusAfter));
        }
        // Whatever is left closes one press at a time.
        for (int i = 0; i < 4 && (PauseMenu::Paused() || !ui().ViewIsReset()); ++i)
            Tap(KeyCode::Escape);
        // The closing loop gives up after four presses, so a menu that ignores Escape cannot hang
        // the test. These checks then stop it before the next stack is built on top of the
        // leftovers.
        ASSERT_FALSE(PauseMenu::Paused());
        ASSERT_TRUE(ui().ViewIsReset());
    }
}

TEST_F(MenuKeysTest, TheSettingsPagesTurnByKeysAndPadEachOnItsFirstControl) {
    ASSERT_TRUE(Start());
    SettingsMan& settings = *SettingsMan::instance;
    PauseMenu::instance->SwitchPauseMenu(true);
    PauseMenu::instance->BtnSettings();
    Frames(2);
    struct Turn {
        // Keys kept down around the tap, such as Shift to turn backwards with Tab.
        std::vector<KeyCode> held;
        KeyCode key;
        int page;  // from the first page
    };
    const Turn turns[] = {
        {{}, KeyCode::E, SettingsMan::kGamePage},
        {{}, KeyCode::Q, SettingsMan::kAccessPage},
        {{}, KeyCode::Tab, SettingsMan::kGamePage},
        {{KeyCode::LeftShift}, KeyCode::Tab, SettingsMan::kAccessPage},
        {{KeyCode::RightShift}, KeyCode::Tab, SettingsMan::kAccessPage},
        {{}, KeyCode::PadRightShoulder, SettingsMan::kGamePage},
        {{}, KeyCode::PadLeftShoulder, SettingsMan::kAccessPage},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(engine::KeyName(t.key));
        // Every turn starts from the General page, so the expected page does not depend on the
        // rows before. One step back from here goes round to the Access page.
        settings.ShowPage(SettingsMan::kGeneralPage);
        for (const KeyCode k : t.held) engine::ScriptedInput::PressKey(k);
        // One frame with the modifier already down, so that Shift is held before Tab arrives.
        Frames(1);
        engine::ScriptedInput::TapKey(t.key);
        Frames(2);
        // Without the release, Shift would still be down for the rows that follow.
        for (const KeyCode k : t.held) engine::ScriptedInput::ReleaseKey(k);
        EXPECT_EQ(settings.ShownPage(), t.page);
        const engine::GameObject& page = *settings.pages[static_cast<std::size_t>(t.page)];
        // If both the page's focus and the current focus were null, the comparison below would
        // pass, so null is ruled out first.
        ASSERT_NE(settings.PageFocus(t.page), nullptr);
        EXPECT_EQ(Focused(), settings.PageFocus(t.page));
        // The first control of the page, or its tab when it has none to set.
        if (const engine::Selectable* first = engine::EventSystem::FirstSelectableIn(page)) {
            EXPECT_EQ(Focused(), &first->gameObject());
        } else {
            EXPECT_EQ(
                Focused()->name,
                std::string("Tab") + SettingsMan::PageNames[static_cast<std::size_t>(t.page)]);
        }
        EXPECT_TRUE(Events().FocusVisible());
    }
    // The Controls page starts on the scheme.
    settings.ShowPage(SettingsMan::kGamePage);
    // One step on from the Game page is the Controls page.
    Tap(KeyCode::E, 0.1f);
    EXPECT_EQ(Focused(), &settings.schemeDropdown->gameObject());

    // Nothing turns while the save transfer is over the settings.
    settings.ShowPage(SettingsMan::kGamePage);
    OpenSaveTransferPanel();
    Tap(KeyCode::E, 0.1f);
    EXPECT_EQ(settings.ShownPage(), SettingsMan::kGamePage);
    // Closed before the next check; otherwise the open panel, and not the resolution question,
    // could be what stops the page from turning.
    SaveTransferPanel::instance->Close();
    // Nor while the resolution question asks.
    settings.ShowPage(SettingsMan::kGeneralPage);
    // Picks a value that is sure to differ from the current one: 23 when the level is 1, and 1 for
    // any other level.
    settings.resDropdown->SetValue(settings.resLevel == 1 ? 23 : 1);
    Frames(2);
    // Makes sure the question is really up, since the check below is meant to show the page held
    // back by it.
    ASSERT_TRUE(settings.ConfirmationShowing());
    Tap(KeyCode::E, 0.1f);
    EXPECT_EQ(settings.ShownPage(), SettingsMan::kGeneralPage);
}

}  // namespace
}  // namespace game::testing
