#pragma once
// What the event system tells interface components about pointers (mouse and touches).
// A component receives them by also deriving from PointerHandler; the event system sends
// them to the nearest object, from the one hit upwards, that has such a component.
#include "engine/core/math.hpp"
#include "engine/input/key_code.hpp"

namespace engine {

struct PointerEventData {
    static constexpr int kMouse = -1;
    int pointerId = kMouse;  // the mouse, or a touch's finger id
    int button = kMouseLeft;
    Vec2 position{0.0f};      // screen pixels, origin bottom-left
    Vec2 delta{0.0f};         // movement since the last frame
    Vec2 pressPosition{0.0f};
};

enum class MoveDirection { Left, Up, Right, Down };

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Released over the object it was pressed on.
    virtual void OnPointerClick(const PointerEventData&) {}
    // Moved while pressed (sent to the object the press began on).
    virtual void OnDrag(const PointerEventData&) {}
};

}  // namespace engine
