/*
 * Turns a held pointer into a steering offset for ControlMan. A press records the pointer and sets
 * the dragging flag, Update then moves the knob and writes joystickPos while that flag is up, and
 * release or disabling clears both. The flag lives in ControlMan, so without one the joystick does
 * nothing.
 */
#include "game/fleet/joy_stick_man.hpp"

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/fleet/control_man.hpp"

namespace game {

void JoyStickMan::OnEnable() {
    // References that are already set are kept; the lookups just fill the gaps.
    if (!stick) stick = gameObject().FindChild("Stick");
    if (!controlMan)
        controlMan =
            ControlMan::instance ? ControlMan::instance : scene().FindObjectOfType<ControlMan>();
    MeasureRadius();
}

void JoyStickMan::OnDisable() {
    // Hidden while held: the fleet must not go on steering by a knob nobody holds.
    if (ControlMan* c = controlMan.Get()) {
        c->dragging = false;
        c->joystickPos = engine::Vec2{0.0f};
    }
    ResetKnob();
}

void JoyStickMan::MeasureRadius() {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 are diagonal opposites, so half their distance in x is half the width: x
        // of 100 and 220 gives 60. Without a RectTransform the previous radius stays.
        radius = std::fabs(corners[0].x - corners[2].x) / 2.0f;
    }
}

engine::Vec2 JoyStickMan::Centre() const {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        return engine::Vec2{(corners[0].x + corners[2].x) / 2.0f,
                            (corners[0].y + corners[2].y) / 2.0f};
    }
    const engine::Vec3 p = transform().Position();
    return engine::Vec2{p.x, p.y};
}

void JoyStickMan::ResetKnob() {
    if (engine::GameObject* knob = stick.Get()) {
        const engine::Vec2 c = Centre();
        knob->transform().SetPosition(engine::Vec3{c.x, c.y, knob->transform().Position().z});
    }
}

bool JoyStickMan::Dragging() const {
    const ControlMan* c = controlMan.Get();
    return c && c->dragging;
}

void JoyStickMan::SetActiveState(bool _active) {
    ResetKnob();
    if (engine::Transform* parent = transform().Parent()) parent->gameObject().SetActive(_active);
}

void JoyStickMan::OnPointerDown(const engine::PointerEventData& e) {
    ControlMan* c = controlMan.Get();
    if (!c) return;
    // The pointer that pressed: the finger the press came from, or the mouse on a desktop.
    lastTouch = e.pointerId;
    // Measured again at the press because the element's size on screen may have changed since it
    // was enabled.
    MeasureRadius();
    c->dragging = true;
}

void JoyStickMan::OnPointerUp(const engine::PointerEventData& e) {
    // Another finger lifting must not end the drag of the one that holds the knob.
    if (e.pointerId != lastTouch) return;
    if (ControlMan* c = controlMan.Get()) {
        c->dragging = false;
        c->joystickPos = engine::Vec2{0.0f};
    }
    ResetKnob();
}

void JoyStickMan::Update() {
    if (!Dragging()) return;
    const engine::Vec2 centre = Centre();
    // Starting from the centre means that a finger missing from the touch list gives a zero offset
    // instead of a stale one.
    engine::Vec2 point = centre;
    if (lastTouch == engine::PointerEventData::kMouse) {
        point = engine::Input::MousePosition();
    } else {
        for (const engine::Touch& t : engine::Input::Touches())
            if (t.fingerId == lastTouch) point = t.position;
    }
    // A square limit, not a circle: the corners reach further than the sides.
    const engine::Vec2 knob{engine::Clamp(point.x, centre.x - radius, centre.x + radius),
                            engine::Clamp(point.y, centre.y - radius, centre.y + radius)};
    if (engine::GameObject* k = stick.Get())
        k->transform().SetPosition(engine::Vec3{knob.x, knob.y, k->transform().Position().z});
    // The offset is in screen pixels, within the radius on each axis. With centre (100, 100),
    // radius 60 and the pointer at (200, 130), the knob stops at (160, 130) and the offset is (60,
    // 30). Dragging has already shown that controlMan is set.
    controlMan->joystickPos = knob - centre;
}

}  // namespace game
