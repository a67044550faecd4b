#pragma once
// A push button. A press of the primary pointer button raises onDown, its release onUp,
// and a release over the button onClick, in that order. A non-interactable button raises
// nothing; a press that raised onDown always gets its onUp, so held controls never stick.
// "Submit" on the focused button raises onClick.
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
