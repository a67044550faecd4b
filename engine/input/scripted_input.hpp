#pragma once
// Input for tests and demos: queues the same events the SDL source would, in screen
// pixels (origin bottom-left, y up). They take effect at the start of the next frame.
#include "engine/input/input.hpp"

namespace engine {

class ScriptedInput {
public:
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Down and up before the same frame: that frame reads both edges.
    static void TapKey(KeyCode key);

    static void MoveMouse(Vec2 position);
    static void PressMouse(int button = kMouseLeft);
    static void ReleaseMouse(int button = kMouseLeft);
    // Moves there, presses and releases the button before the same frame.
    static void Click(Vec2 position, int button = kMouseLeft);

    static void TouchBegin(int fingerId, Vec2 position);
    static void TouchMove(int fingerId, Vec2 position);
    static void TouchEnd(int fingerId, Vec2 position);

    static void SetPadAxis(PadAxis axis, float value);
    static void LoseFocus();
    // How many touch screens the machine seems to have (at once, not queued).
    static void SetTouchDevices(int count);
};

}  // namespace engine
