/*
 * Tracks the state of pointable widgets and shows it as a tint on a graphic. Pointer events set
 * the hover flag and the list of pressing pointers; StateTint ranks these with interactability and
 * focus, and Update fades the graphic towards the result. A static list, joined in OnEnable and
 * left in OnDisable, holds the widgets FindSelectable chooses from.
 */
#include "engine/ui/selectable.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
namespace {

// Corners 0 and 2 are opposite, so their midpoint is the centre even for a rotated element or an
// off-centre pivot.
Vec2 Center(const RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    return Vec2{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

Vec2 DirectionVector(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left:
            return {-1.0f, 0.0f};
        case MoveDirection::Right:
            return {1.0f, 0.0f};
        case MoveDirection::Up:
            return {0.0f, 1.0f};
        case MoveDirection::Down:
            return {0.0f, -1.0f};
    }
    return {0.0f, 0.0f};
}

}  // namespace

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() &&
           CanvasGroup::EffectiveInteractable(gameObject());
}

RectTransform* Selectable::Rect() const {
    return GetComponent<RectTransform>();
}

Selectable* Selectable::FindSelectable(MoveDirection direction, const Transform* within) const {
    const RectTransform* own = Rect();
    if (!own) return nullptr;
    const Vec2 from = Center(*own);
    const Vec2 dir = DirectionVector(direction);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : enabled_) {
        if (s == this || !s->IsInteractable()) continue;
        if (within && !s->transform().IsChildOf(*within)) continue;
        const RectTransform* rt = s->Rect();
        if (!rt) continue;
        const Vec2 to = Center(*rt) - from;
        const float along = glm::dot(dir, to);
        // Drops widgets beside or behind this one, and one with the same centre, whose zero
        // distance would be a divisor below.
        if (along <= 0.0f) continue;
        // Near and straight ahead wins: along / distance² favours both.
        const float score = along / glm::dot(to, to);
        // A widget 150 straight ahead scores 150 / 22500 = 0.0067 and beats one at (100, 100) with
        // 100 / 20000 = 0.005. On equal scores the earlier in the list stays.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

void Selectable::OnPointerDown(const PointerEventData& e) {
    if (e.button != kMouseLeft || !IsInteractable()) return;
    if (std::find(pressers_.begin(), pressers_.end(), e.pointerId) == pressers_.end())
        pressers_.push_back(e.pointerId);
}

void Selectable::OnPointerUp(const PointerEventData& e) {
    // Interactability is not asked here, so a widget switched off while held still lets go of its
    // pointer.
    if (e.button != kMouseLeft) return;
    std::erase(pressers_, e.pointerId);
}

// The first match wins: a pressed widget under the pointer shows pressed, and the selected tint
// appears only when it is neither pressed nor hovered.
Color Selectable::StateTint() const {
    if (!IsInteractable()) return colors.disabled;
    if (IsPressed()) return colors.pressed;
    if (hovered_) return colors.highlighted;
    const EventSystem* es = EventSystem::Current();
    if (es && es->FocusVisible() && es->CurrentSelectedGameObject() == &gameObject())
        return colors.selected;
    return colors.normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    if (Graphic* g = targetGraphic.Get()) g->stateTint = StateTint();
}

void Selectable::OnEnable() {
    if (std::find(enabled_.begin(), enabled_.end(), this) == enabled_.end())
        enabled_.push_back(this);
}

void Selectable::OnDisable() {
    std::erase(enabled_, this);
    // Forgets the pointers, so a widget enabled again does not come back looking hovered or held.
    hovered_ = false;
    pressers_.clear();
    if (Graphic* g = targetGraphic.Get()) g->stateTint = StateTint();
}

void Selectable::Update() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    const Color target = StateTint();
    const float step =
        colors.fadeDuration > 0.0f ? Time::unscaledDeltaTime / colors.fadeDuration : 1.0f;
    // Covers a share of the remaining gap: a 0.02 s frame with a 0.1 s fade takes 0.3 of it,
    // leaving about 17% after five frames. The cap at 1 stops a long frame from overshooting.
    g->stateTint = LerpColor(g->stateTint, target, std::min(1.0f, step * 1.5f));
    // Shares of a gap only approach the target, so the last 0.002 per channel is closed in one go.
    if (glm::all(glm::lessThan(glm::abs(g->stateTint - target), Vec4{0.002f})))
        g->stateTint = target;
}

}  // namespace engine
