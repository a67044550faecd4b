// Slider, drop-down list and toggle: values, the change events (raised only when the value
// differs), and driving them with the pointer and the keyboard.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/dropdown.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "ui_fixture.hpp"

namespace {

using engine::KeyCode;
using engine::ScriptedInput;
using engine::Vec2;
using ui_test::UiTest;

// Widgets are built with UiFactory on one canvas, and a listener records the values they raise so
// that a test can compare the record with what it expects. Values are changed either by direct
// calls, checked at once, or through scripted mouse and keys, which take effect during a Frame.
// DropdownTest adds a ready-made drop-down whose items exist only while its list is open, so they
// are looked up again after each opening.
class Widgets : public UiTest {
protected:
    // Events() is called for its effect: the base class makes the event system only on the first
    // call, and pointer and key input needs it in the scene.
    Widgets() : canvas(MakeCanvas()) { Events(); }
    engine::Canvas& canvas;
};

TEST_F(Widgets, SliderRaisesAChangeOnlyWhenTheValueDiffers) {
    struct Step {
        float set;
        float value;
        bool raised;
    };
    struct Case {
        const char* name;
        bool whole;
        std::vector<Step> steps;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The steps of a case run in order on one slider, and values are compared after clamping and
    // rounding: 12 stops at 10 and raises, then 11 also stops at 10 and raises nothing. With whole
    // numbers 3.2 rounds to the 3 already held, and halves go to the even neighbour, so 4.5 stays
    // at 4 and 5.5 becomes 6. Not-a-number leaves the 0 from the step before.
    const Case cases[] = {
        {"fractional",
         false,
         {{3.4f, 3.4f, true},
          {3.4f, 3.4f, false},
          {12.0f, 10.0f, true},
          {11.0f, 10.0f, false},
          {-1.0f, 0.0f, true},
          {nan, 0.0f, false},
          {0.25f, 0.25f, true}}},
        {"whole numbers",
         true,
         {{3.4f, 3.0f, true},
          {3.2f, 3.0f, false},
          {3.6f, 4.0f, true},
          {4.4f, 4.0f, false},
          {4.5f, 4.0f, false},
          {5.5f, 6.0f, true},
          {99.0f, 10.0f, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Slider& s =
            engine::UiFactory::CreateSlider(canvas.gameObject(), c.name, 0.0f, 10.0f, 0.0f);
        // Set before subscribing, so that nothing it does can enter the record.
        s.SetWholeNumbers(c.whole);
        std::vector<float> raised;
        s.onValueChanged.Subscribe([&](float v) { raised.push_back(v); });
        for (const Step& step : c.steps) {
            const std::size_t before = raised.size();
            s.SetValue(step.set);
            EXPECT_FLOAT_EQ(s.Value(), step.value) << "set " << step.set;
            EXPECT_EQ(raised.size() - before, step.raised ? 1u : 0u) << "set " << step.set;
            // EXPECT does not stop the test, so an event that never came could leave back() with
            // an empty vector.
            if (step.raised && !raised.empty()) {
                EXPECT_FLOAT_EQ(raised.back(), step.value);
            }
        }
        raised.clear();
        // Whole numbers would round 7.5 to 8, so that case uses 7, and 7 / 10 = 0.7.
        s.SetValueWithoutNotify(c.whole ? 7.0f : 7.5f);
        EXPECT_TRUE(raised.empty());
        EXPECT_FLOAT_EQ(s.NormalizedValue(), c.whole ? 0.7f : 0.75f);
        // The slider stays in the scene while its listener refers to this pass's record, so its
        // value must not change after this point.
        s.gameObject().SetActive(false);
    }
}

TEST_F(Widgets, SliderFollowsThePointerAndTheArrowKeys) {
    engine::Slider& s =
        engine::UiFactory::CreateSlider(canvas.gameObject(), "Volume", 0.0f, 10.0f, 0.0f);
    s.SetWholeNumbers(true);
    engine::UiFactory::Place(s.gameObject(), Vec2{0.5f}, Vec2{0.0f}, Vec2{222.0f, 28.0f});
    std::vector<float> raised;
    s.onValueChanged.Subscribe([&](float v) { raised.push_back(v); });
    Frame();
    // The handle travels 200 units (11 are kept at each end for its radius): 529..731 is
    // the slider, 540..740 minus the handle margin the travel.
    const float left = 640.0f - 100.0f;
    // 150 of the 200 units of travel is 0.75, which is 7.5 on the range 0 to 10.
    ScriptedInput::MoveMouse(Vec2{left + 150.0f, 360.0f});
    ScriptedInput::PressMouse();
    Frame();
    EXPECT_FLOAT_EQ(s.Value(), 8.0f);                       // 7.5: halves go to the even number
    ScriptedInput::MoveMouse(Vec2{left + 400.0f, 360.0f});  // dragged past the end
    Frame();
    EXPECT_FLOAT_EQ(s.Value(), 10.0f);
    // Still further out the value is 10 as before, so the record below gains no second 10.
    ScriptedInput::MoveMouse(Vec2{left + 500.0f, 360.0f});
    Frame();
    ScriptedInput::ReleaseMouse();
    Frame();
    EXPECT_EQ(raised, (std::vector<float>{8.0f, 10.0f}));

    // Left and right step the focused slider by one and keep the focus on it.
    Events().SetSelectedGameObject(&s.gameObject());
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(s.Value(), 8.0f);
    EXPECT_EQ(Events().CurrentSelectedGameObject(), &s.gameObject());
}

class DropdownTest : public Widgets {
protected:
    // The listener is added after the drop-down is built, so the record starts empty, and the
    // closing frame lets the new objects start before a test clicks on them.
    DropdownTest() {
        dropdown = &engine::UiFactory::CreateDropdown(canvas.gameObject(), "Scheme",
                                                      {"Keyboard", "Point", "Pads"});
        engine::UiFactory::Place(dropdown->gameObject(), Vec2{0.5f}, Vec2{0.0f, 100.0f},
                                 Vec2{240.0f, 44.0f});
        dropdown->onValueChanged.Subscribe([this](int v) { raised.push_back(v); });
        Frame();
    }
    std::string Caption() const { return dropdown->captionText->text; }
    // Null while the list is closed. The pointer is good only until that list is taken down.
    engine::GameObject* Item(int i) const {
        return dropdown->List() ? dropdown->List()->FindChild("Item " + std::to_string(i))
                                : nullptr;
    }
    engine::Dropdown* dropdown;
    std::vector<int> raised;
};

TEST_F(DropdownTest, RaisesAChangeOnlyWhenTheValueDiffers) {
    struct Step {
        int set, value;
        bool raised;
    };
    // Starting from 0, setting 2 raises; 5 is clamped to the last index, 2, and so raises nothing;
    // -1 is clamped to 0 and raises.
    const Step steps[] = {{0, 0, false}, {2, 2, true},  {2, 2, false},
                          {5, 2, false}, {-1, 0, true}, {1, 1, true}};
    for (const Step& s : steps) {
        const std::size_t before = raised.size();
        dropdown->SetValue(s.set);
        EXPECT_EQ(dropdown->Value(), s.value) << "set " << s.set;
        EXPECT_EQ(raised.size() - before, s.raised ? 1u : 0u) << "set " << s.set;
    }
    EXPECT_EQ(Caption(), "Point");
    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(Caption(), "Pads");
    EXPECT_EQ(raised, (std::vector<int>{2, 0, 1}));
    // With no options left the value is 0 and the caption empty; adding options shows the one at
    // 0.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(Caption(), "");
    dropdown->AddOptions({"Low", "High"});
    EXPECT_EQ(Caption(), "Low");
}

TEST_F(DropdownTest, ThePointerOpensTheListAndChoosesAnItem) {
    ClickAt(CenterOf(dropdown->gameObject()));
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_NE(Item(2), nullptr);
    ClickAt(CenterOf(*Item(2)));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(Caption(), "Pads");
    // Opening and choosing the same item again changes nothing.
    ClickAt(CenterOf(dropdown->gameObject()));
    ClickAt(CenterOf(*Item(2)));
    // A click beside the open list closes it unchanged.
    ClickAt(CenterOf(dropdown->gameObject()));
    ASSERT_TRUE(dropdown->IsExpanded());
    ClickAt(Vec2{60.0f, 60.0f});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(raised, (std::vector<int>{2}));
    Frame();
    EXPECT_EQ(scene.Find("Canvas/Dropdown List"), nullptr) << "the closed list is taken down";
}

TEST_F(DropdownTest, TheKeyboardOpensWalksAndClosesTheList) {
    Events().SetSelectedGameObject(&dropdown->gameObject());
    Tap(KeyCode::Return);
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(Events().CurrentSelectedGameObject(), Item(0))
        << "the focus starts on the chosen item";
    // The focus goes from 0 to 1, then to 2, then no further; Up gives 1, which Return chooses.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::DownArrow);  // stays on the last item
    EXPECT_EQ(Events().CurrentSelectedGameObject(), Item(2));
    Tap(KeyCode::UpArrow);
    Tap(KeyCode::Return);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(Events().CurrentSelectedGameObject(), &dropdown->gameObject());
    // Escape (Cancel) closes it without a change.
    Tap(KeyCode::Return);
    // Down moves the focus from item 1 to item 2, so Escape has a different item to discard.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Escape);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(raised, (std::vector<int>{1}));
}

TEST_F(DropdownTest, AListTallerThanTheCanvasWrapsIntoColumnsOnIt) {
    std::vector<std::string> sizes;
    for (int i = 0; i < 28; ++i) sizes.push_back("Size " + std::to_string(i));
    dropdown->ClearOptions();
    dropdown->AddOptions(sizes);
    Events().SetSelectedGameObject(&dropdown->gameObject());
    Tap(KeyCode::Return);
    ASSERT_TRUE(dropdown->IsExpanded());
    Frame();
    const auto screenRect = [](const engine::GameObject& o) {
        const auto c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
        return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    };
    const engine::Rect list = screenRect(*dropdown->List());
    EXPECT_GE(list.y, -0.5f);
    EXPECT_LE(list.y + list.height, 720.5f);
    EXPECT_GE(list.x, -0.5f);
    EXPECT_LE(list.x + list.width, 1280.5f);
    const engine::Rect first = screenRect(*Item(0)), last = screenRect(*Item(27));
    EXPECT_GT(last.x, first.x + first.width - 1.0f) << "the last item stands in a later column";
    for (int i = 0; i < 28; ++i) {
        const engine::Rect r = screenRect(*Item(i));
        EXPECT_GE(r.y, list.y - 0.5f) << "item " << i;
        EXPECT_LE(r.x + r.width, list.x + list.width + 0.5f) << "item " << i;
    }
    // Right steps a whole column's rows; at the last column it stays.
    Tap(KeyCode::RightArrow);
    const engine::GameObject* second = Events().CurrentSelectedGameObject();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, Item(0));
    EXPECT_NEAR(screenRect(*second).y, first.y, 0.5f) << "the same row of the next column";
    // Columns are filled one after another from item 0, so the number of its neighbour in the next
    // column is the count of rows: "Item 14" means 14 rows.
    const int rows = std::stoi(second->name.substr(std::string("Item ").size()));
    // Four more steps reach the last column if a column holds at least 5 rows, as 27 / 5 = 5.
    for (int i = 0; i < 4; ++i) Tap(KeyCode::RightArrow);
    Tap(KeyCode::Return);
    EXPECT_FALSE(dropdown->IsExpanded());
    // Integer division gives the last column and the product its top item: with 14 rows 27 / 14 =
    // 1, so 14; with 10 rows it is 2, so 20.
    EXPECT_EQ(dropdown->Value(), rows * (27 / rows));
}

TEST_F(Widgets, ToggleFlipsOnClickAndSubmitAndRaisesOnlyOnChange) {
    engine::Toggle& t = engine::UiFactory::CreateToggle(canvas.gameObject(), "Autopilot", false);
    engine::UiFactory::Place(t.gameObject(), Vec2{0.5f}, Vec2{0.0f}, Vec2{56.0f, 30.0f});
    std::vector<bool> raised;
    t.onValueChanged.Subscribe([&](bool v) { raised.push_back(v); });
    Frame();
    const float offX = CenterOf(t.knob->gameObject()).x;

    ClickAt(CenterOf(t.gameObject()));
    EXPECT_TRUE(t.IsOn());
    Frame(30);
    EXPECT_GT(CenterOf(t.knob->gameObject()).x, offX + 20.0f)
        << "the knob slides to the right when on";
    // Already on, so nothing is raised; the silent call then turns it off, which lets Return flip
    // it on again and raise the second true.
    t.SetIsOn(true);
    t.SetIsOnWithoutNotify(false);
    Events().SetSelectedGameObject(&t.gameObject());
    Tap(KeyCode::Return);
    EXPECT_TRUE(t.IsOn());
    t.SetInteractable(false);
    ClickAt(CenterOf(t.gameObject()));
    EXPECT_TRUE(t.IsOn());
    // One true comes from the first click and one from Return; the click on the disabled toggle
    // adds none.
    EXPECT_EQ(raised, (std::vector<bool>{true, true}));
}

}  // namespace
