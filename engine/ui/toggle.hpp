#pragma once
// An on/off switch: a click or "Submit" flips it; onValueChanged is raised only when it
// changes. Its look is a track whose colour follows the state and a knob that slides
// to the right when on.
#include "engine/core/event.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Image;

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Ref<Image> track;
    Ref<RectTransform> knob;
    Color onColor{0.25f, 0.72f, 0.98f, 1.0f};
    Color offColor{0.28f, 0.31f, 0.38f, 1.0f};

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(const PointerEventData& e) override;
    void OnSubmit() override;
    void Awake() override;
    void Update() override;

private:
    void Set(bool on, bool notify);
    void Place();

    bool isOn_ = false;
    float shown_ = 0.0f;  // 0 off .. 1 on, eased towards isOn_
};

}  // namespace engine
