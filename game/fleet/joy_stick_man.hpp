#pragma once
// The on-screen joystick. A finger (or the mouse) that presses it drags the knob, which
// follows the pointer inside a square around the centre; the knob's offset tells the
// controls which way the fleet's ship 0 should point. Letting go puts the knob back.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {
class GameObject;
}

namespace game {

class ControlMan;

class JoyStickMan : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<engine::GameObject> stick;  // the knob, the child "Stick"
    engine::Ref<ControlMan> controlMan;
    // The pointer that holds the joystick: a finger id, or the mouse.
    int lastTouch = engine::PointerEventData::kMouse;
    // Half the joystick's width in screen pixels.
    float radius = 60.0f;

    // Knob to the centre; shows or hides the joystick's group (the joystick and its fire
    // button).
    void SetActiveState(bool _active);

    // The centre of the joystick in screen pixels.
    engine::Vec2 Centre() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

private:
    void MeasureRadius();
    void ResetKnob();
    bool Dragging() const;
};

}  // namespace game
