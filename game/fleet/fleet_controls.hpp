#pragma once
// The fleet's on-screen controls, built under the in-level interface: "Pads" with
// "PadLeft" and "PadRight" (hold to turn, both to hold still, either fires), "Joystick"
// with "JoystickBase" (and its knob "Stick") and "BtnFire", the "BtnAutopilot" switch, and
// two notices, "AugmentText" (an augment's name and time) and "OtherTempText" (the
// autopilot's answers). They answer the mouse and touches alike.
namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class ControlMan;
class JoyStickMan;
class TemporaryMessage;

struct FleetControls {
    engine::GameObject& root;
    engine::GameObject& pads;
    engine::Button& padLeft;
    engine::Button& padRight;
    JoyStickMan& joystick;
    engine::Button& fire;
    engine::Button& autopilot;
    TemporaryMessage& augmentText;
    TemporaryMessage& otherText;
};

// Builds the controls under `parent` (a full-screen element of a canvas) and binds them
// to `controls`; the autopilot button goes to the menu controller of the scene.
FleetControls BuildFleetControls(engine::GameObject& parent, ControlMan& controls);

}  // namespace game
