#pragma once
// Base of the widgets a player can point at, focus and press: interactable flag, state
// tints of the target graphic, and keyboard / game-pad navigation to the nearest
// selectable in a direction.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {

class Graphic;
class RectTransform;
class Transform;

struct ColorBlock {
    Color normal{1.0f};
    Color highlighted{1.12f, 1.12f, 1.12f, 1.0f};
    Color pressed{0.82f, 0.82f, 0.82f, 1.0f};
    Color selected{1.12f, 1.12f, 1.12f, 1.0f};
    Color disabled{0.6f, 0.6f, 0.6f, 0.55f};
    float fadeDuration = 0.1f;  // seconds of real time
};

class Selectable : public Component, public PointerHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Its own flag and every canvas group above it allow interaction, and it is active.
    bool IsInteractable() const;
    bool IsHovered() const { return hovered_; }
    // Held by at least one pointer (the mouse or a finger) that pressed it.
    bool IsPressed() const { return !pressers_.empty(); }

    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // the graphic tinted by the state; its own by default

    // The best selectable in `direction`, or null; with `within`, only one below it.
    Selectable* FindSelectable(MoveDirection direction, const Transform* within = nullptr) const;
    static const std::vector<Selectable*>& AllSelectables() { return enabled_; }

    // Keyboard and pad. OnMove returns true when the widget used the move itself (a
    // slider's left and right) so focus stays.
    virtual bool OnMove(MoveDirection) { return false; }
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void OnPointerEnter(const PointerEventData&) override { hovered_ = true; }
    void OnPointerExit(const PointerEventData&) override { hovered_ = false; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    Color StateTint() const;
    RectTransform* Rect() const;

private:
    bool interactable_ = true;
    bool hovered_ = false;
    // The pointers holding it, each once: a second press of the same pointer adds
    // nothing and a release of one that never pressed removes nothing.
    std::vector<int> pressers_;
    static inline std::vector<Selectable*> enabled_;
};

}  // namespace engine
