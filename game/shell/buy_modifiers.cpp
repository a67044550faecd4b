/*
 * Turns held keys and triggers into a BuyMode, and a mode into an order or a label prefix. Current
 * reads the devices and leaves the choice to FromHeld, which depends on nothing but its two flags.
 */
#include "game/shell/buy_modifiers.hpp"

#include "engine/input/input.hpp"

namespace game::buy_modifiers {

namespace {

// A trigger counts as held past half its travel.
constexpr float kTriggerHeld = 0.5f;

}  // namespace

BuyMode FromHeld(bool shift, bool ctrl) {
    // Tested before the single keys: after them, the pair would end as twentyFive or five and max
    // could never be chosen.
    if (shift && ctrl) return BuyMode::max;
    if (ctrl) return BuyMode::twentyFive;
    if (shift) return BuyMode::five;
    return BuyMode::one;
}

BuyMode Current() {
    using engine::Input;
    using engine::KeyCode;
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift) ||
                       Input::GetPadAxis(engine::PadAxis::TriggerLeft) > kTriggerHeld;
    const bool ctrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl) ||
                      Input::GetPadAxis(engine::PadAxis::TriggerRight) > kTriggerHeld;
    return FromHeld(shift, ctrl);
}

BuyOrder OrderOf(BuyMode mode) {
    switch (mode) {
        case BuyMode::one:
            return {1, false};
        case BuyMode::five:
            return {5, false};
        case BuyMode::twentyFive:
            return {25, false};
        case BuyMode::max:
            return {kMaxCount, true};
    }
    return {};
}

// The number shown is `count`, not the mode's own: twentyFive with a count of 7 gives "×7 · ".
std::string CountPrefix(BuyMode mode, int count) {
    switch (mode) {
        case BuyMode::one:
            return {};
        case BuyMode::max:
            return "max \u00d7" + std::to_string(count) + " \u00b7 ";
        default:
            return "\u00d7" + std::to_string(count) + " \u00b7 ";
    }
}

}  // namespace game::buy_modifiers
