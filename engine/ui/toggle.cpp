/*
 * Flips an on/off switch on a left click or a submit and animates its look: Set changes isOn_ at
 * once, while Update walks shown_ towards it over about 0.12 s of unscaled time and Place derives
 * the track's colour and the knob's position from shown_ alone.
 */
#include "engine/ui/toggle.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    shown_ = isOn_ ? 1.0f : 0.0f;
    Place();
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData& e) {
    if (e.button == kMouseLeft && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Update() {
    Selectable::Update();
    const float target = isOn_ ? 1.0f : 0.0f;
    shown_ = MoveTowards(shown_, target, Time::unscaledDeltaTime / 0.12f);
    Place();
}

void Toggle::Place() {
    const float t = SmoothStep(0.0f, 1.0f, shown_);
    if (Image* tr = track.Get()) tr->color = LerpColor(offColor, onColor, t);
    RectTransform* k = knob.Get();
    const RectTransform* parent = k ? k->ParentRect() : nullptr;
    if (!parent) return;
    // Travel from the centre to either side, 3 short of the edge: a 56 wide track with a 24 wide
    // knob gives (56 - 24) * 0.5 - 3 = 13. A knob too wide for its track stays centred.
    const float travel = std::max(0.0f, (parent->Rect().width - k->Rect().width) * 0.5f - 3.0f);
    k->SetAnchors(Vec2{0.5f}, Vec2{0.5f});
    k->SetAnchoredPosition(Vec2{Lerp(-travel, travel, t), 0.0f});
}

}  // namespace engine
