#pragma once
// A push button. The first pointer (the mouse or a finger) to press it with the primary
// button raises onDown; the last of them to let go raises onUp; a release over the button
// raises onClick after that. So a button held by two fingers stays held until both have
// lifted, and duplicate presses or releases of one pointer change nothing. A
// non-interactable button raises nothing; a press that raised onDown always gets its onUp,
// so held controls never stick. "Submit" on the focused button raises onClick.
#include "engine/core/event.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;
    Event<> onDown;
    Event<> onUp;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnSubmit() override;
    void OnDisable() override;

private:
    bool downRaised_ = false;
};

}  // namespace engine
