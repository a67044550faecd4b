// Pointer hit-testing from the top, the button's press / release / click events, touches
// (several on one button, and fingers that vanish), and keyboard and game-pad navigation
// between selectable widgets, which a game can keep for itself, and panels that hold the
// focus while they are open (focus scopes).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

namespace {

using engine::Button;
using engine::KeyCode;
using engine::ScriptedInput;
using engine::Vec2;
using ui_test::UiTest;

// Gives the hit tests named buttons that record their clicks in one list, so a test can tell which
// button was clicked, in what order, and that no other was.
class PointerHits : public UiTest {
protected:
    // The center is an offset from the middle of the parent, which lies at (640, 360) on the
    // screen. An offset of (50, 0) with the size of 200 by 100 therefore covers x 590 to 790 and y
    // 310 to 410.
    Button& MakeButton(engine::GameObject& parent, const std::string& name, Vec2 center) {
        Button& b = engine::UiFactory::CreateButton(parent, name, name);
        engine::UiFactory::Place(b.gameObject(), Vec2{0.5f}, center, Vec2{200.0f, 100.0f});
        // The name is copied into the listener because the parameter is a reference that may not
        // outlive this call, while the listener runs later.
        b.onClick.Subscribe([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

TEST_F(PointerHits, TheTopmostWidgetTakesThePointer) {
    // The front canvas is made first but has the higher order, so a result that merely followed
    // creation order would fail.
    engine::Canvas& front = MakeCanvas("Front", 2);
    engine::Canvas& main = MakeCanvas("Main", 0);
    Button& first = MakeButton(main.gameObject(), "First", Vec2{0.0f});
    Button& later = MakeButton(main.gameObject(), "Later", Vec2{50.0f, 0.0f});
    Button& overlay = MakeButton(front.gameObject(), "Overlay", Vec2{-150.0f, 0.0f});
    Events();
    Frame();

    struct Case {
        Vec2 point;
        const char* expected;  // nullptr: nothing there
    };
    // First spans x 540..740, Later 590..790, Overlay 390..590 (on the canvas drawn last).
    const Case cases[] = {
        {{560.0f, 360.0f}, "Overlay"},  // all three overlap near x 590; the higher canvas wins
        {{620.0f, 360.0f}, "Later"},    // later siblings draw over earlier ones
        {{560.0f, 330.0f}, "Overlay"}, {{780.0f, 360.0f}, "Later"}, {{1000.0f, 360.0f}, nullptr},
    };
    for (const Case& c : cases) {
        engine::GameObject* hit = engine::EventSystem::RaycastHandler(c.point);
        // Both sides become strings, so a miss compares as "nothing" and a null hit is not
        // dereferenced.
        EXPECT_EQ(hit ? hit->name : std::string("nothing"), c.expected ? c.expected : "nothing")
            << "at " << c.point.x << ", " << c.point.y;
    }

    // Hidden widgets are not there at all; the one below takes the pointer.
    overlay.gameObject().SetActive(false);
    later.gameObject().SetActive(false);
    // At x 560 only Overlay and First overlap, as Later starts at 590. With Overlay hidden, the
    // pointer falls to First.
    EXPECT_EQ(engine::EventSystem::RaycastHandler(Vec2{560.0f, 360.0f}), &first.gameObject());
    ClickAt(Vec2{560.0f, 360.0f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"First"}));
}

TEST_F(PointerHits, ADisabledButtonOnTopStillCatchesThePointerButDoesNothing) {
    engine::Canvas& canvas = MakeCanvas();
    MakeButton(canvas.gameObject(), "Behind", Vec2{0.0f});
    // Made after Behind in the same place, so it lies on top and is the one the pointer meets.
    Button& disabled = MakeButton(canvas.gameObject(), "Disabled", Vec2{0.0f});
    disabled.SetInteractable(false);
    Events();
    Frame();
    ClickAt(Vec2{640.0f, 360.0f});
    EXPECT_TRUE(clicks.empty())
        << "a click on a greyed-out button must not reach what lies behind it";
}

TEST_F(PointerHits, PressingTheLabelOrIconOfAButtonPressesTheButton) {
    engine::Canvas& canvas = MakeCanvas();
    Button& b = MakeButton(canvas.gameObject(), "Buy", Vec2{0.0f});
    // An icon that catches pointers, inside the button.
    engine::Image& icon = engine::UiFactory::CreateIcon(b.gameObject(), "Icon",
                                                        engine::icons::kStar, engine::Color{1.0f});
    // The icon is now what the pointer meets, yet it has no click listener of its own, so the
    // press has to be resolved to the button around it.
    icon.raycastTarget = true;
    engine::UiFactory::Place(icon.gameObject(), Vec2{0.5f}, Vec2{0.0f}, Vec2{30.0f});
    Events();
    Frame();
    ClickAt(Vec2{640.0f, 360.0f});  // on the icon
    // This is 80 units left of the centre: outside the icon, which spans x 625 to 655, but inside
    // the button, which spans 540 to 740.
    ClickAt(Vec2{560.0f, 360.0f});  // on the label's rectangle
    EXPECT_EQ(clicks, (std::vector<std::string>{"Buy", "Buy"}));
}

// Provides one button whose down, up and click events go into a single log, so the tests check
// their order as well as their number. The input calls only script what the devices do; the events
// are expected after the next Frame, which is why the tests step frames between actions.
class ButtonEvents : public UiTest {
protected:
    ButtonEvents() {
        engine::Canvas& canvas = MakeCanvas();
        // The group sits on the canvas, above the button, so a test can switch the button off from
        // outside while its own flag stays on.
        group = &canvas.gameObject().AddComponent<engine::CanvasGroup>();
        button = &engine::UiFactory::CreateButton(canvas.gameObject(), "Button", "Press");
        engine::UiFactory::Place(button->gameObject(), Vec2{0.5f}, Vec2{0.0f}, Vec2{200.0f, 60.0f});
        button->onDown.Subscribe([this] { log.push_back("down"); });
        button->onUp.Subscribe([this] { log.push_back("up"); });
        button->onClick.Subscribe([this] { log.push_back("click"); });
        Events();
        Frame();
    }
    // A second button below the first, logging its own press and release.
    Button& AddOther() {
        // The other button becomes a sibling on the same canvas, so both share the group. It logs
        // no click, only its press and release.
        engine::GameObject& canvas = button->transform().Parent()->gameObject();
        Button& other = engine::UiFactory::CreateButton(canvas, "Other", "Other");
        engine::UiFactory::Place(other.gameObject(), Vec2{0.5f}, Vec2{0.0f, -200.0f},
                                 Vec2{200.0f, 60.0f});
        other.onDown.Subscribe([this] { log.push_back("other down"); });
        other.onUp.Subscribe([this] { log.push_back("other up"); });
        return other;
    }
    const Vec2 inside{640.0f, 360.0f};
    // The button covers y 330 to 390 and the other one y 130 to 190, so y 500 misses both.
    const Vec2 outside{640.0f, 500.0f};
    const Vec2 onOther{640.0f, 160.0f};
    engine::CanvasGroup* group;
    Button* button;
    std::vector<std::string> log;
};

TEST_F(ButtonEvents, PressAndReleaseRaiseDownUpAndClickInThatOrder) {
    ScriptedInput::MoveMouse(inside);
    ScriptedInput::PressMouse();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
    EXPECT_TRUE(button->IsPressed());
    Frame(3);  // held: nothing more
    ScriptedInput::ReleaseMouse();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_FALSE(button->IsPressed());

    // Both edges between two frames still make a whole click.
    log.clear();
    ScriptedInput::Click(inside);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(ButtonEvents, ReleasingElsewhereRaisesUpWithoutAClick) {
    ScriptedInput::MoveMouse(inside);
    ScriptedInput::PressMouse();
    Frame();
    ScriptedInput::MoveMouse(outside);
    // This frame lets the event system see the pointer off the button while it is still held. The
    // up event must still go to the button that took the press.
    Frame();
    ScriptedInput::ReleaseMouse();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonEvents, ANonInteractableButtonRaisesNothing) {
    struct Case {
        const char* name;
        bool own, viaGroup;
    };
    // Each case turns off just one of the two switches and leaves the other on, so either one
    // alone must be enough to silence the button. The loop sets both each time, so nothing carries
    // over from the case before.
    for (const Case c : {Case{"own flag", false, true}, Case{"canvas group", true, false}}) {
        SCOPED_TRACE(c.name);
        button->SetInteractable(c.own);
        group->SetInteractable(c.viaGroup);
        ClickAt(inside);
        ScriptedInput::TapKey(KeyCode::Return);
        // The selection is in place before the frame that handles the Return key, so the key does
        // have this button as its target and is refused only because the button is not
        // interactable.
        Events().SetSelectedGameObject(&button->gameObject());
        Frame();
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(ButtonEvents, OnlyThePrimaryButtonPresses) {
    ScriptedInput::Click(inside, engine::kMouseRight);
    Frame();
    ScriptedInput::Click(inside, engine::kMouseMiddle);
    Frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonEvents, AButtonSwitchedOffWhileHeldStillRaisesUp) {
    ScriptedInput::MoveMouse(inside);
    ScriptedInput::PressMouse();
    Frame();
    button->gameObject().SetActive(false);
    // No frame runs between switching off and this check, so the up event has to be raised within
    // SetActive itself.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"})) << "a held pad would otherwise stick";
    ScriptedInput::ReleaseMouse();
    Frame();
    // The real release comes after the button has already let go, and must add neither a second up
    // nor a click.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ButtonEvents, ListenersAreAddedAndRemovedAtRunTime) {
    int extra = 0;
    const engine::EventToken token = button->onClick.Subscribe([&] { ++extra; });
    ClickAt(inside);
    EXPECT_EQ(extra, 1);
    // The token removes only the listener it was returned for; the fixture's own click listener
    // stays.
    button->onClick.Unsubscribe(token);
    ClickAt(inside);
    EXPECT_EQ(extra, 1);
    // Replacing every listener, as the shop does on each state change.
    button->onClick.Clear();
    button->onClick.Subscribe([&] { extra += 10; });
    log.clear();
    ClickAt(inside);
    EXPECT_EQ(extra, 11);
    // Clear also removed the fixture's listener, so no click is logged although the click
    // happened: extra went from 1 to 11. The down and up events keep their own listeners.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonEvents, TouchesPressButtonsFingerByFinger) {
    AddOther();

    ScriptedInput::TouchBegin(4, inside);
    Frame();
    ScriptedInput::TouchBegin(6, onOther);  // a second finger while the first holds
    // A move of 5 units keeps the finger on the button, so its release still counts as a click.
    ScriptedInput::TouchMove(4, inside + Vec2{5.0f, 0.0f});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "other down"}));
    ScriptedInput::TouchEnd(6, onOther);
    Frame();
    ScriptedInput::TouchEnd(4, inside + Vec2{5.0f, 0.0f});
    Frame();
    // Each finger's release goes to the button that finger pressed: lifting finger 6 leaves the
    // first button held until finger 4 lifts.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "other down", "other up", "up", "click"}));

    // A tap that begins and ends between two frames is still a click.
    log.clear();
    ScriptedInput::TouchBegin(5, inside);
    ScriptedInput::TouchEnd(5, inside);
    // The second frame would show an event raised twice for the same tap.
    Frame(2);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(ButtonEvents, AFingerCancelledByLosingFocusLetsGoWithoutAClick) {
    ScriptedInput::TouchBegin(3, inside);
    Frame();
    ScriptedInput::LoseFocus();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
    EXPECT_FALSE(button->IsPressed());
    // The further frames check that the cancelled finger is not released a second time.
    Frame(2);
    EXPECT_EQ(log.size(), 2u);
}

// A button held by several pointers at once (two or three fingers on one pad, a finger and
// the mouse) is held from the first press to the last release, in every order of releases.
TEST_F(ButtonEvents, SeveralPointersHoldItFromTheFirstPressToTheLastRelease) {
    // Counters take the place of the log here, because clicks do not matter and the counts are
    // reset for each order of releases.
    int downs = 0, ups = 0;
    button->onDown.Subscribe([&] { ++downs; });
    button->onUp.Subscribe([&] { ++ups; });
    // Zero stands for the mouse only within this test and is not passed on as a finger number.
    constexpr int kMouse = 0;  // the mouse among the fingers 1 to 3
    auto press = [&](int pointer) {
        if (pointer == kMouse) {
            ScriptedInput::MoveMouse(inside);
            ScriptedInput::PressMouse();
        } else {
            // Fingers land 10 units apart so that they do not share a point. Finger 3 is at x 670,
            // still inside the button, which ends at 740.
            ScriptedInput::TouchBegin(pointer,
                                      inside + Vec2{10.0f * static_cast<float>(pointer), 0.0f});
        }
        Frame();
    };
    auto release = [&](int pointer) {
        if (pointer == kMouse)
            ScriptedInput::ReleaseMouse();
        else
            ScriptedInput::TouchEnd(pointer, inside);
        Frame();
    };

    struct Case {
        std::vector<int> presses;
    };
    // The last pointer in each list is a finger, which the repeated landing below relies on, as it
    // is meant to test a touch whose end was lost.
    const Case cases[] = {{{1, 2}}, {{1, 2, 3}}, {{kMouse, 1}}, {{kMouse, 1, 2}}};
    for (const Case& c : cases) {
        std::vector<int> releases = c.presses;
        // next_permutation visits every order only when it starts from the sorted one, and it
        // returns false after the last. Two pointers give 2 orders and three give 6, so the four
        // cases make 16 runs.
        std::sort(releases.begin(), releases.end());
        do {
            std::string order;
            for (int p : releases) order += std::to_string(p) + " ";
            SCOPED_TRACE("releases in the order " + order);
            // Each order starts from zero with the button free, which holds because the run before
            // released every pointer.
            downs = ups = 0;
            for (int p : c.presses) {
                press(p);
                EXPECT_EQ(downs, 1) << "pressed by " << p;
                EXPECT_EQ(ups, 0);
            }
            // The same finger landing again (its end was lost) adds no second hold.
            press(c.presses.back());
            // Had the repeated landing counted as another hold, the releases below, one per
            // pointer, would leave the button pressed.
            EXPECT_EQ(downs, 1);
            for (std::size_t i = 0; i < releases.size(); ++i) {
                release(releases[i]);
                // With the releases 2 then 1, the button is still held and has raised no up after
                // 2; only the release of 1 frees it and raises the single up.
                const bool last = i + 1 == releases.size();
                EXPECT_EQ(button->IsPressed(), !last) << "after releasing " << releases[i];
                EXPECT_EQ(ups, last ? 1 : 0) << "after releasing " << releases[i];
            }
            // Idle frames after the last release would reveal a late or repeated event.
            Frame(2);
            EXPECT_EQ(downs, 1);
            EXPECT_EQ(ups, 1);
        } while (std::next_permutation(releases.begin(), releases.end()));
    }
}

TEST_F(ButtonEvents, AFingerThatPressesSomethingElseWithoutLiftingLetsGoFirst) {
    AddOther();
    ScriptedInput::TouchBegin(2, inside);
    Frame();
    ScriptedInput::TouchBegin(2, onOther);  // its end never came
    Frame();
    // The same finger number appears at a new place, so the old hold has to end before the new one
    // starts. The order in the log matters: up comes before the other button's down, and there is
    // no click.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "other down"}));
    EXPECT_FALSE(button->IsPressed());
    ScriptedInput::TouchEnd(2, onOther);
    Frame();
}

TEST_F(ButtonEvents, AFingerThatVanishesWithoutEndingLetsGo) {
    struct Case {
        const char* how;
        std::function<void()> vanish;
    };
    // Both cases use finger 7, so the second also shows that the first left no stale hold behind
    // for that number.
    const Case cases[] = {
        {"the input was reset", [] { engine::Input::Reset(); }},
        {"it ended while the event system was off",
         [this] {
             Events().SetEnabled(false);
             ScriptedInput::TouchEnd(7, inside);
             // The frames pass while the event system is off, so it does not handle the end of the
             // touch. Once on again, it can only notice that the finger it holds is gone.
             Frame(2);
             Events().SetEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        log.clear();
        ScriptedInput::TouchBegin(7, inside);
        Frame();
        // Without a press there would be nothing to let go of, so the rest of the case depends on
        // this.
        ASSERT_EQ(log, (std::vector<std::string>{"down"}));
        c.vanish();
        Frame();
        EXPECT_EQ(log, (std::vector<std::string>{"down", "up"})) << "no click either";
        EXPECT_FALSE(button->IsPressed());
    }
}

// Lays out three buttons in a column and one beside the middle one, so that each arrow has a clear
// neighbour or none. The clicks are recorded by name.
class Navigation : public UiTest {
protected:
    Navigation() {
        engine::Canvas& canvas = MakeCanvas();
        const char* names[] = {"Top", "Middle", "Bottom"};
        for (int i = 0; i < 3; ++i) {
            Button& b = engine::UiFactory::CreateButton(canvas.gameObject(), names[i], names[i]);
            // The offsets are 100, 0 and -100, so the buttons go from top to bottom in the order
            // of the list, and Side, at height 0, is level with Middle.
            engine::UiFactory::Place(b.gameObject(), Vec2{0.5f},
                                     Vec2{0.0f, 100.0f - 100.0f * static_cast<float>(i)},
                                     Vec2{200.0f, 50.0f});
            const std::string name = names[i];
            b.onClick.Subscribe([this, name] { clicks.push_back(name); });
            column.push_back(&b);
        }
        side = &engine::UiFactory::CreateButton(canvas.gameObject(), "Side", "Side");
        engine::UiFactory::Place(side->gameObject(), Vec2{0.5f}, Vec2{300.0f, 0.0f},
                                 Vec2{200.0f, 50.0f});
        // This is only the starting point for the keys: nothing is selected until the first
        // direction is pressed or a test selects something.
        Events().firstSelectedGameObject = &column[0]->gameObject();
        Frame();
    }
    // Turns the focus into a name, with "nothing" for no selection, so that steps can be compared
    // and printed as text.
    std::string Selected() {
        engine::GameObject* s = Events().CurrentSelectedGameObject();
        return s ? s->name : "nothing";
    }
    std::vector<Button*> column;
    Button* side;
    std::vector<std::string> clicks;
};

TEST_F(Navigation, ArrowsMoveTheFocusAndEnterPressesIt) {
    struct Step {
        KeyCode key;
        const char* selected;
    };
    // The steps form one walk, each starting where the one before ended. The first press only puts
    // the focus on Top, so three presses are needed to reach Bottom.
    const Step steps[] = {
        {KeyCode::DownArrow, "Top"},  // nothing was selected: the first selected object
        {KeyCode::DownArrow, "Middle"}, {KeyCode::DownArrow, "Bottom"},
        {KeyCode::DownArrow, "Bottom"},  // nothing further down
        {KeyCode::UpArrow, "Middle"},   {KeyCode::RightArrow, "Side"},
        {KeyCode::LeftArrow, "Middle"},
    };
    for (const Step& s : steps) {
        Tap(s.key);
        EXPECT_EQ(Selected(), s.selected) << "after " << engine::KeyName(s.key);
    }
    EXPECT_TRUE(Events().FocusVisible());
    Tap(KeyCode::Return);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Middle"}));
}

TEST_F(Navigation, TheGamePadNavigatesWithTheDpadAndStickAndPressesWithA) {
    Events().SetSelectedGameObject(&column[0]->gameObject());
    Tap(KeyCode::PadDpadDown);
    EXPECT_EQ(Selected(), "Middle");
    // The stick pushed down moves once, then repeats while held.
    ScriptedInput::SetPadAxis(engine::PadAxis::LeftY, -1.0f);
    Frame();
    EXPECT_EQ(Selected(), "Bottom");
    // The stick goes straight from down to up without resting in the middle, and this must count
    // as a new push that moves at once.
    ScriptedInput::SetPadAxis(engine::PadAxis::LeftY, 1.0f);
    Frame();
    EXPECT_EQ(Selected(), "Middle");
    Frame(20);  // a third of a second: before the repeat delay
    EXPECT_EQ(Selected(), "Middle");
    // By now the stick has been held for 41 frames, about two thirds of a second, so the repeat
    // must have come. Further repeats would not show, since nothing lies above Top.
    Frame(20);
    EXPECT_EQ(Selected(), "Top");
    ScriptedInput::SetPadAxis(engine::PadAxis::LeftY, 0.0f);
    Tap(KeyCode::PadA);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Top"}));
}

TEST_F(Navigation, WithNavigationOffTheKeysMoveNothingAndPressNothing) {
    Events().SetSelectedGameObject(&column[0]->gameObject());
    Events().sendNavigationEvents = false;
    for (KeyCode k : {KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::PadDpadDown,
                      KeyCode::Return, KeyCode::PadA})
        Tap(k);
    EXPECT_EQ(Selected(), "Top");
    EXPECT_TRUE(clicks.empty());

    // A direction still held when the interface gets the keys back neither moves the focus
    // nor repeats; pressed anew, it moves it.
    ScriptedInput::PressKey(KeyCode::DownArrow);
    // The press is used up in this frame, while navigation is off. Afterwards the key is merely
    // held, not newly pressed.
    Frame();
    Events().sendNavigationEvents = true;
    // Sixty frames are longer than the hold that made the stick repeat in the test above, so a
    // repeat would show here.
    Frame(60);
    EXPECT_EQ(Selected(), "Top");
    // The key has to be seen as up for a frame, or the tap that follows would not count as a new
    // press.
    ScriptedInput::ReleaseKey(KeyCode::DownArrow);
    Frame();
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Selected(), "Middle");
}

TEST_F(Navigation, DisabledWidgetsAreSkipped) {
    // Middle is the nearest widget below Top, so the focus has to pass over it to reach Bottom.
    column[1]->SetInteractable(false);
    Events().SetSelectedGameObject(&column[0]->gameObject());
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Selected(), "Bottom");
}

TEST_F(Navigation, APointerPressTakesTheFocusAndHidesTheRing) {
    Tap(KeyCode::DownArrow);
    EXPECT_TRUE(Events().FocusVisible());
    // The keys had shown the ring; a pointer press moves the focus as well but has to hide the
    // ring again.
    ClickAt(CenterOf(column[2]->gameObject()));
    EXPECT_EQ(Selected(), "Bottom");
    EXPECT_FALSE(Events().FocusVisible());
    // Pressing empty space clears the focus.
    ClickAt(Vec2{40.0f, 40.0f});
    EXPECT_EQ(Selected(), "nothing");
}

// A panel beside the column (two buttons in a row, under a canvas group), which opens as a
// focus scope over it.
class FocusScopes : public Navigation {
protected:
    // Runs after the base constructor, so the canvas and its column already exist. The panel lies
    // below the column, which means that Up from either of its buttons would lead out of it if
    // nothing held the focus inside.
    FocusScopes() {
        engine::GameObject& root = engine::UiFactory::CreateElement(*scene.Find("Canvas"), "Panel");
        engine::UiFactory::Place(root, Vec2{0.5f}, Vec2{0.0f, -250.0f}, Vec2{600.0f, 120.0f});
        group = &root.AddComponent<engine::CanvasGroup>();
        for (const char* name : {"PanelLeft", "PanelRight"}) {
            Button& b = engine::UiFactory::CreateButton(root, name, name);
            // Both buttons are at the same height, 150 units either side of the panel's middle, so
            // only Left and Right lead from one to the other.
            const float x = std::string(name) == "PanelLeft" ? -150.0f : 150.0f;
            engine::UiFactory::Place(b.gameObject(), Vec2{0.5f}, Vec2{x, 0.0f},
                                     Vec2{200.0f, 50.0f});
        }
        panel = &root;
        Frame();
    }
    engine::GameObject* panel;
    engine::CanvasGroup* group;
};

TEST_F(FocusScopes, AnOpenedPanelTakesTheFocusOnceItCanBePressedKeepsItAndGivesItBack) {
    Events().SetSelectedGameObject(&column[1]->gameObject(), true);
    // Still fading in: nothing of it can be pressed, so the focus stays where it was.
    group->SetInteractable(false);
    Events().PushFocusScope(*panel);
    Frame();
    EXPECT_EQ(Selected(), "Middle");
    group->SetInteractable(true);
    // The scope was opened frames ago but could not take the focus then. It has to keep trying on
    // later frames, until the group lets its controls be pressed.
    Frame();
    EXPECT_EQ(Selected(), "PanelLeft") << "the panel's first control";
    EXPECT_TRUE(Events().FocusVisible()) << "opened by keys, the ring shows";
    // The arrows stay inside: nothing of the column above is reached.
    struct Step {
        KeyCode key;
        const char* selected;
    };
    const Step steps[] = {{KeyCode::UpArrow, "PanelLeft"},
                          {KeyCode::RightArrow, "PanelRight"},
                          {KeyCode::UpArrow, "PanelRight"},
                          {KeyCode::PadDpadLeft, "PanelLeft"}};
    for (const Step& st : steps) {
        Tap(st.key);
        EXPECT_EQ(Selected(), st.selected) << "after " << engine::KeyName(st.key);
    }
    // Its first control switched off: the next one takes the focus.
    scene.Find("Canvas/Panel/PanelLeft")->SetActive(false);
    // The control with the focus is gone, and this frame is where the scope finds the next one
    // that can be used.
    Frame();
    EXPECT_EQ(Selected(), "PanelRight");
    Events().PopFocusScope(*panel);
    // The focus returns within PopFocusScope, with no frame in between.
    EXPECT_EQ(Selected(), "Middle") << "back to what had the focus before";
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(Selected(), "Top") << "the whole screen is reachable again";
}

TEST_F(FocusScopes, AFocusPutInsideMeanwhileStaysAndOneMovedOutIsNotTakenBack) {
    Events().PushFocusScope(*panel);
    // This comes before the first frame after the push, so the scope finds a focus already inside
    // when it would otherwise choose PanelLeft.
    Events().SetSelectedGameObject(scene.Find("Canvas/Panel/PanelRight"));
    Frame();
    EXPECT_EQ(Selected(), "PanelRight") << "not moved to the first control";
    // Something else (a dialogue over it) took the focus: closing the panel leaves it there.
    Events().SetSelectedGameObject(&side->gameObject());
    Events().PopFocusScope(*panel);
    // Nothing had the focus when the panel was opened, so giving back the old focus would leave
    // "nothing" selected here instead of Side.
    EXPECT_EQ(Selected(), "Side");
}

TEST_F(FocusScopes, CancelClosesTheTopScopeOnlyAndOnlyOneThatSaysHow) {
    engine::GameObject& second = engine::UiFactory::CreateElement(*scene.Find("Canvas"), "Second");
    std::vector<std::string> closed;
    // Makes the callback that a scope runs when it is cancelled: it records the name and pops its
    // own scope, so that the next cancel meets the scope below. The name is copied because the
    // parameter ends when this function returns, long before the callback runs.
    const auto closer = [&](engine::GameObject& root, const char* name) {
        return [&, name] {
            closed.push_back(name);
            Events().PopFocusScope(root);
        };
    };
    struct Stack {
        const char* what;
        bool panelCloses, secondOnTop, secondCloses;
        std::vector<std::string> closedByTwoCancels;
    };
    // The second row is the telling one: the top scope has no callback, so both cancels do nothing
    // and do not pass through to the panel below, although that one could close. In the third row
    // the first cancel closes the second panel and the next one closes the first.
    const Stack stacks[] = {
        {"one panel that closes", true, false, false, {"panel"}},
        {"one that closes under one that does not", true, true, false, {}},
        {"two that close, the top first", true, true, true, {"second", "panel"}},
        {"one that does not close", false, false, false, {}},
    };
    for (const Stack& st : stacks) {
        SCOPED_TRACE(st.what);
        closed.clear();
        if (st.panelCloses)
            Events().PushFocusScope(*panel, closer(*panel, "panel"));
        else
            Events().PushFocusScope(*panel);
        if (st.secondOnTop) {
            if (st.secondCloses)
                Events().PushFocusScope(second, closer(second, "second"));
            else
                Events().PushFocusScope(second);
        }
        const bool first = Events().CancelTopScope();
        // The result tells whether the top scope had a callback to run. In the second row it is
        // false even though the panel underneath has one.
        EXPECT_EQ(first, st.panelCloses && (!st.secondOnTop || st.secondCloses));
        if (first) {
            ASSERT_FALSE(closed.empty());
            EXPECT_EQ(closed.size(), 1u) << "one press closes one panel";
        }
        Events().CancelTopScope();
        EXPECT_EQ(closed, st.closedByTwoCancels);
        // Some rows leave scopes open, while in others they were closed already or not opened at
        // all, so popping has to tolerate a scope that is not there. Each row must end with none
        // open, or it would disturb the next.
        Events().PopFocusScope(second);
        Events().PopFocusScope(*panel);
        EXPECT_EQ(Events().FocusScope(), nullptr);
    }
}

}  // namespace
