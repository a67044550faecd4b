/*
 * Ties a number within two limits to the anchors of a fill and a handle, and turns pointer
 * positions and left or right moves back into that number. Set clamps the value, stores it,
 * updates the visuals and notifies listeners only on a change. The limit setters pass the current
 * value through it again.
 */
#include "engine/ui/slider.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

float Slider::Clamped(float v) const {
    // NaN or infinity would spoil the anchors; returning the old value makes Set see no change.
    if (!std::isfinite(v)) {
        Log::Warning("slider '", gameObject().name, "' given ", v, "; keeping ", value_);
        return value_;
    }
    // Sorting the limits lets a slider run backwards, with minValue_ above maxValue_.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::nearbyint(v);  // halves to the even number
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    if (v == value_) {
        // The limits may have moved under an equal value: 5 in 0 to 10 sits at 0.5, but at 0.25
        // once the maximum is 20.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    // Lowering the maximum to 5 under a value of 8 pulls it to 5 and tells listeners.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    return InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(LerpUnclamped(minValue_, maxValue_, Clamp01(t)));
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) fill->SetAnchors(Vec2{0.0f, 0.0f}, Vec2{t, 1.0f});
    // Both anchors sit at t, so the handle moves with the value while its width comes from its
    // size delta alone.
    if (RectTransform* handle = handleRect.Get()) handle->SetAnchors(Vec2{t, 0.0f}, Vec2{t, 1.0f});
}

void Slider::SetFromPointer(Vec2 screen) {
    // The area the handle travels in, else the fill's, else the slider itself.
    const RectTransform* area = nullptr;
    if (handleRect) area = handleRect->ParentRect();
    if (!area && fillRect) area = fillRect->ParentRect();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    area->SyncChain();
    const engine::Rect r = area->Rect();
    if (r.width <= 0.0f) return;
    const Vec3 local =
        area->transform().InverseTransformPoint(Vec3{screen, area->transform().Position().z});
    // With the area from -100 and 200 wide, a local x of 50 gives 0.75; points past the ends are
    // clamped.
    SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    // The base records the pointer first, which is what lets OnDrag pass its IsPressed test.
    Selectable::OnPointerDown(e);
    if (e.button == kMouseLeft && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsPressed() && IsInteractable()) SetFromPointer(e.position);
}

bool Slider::OnMove(MoveDirection d) {
    if (d != MoveDirection::Left && d != MoveDirection::Right) return false;
    // Reports the move as used even when disabled, so focus stays.
    if (!IsInteractable()) return true;
    // A tenth of the range: 0 to 50 moves by 5.
    const float step = wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f;
    SetValue(value_ + (d == MoveDirection::Right ? step : -step));
    return true;
}

}  // namespace engine
