#pragma once
// Keys, mouse buttons and game-pad buttons share one numbering so a named button can
// list any mix of them ("Fire1" is the up arrow, W, space and the pad's A button).
#include <string_view>

namespace engine {

enum class KeyCode {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter, KeypadPlus, KeypadMinus,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, Comma, Period, Slash,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    AndroidBack,  // the phone's back key (SDL's AC Back)
    // Game-pad buttons, by position on an Xbox-style pad.
    PadA, PadB, PadX, PadY, PadBack, PadStart, PadGuide,
    PadLeftStick, PadRightStick, PadLeftShoulder, PadRightShoulder,
    PadDpadUp, PadDpadDown, PadDpadLeft, PadDpadRight,
    Count
};

// Game-pad analogue axes, each in [-1, 1] (triggers in [0, 1]). Stick y is up-positive.
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

// Mouse buttons as the game numbers them.
enum MouseButton { kMouseLeft = 0, kMouseRight = 1, kMouseMiddle = 2, kMouseButtonCount = 3 };

// Readable name of a key ("Space", "A", "PadA"), for help texts and logs.
std::string_view KeyName(KeyCode key);

}  // namespace engine
