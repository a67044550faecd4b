#pragma once
// A horizontal slider between minValue and maxValue (whole numbers optional). The pointer
// sets the value where it presses and drags; left and right step it by one (whole
// numbers) or a tenth of the range. onValueChanged is raised only when the value differs.
#include "engine/core/event.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Slider : public Selectable {
public:
    Event<float> onValueChanged;
    // Stretched from the left edge to the value; the handle sits at the value. Both are
    // placed in their parent (the fill area and the handle area).
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float MinValue() const { return minValue_; }
    void SetMinValue(float v);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a fraction of the range, 0 at minValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    bool OnMove(MoveDirection d) override;
    void Awake() override;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace engine
