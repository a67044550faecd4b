/*
 * Builds input events from plain calls and puts them in the same Input queue that SDL events go
 * through, so code reading input can't tell the two apart. Calls take effect in the order they are
 * made. The touch device count is the exception, as it bypasses the queue.
 */
#include "engine/input/scripted_input.hpp"

namespace engine {
namespace {

void Key(InputEvent::Kind kind, KeyCode key) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    Input::Queue(e);
}

// The position comes from Input's queued mouse position, since callers such as PressMouse pass
// only a button.
void Mouse(InputEvent::Kind kind, int button) {
    InputEvent e;
    e.kind = kind;
    e.button = button;
    e.position = Input::QueuedMousePosition();
    Input::Queue(e);
}

void Finger(InputEvent::Kind kind, int fingerId, Vec2 position) {
    InputEvent e;
    e.kind = kind;
    e.fingerId = fingerId;
    e.position = position;
    Input::Queue(e);
}

}  // namespace

void ScriptedInput::PressKey(KeyCode key) {
    Key(InputEvent::Kind::KeyDown, key);
}
void ScriptedInput::ReleaseKey(KeyCode key) {
    Key(InputEvent::Kind::KeyUp, key);
}
void ScriptedInput::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

void ScriptedInput::MoveMouse(Vec2 position) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseMove;
    e.position = position;
    Input::Queue(e);
}

void ScriptedInput::PressMouse(int button) {
    Mouse(InputEvent::Kind::MouseDown, button);
}
void ScriptedInput::ReleaseMouse(int button) {
    Mouse(InputEvent::Kind::MouseUp, button);
}

// No separate move event is queued: the press carries the position itself. The same event is then
// reused, so the release has the same button and place.
void ScriptedInput::Click(Vec2 position, int button) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseDown;
    e.button = button;
    e.position = position;
    Input::Queue(e);
    e.kind = InputEvent::Kind::MouseUp;
    Input::Queue(e);
}

void ScriptedInput::TouchBegin(int fingerId, Vec2 position) {
    Finger(InputEvent::Kind::TouchDown, fingerId, position);
}
void ScriptedInput::TouchMove(int fingerId, Vec2 position) {
    Finger(InputEvent::Kind::TouchMove, fingerId, position);
}
void ScriptedInput::TouchEnd(int fingerId, Vec2 position) {
    Finger(InputEvent::Kind::TouchUp, fingerId, position);
}

// The value is queued as given, without the scaling and sign flip applied to SDL's sticks, so up
// must already be positive.
void ScriptedInput::SetPadAxis(PadAxis axis, float value) {
    InputEvent e;
    e.kind = InputEvent::Kind::PadAxisMove;
    e.axis = axis;
    e.value = value;
    Input::Queue(e);
}

void ScriptedInput::LoseFocus() {
    InputEvent e;
    e.kind = InputEvent::Kind::FocusLost;
    Input::Queue(e);
}

void ScriptedInput::SetTouchDevices(int count) {
    Input::SetTouchDevices(count);
}

}  // namespace engine
