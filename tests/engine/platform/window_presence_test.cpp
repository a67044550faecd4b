// The window's presence: seen or not, focused or not, and when the game hears of it.
#include "engine/platform/window_presence.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/app.hpp"

namespace {

using engine::WindowChange;
// Short names keep each row of the table below readable as one sequence of events.
constexpr auto kHidden = WindowChange::Hidden;
constexpr auto kShown = WindowChange::Shown;
constexpr auto kLost = WindowChange::FocusLost;
constexpr auto kGained = WindowChange::FocusGained;

// `heard` holds only the changes of the foreground that get reported, so it is usually shorter
// than `changes`, and it stays empty when the events alter nothing.
struct Case {
    const char* name;
    std::vector<WindowChange> changes;
    std::vector<bool> heard;  // the foreground changes, in order
    bool visible;
};

// Foreground here means shown and focused at once, and a new presence starts out as both. In the
// first row the loss reports false, hiding and showing report nothing because the focus is still
// away, and the gain reports true. Visibility follows only the hide and show events, so the last
// row but one ends hidden in spite of its focus gain.
const Case kCases[] = {
    {"a minimise that takes the focus first",
     {kLost, kHidden, kShown, kGained},
     {false, true},
     true},
    {"a minimise that takes the focus after",
     {kHidden, kLost, kGained, kShown},
     {false, true},
     true},
    {"a minimise without a word of the focus", {kHidden, kShown}, {false, true}, true},
    {"a restore that waits for the focus", {kLost, kHidden, kShown}, {false}, true},
    {"repeated events change nothing twice",
     {kHidden, kHidden, kLost, kLost, kShown, kShown},
     {false},
     true},
    {"only the focus", {kLost, kGained, kGained}, {false, true}, true},
    {"a focus gain while hidden draws nothing", {kHidden, kGained}, {false}, false},
    {"a focus gain at start-up", {kGained, kShown}, {}, true},
};

TEST(WindowPresence, TheForegroundChangesOnceForEachAbsence) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::WindowPresence presence;
        std::vector<bool> heard;
        // Apply gives back an empty optional when the foreground stays as it was, so only real
        // changes are collected. The presence is new for each row, since it remembers earlier
        // events.
        for (const WindowChange change : c.changes)
            if (const auto foreground = presence.Apply(change)) heard.push_back(*foreground);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(presence.Visible(), c.visible);
    }
}

// Records each focus callback in the order it arrives, to be compared with the same `heard` lists.
class FocusLog : public engine::Component {
public:
    std::vector<bool> heard;
    void OnApplicationFocus(bool focused) override { heard.push_back(focused); }
};

TEST(WindowPresence, TheSceneHearsTheSameThroughTheApp) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::AppOptions o;
        o.headless = true;
        engine::App app(o);
        ASSERT_TRUE(app.Init());
        auto& log = app.scene().CreateObject("Log").AddComponent<FocusLog>();
        // No frame runs between these events and the check, so the callbacks have to arrive during
        // OnWindowChange itself. The log must be in the scene before the first event.
        for (const WindowChange change : c.changes) app.OnWindowChange(change);
        EXPECT_EQ(log.heard, c.heard);
        EXPECT_EQ(app.Presence().Visible(), c.visible);
    }
}

}  // namespace
