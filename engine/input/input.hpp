#pragma once
// engine::Input: what the player is pressing, read by game code at any point of a frame.
//
// Screen coordinates are pixels of the window's drawable area with the origin at the
// bottom-left corner and y going up (the convention of engine::Camera's screen points).
//
// Input changes arrive as InputEvents (from SDL through InputSubsystem, or from
// ScriptedInput in tests) and are queued; NewFrame applies the queue once per frame, so
// "down" and "up" edges last exactly one frame and every reader of a frame sees the same
// state. A press and release between two frames still reads as down and up.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/key_code.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// One change of the input state, already in screen pixels.
struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        TouchDown,
        TouchMove,
        TouchUp,
        PadAxisMove,
        FocusLost
    };
    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    int button = 0;  // mouse button
    Vec2 position{0.0f};
    int fingerId = 0;
    PadAxis axis = PadAxis::LeftX;
    float value = 0.0f;
};

// A named axis or button. An axis moves towards -1 while a negative key is held, towards
// +1 while a positive one is held, at `sensitivity` per second, and falls back to 0 at
// `gravity` per second; with `snap` a reversal jumps to 0 first. A pad axis, when set,
// wins whenever it is pushed further than the keys. A button is held while any positive
// key is.
struct AxisSettings {
    std::string name;
    std::vector<KeyCode> negative;
    std::vector<KeyCode> positive;
    float sensitivity = 1000.0f;  // per second; the default makes buttons instant
    float gravity = 1000.0f;
    bool snap = false;
    bool usesPadAxis = false;
    PadAxis padAxis = PadAxis::LeftX;
};

class Input {
public:
    // Named axes: "Horizontal" (-1 left .. +1 right), "Fire1" (0 or 1).
    static float GetAxis(std::string_view name);
    // Without smoothing: -1, 0 or +1 from keys, the stick's value from a pad.
    static float GetAxisRaw(std::string_view name);
    // Named buttons: "Fire1", "Submit", "Cancel", "Power1" to "Power4".
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition();
    // Whether the mouse has reported at all (moved or pressed) since the start: headless,
    // or before it first enters the window, there is no mouse pointer anywhere.
    static bool MousePresent();

    // Fingers on the screen this frame; an ended touch is listed (phase Ended) for the
    // frame it ended in. Losing the focus cancels every finger (phase Canceled, listed
    // for one frame as well).
    static const std::vector<Touch>& Touches();
    static int TouchCount();
    // Touch `index` of Touches(); an out-of-range index logs and gives a default touch.
    static Touch GetTouch(int index);

    // After a dead zone of 0.2, rescaled to [-1, 1].
    static float GetPadAxis(PadAxis axis);

    // Touch screens of this machine, as the platform reported them when the input
    // subsystem started (none when headless). A fact about the machine, not input state:
    // Reset keeps it. Tests set their own after the subsystem has started.
    static int TouchDevices();
    static void SetTouchDevices(int count);

    // --- set-up -----------------------------------------------------------------------
    // Adds an axis or replaces the one of the same name.
    static void SetAxis(AxisSettings settings);
    static const AxisSettings* FindAxis(std::string_view name);

    // --- feeding, by the input subsystem and by ScriptedInput -------------------------
    static void Queue(const InputEvent& event);
    // Where the mouse will be once the queued events are applied.
    static Vec2 QueuedMousePosition();
    // Applies the queued events; `deltaTime` (real seconds) moves the smoothed axes.
    static void NewFrame(float deltaTime);
    // Nothing held, nothing queued, the standard axes and buttons.
    static void Reset();
};

}  // namespace engine
