// The buy modifiers as the player holds them: Shift ×5, Ctrl ×25, both "max", on either
// side of the keyboard, and the pad's triggers standing for Shift and Ctrl.
#include "game/shell/buy_modifiers.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.hpp"
#include "engine/input/scripted_input.hpp"

namespace game::testing {
namespace {

using engine::KeyCode;

// Tests the two halves of the buy modifiers with tables. The first test sets keys and trigger
// values, starts an input frame and reads which mode they select; the second turns each mode into
// an order and a label. Input is static state shared by the rows and by other tests, so it is
// reset before each row and once more at the end.
struct HeldCase {
    const char* what;
    std::vector<KeyCode> keys;
    float leftTrigger;
    float rightTrigger;
    BuyMode mode;
};

TEST(BuyModifiers, WhatIsHeldPicksTheCount) {
    // A trigger at 0.3 does not count and one at 1.0 does. The last row mixes a key with a
    // trigger: either device can supply either half of "max".
    const HeldCase cases[] = {
        {"nothing", {}, 0.0f, 0.0f, BuyMode::one},
        {"left shift", {KeyCode::LeftShift}, 0.0f, 0.0f, BuyMode::five},
        {"right shift", {KeyCode::RightShift}, 0.0f, 0.0f, BuyMode::five},
        {"left ctrl", {KeyCode::LeftControl}, 0.0f, 0.0f, BuyMode::twentyFive},
        {"right ctrl", {KeyCode::RightControl}, 0.0f, 0.0f, BuyMode::twentyFive},
        {"shift and ctrl", {KeyCode::LeftShift, KeyCode::RightControl}, 0.0f, 0.0f, BuyMode::max},
        {"an unrelated key", {KeyCode::LeftAlt}, 0.0f, 0.0f, BuyMode::one},
        {"left trigger", {}, 1.0f, 0.0f, BuyMode::five},
        {"right trigger", {}, 0.0f, 1.0f, BuyMode::twentyFive},
        {"both triggers", {}, 1.0f, 1.0f, BuyMode::max},
        {"a trigger barely touched", {}, 0.3f, 0.0f, BuyMode::one},
        {"shift and the right trigger", {KeyCode::LeftShift}, 0.0f, 1.0f, BuyMode::max},
    };
    for (const HeldCase& c : cases) {
        // The rows never release their keys, so without the reset a held Shift would carry over
        // into the next row.
        engine::Input::Reset();
        for (const KeyCode k : c.keys) engine::ScriptedInput::PressKey(k);
        engine::ScriptedInput::SetPadAxis(engine::PadAxis::TriggerLeft, c.leftTrigger);
        engine::ScriptedInput::SetPadAxis(engine::PadAxis::TriggerRight, c.rightTrigger);
        // Comes after the presses and before the mode is read, so that Current sees this row's
        // input in a started frame.
        engine::Input::NewFrame(0.016f);
        EXPECT_EQ(buy_modifiers::Current(), c.mode) << c.what;
    }
    engine::Input::Reset();
}

TEST(BuyModifiers, EachModeAsksForItsCountAndNamesIt) {
    struct Case {
        BuyMode mode;
        int count;
        bool max;
        int shown;
        const char* prefix;
    };
    // The count is what the mode asks for and shown is the number given to the label. The second
    // row of five asks for 5 but is labelled ×2, and a single purchase has no prefix.
    const Case cases[] = {
        {BuyMode::one, 1, false, 1, ""},
        {BuyMode::five, 5, false, 5, "\u00d75 \u00b7 "},
        {BuyMode::five, 5, false, 2, "\u00d72 \u00b7 "},
        {BuyMode::twentyFive, 25, false, 25, "\u00d725 \u00b7 "},
        {BuyMode::max, buy_modifiers::kMaxCount, true, 7, "max \u00d77 \u00b7 "},
    };
    for (const Case& c : cases) {
        const BuyOrder order = buy_modifiers::OrderOf(c.mode);
        EXPECT_EQ(order.count, c.count);
        EXPECT_EQ(order.max, c.max);
        // The number in the prefix follows shown, not order.count; for "max" it reads ×7 although
        // the order carries kMaxCount.
        EXPECT_EQ(buy_modifiers::CountPrefix(c.mode, c.shown), c.prefix);
    }
}

}  // namespace
}  // namespace game::testing
