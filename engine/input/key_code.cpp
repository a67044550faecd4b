/*
 * Gives each key code a readable name by using its numeric value as an index into a fixed table.
 */
#include "engine/input/key_code.hpp"

#include <array>

namespace engine {
namespace {

// The order must match KeyCode entry for entry. A surplus name fails to compile, but a missing one
// shifts the names after it and leaves the last entry empty.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames{
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4", "Keypad 5", "Keypad 6", "Keypad 7",
    "Keypad 8", "Keypad 9", "Keypad Enter", "Keypad +", "Keypad -",
    "Up", "Down", "Left", "Right",
    "Space", "Enter", "Escape", "Backspace", "Tab", "Delete", "Insert", "Home", "End", "Page Up", "Page Down",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
    "-", "=", ",", ".", "/",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Back",
    "Pad A", "Pad B", "Pad X", "Pad Y", "Pad Back", "Pad Start", "Pad Guide",
    "Pad Left Stick", "Pad Right Stick", "Pad LB", "Pad RB",
    "Pad Up", "Pad Down", "Pad Left", "Pad Right",
};

}  // namespace

// Values outside the table give "?". A negative value wraps to a huge index in the cast, so one
// comparison covers both ends.
std::string_view KeyName(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : std::string_view{"?"};
}

}  // namespace engine
