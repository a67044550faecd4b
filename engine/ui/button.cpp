/*
 * Turns the pressed state kept by Selectable into paired onDown and onUp events, with downRaised_
 * remembering a press still owed its onUp.
 */
#include "engine/ui/button.hpp"

namespace engine {

void Button::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (downRaised_ || !IsPressed()) return;
    downRaised_ = true;
    onDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData& e) {
    Selectable::OnPointerUp(e);
    if (!downRaised_ || IsPressed()) return;
    downRaised_ = false;
    onUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData& e) {
    if (e.button != kMouseLeft || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnSubmit() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() {
    Selectable::OnDisable();
    if (downRaised_) {
        // Cleared before the event, so a callback that disables the button again cannot raise onUp
        // twice.
        downRaised_ = false;
        onUp.Invoke();
    }
}

}  // namespace engine
