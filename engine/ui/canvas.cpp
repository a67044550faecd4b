/*
 * Sizes and places a canvas so that its contents, laid out in canvas units, fit the screen.
 * ScaleFactor, the screen fit times the capped interface scale, gives pixels per unit and feeds
 * both Size and PlaceOnScreen. A screen resize or a new interface scale leads to Relayout, which
 * syncs the rects below a root canvas.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

Vec2 Canvas::ScreenSize() {
    // At least one pixel each way, so the divisions and logarithms below do not meet a zero.
    return Vec2{static_cast<float>(std::max(1, Screen::Width())),
                static_cast<float>(std::max(1, Screen::Height()))};
}

float Canvas::ScreenScaleFactor() const {
    const Vec2 screen = ScreenSize();
    const Vec2 reference = glm::max(referenceResolution, Vec2{1.0f});
    const float byWidth = screen.x / reference.x;
    const float byHeight = screen.y / reference.y;
    if (scaleMode == ScaleMode::Expand) return std::min(byWidth, byHeight);
    // Blend in log space so 0.5 sits halfway between the two in ratio, not in pixels.
    const float t = Clamp01(matchWidthOrHeight);
    // With reference 800x600 on a 1600x600 screen the ratios are 2 and 1: a blend of 0.5 gives
    // about 1.41, while Expand gives 1.
    return std::exp2(std::log2(byWidth) * (1.0f - t) + std::log2(byHeight) * t);
}

float Canvas::AppliedInterfaceScale() const {
    if (fitSize.x <= 0.0f || fitSize.y <= 0.0f) return interfaceScale_;
    const Vec2 room = ScreenSize() / (fitSize * ScreenScaleFactor());
    // Caps the interface scale so fitSize still fits: a room of 2 turns a scale of 3 into 2. The
    // cap never drops below 1, and a scale already under it is kept.
    return std::min(interfaceScale_, std::max(1.0f, std::min(room.x, room.y)));
}

float Canvas::ScaleFactor() const {
    return ScreenScaleFactor() * AppliedInterfaceScale();
}

void Canvas::SetInterfaceScale(float scale) {
    // Written as a negated test so that NaN is rejected along with zero and negative scales.
    if (!(scale > 0.0f) || scale == interfaceScale_) return;
    interfaceScale_ = scale;
    Relayout();
}

Vec2 Canvas::Size() const {
    return ScreenSize() / ScaleFactor();
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

RectTransform& Canvas::rectTransform() const {
    if (RectTransform* rt = GetComponent<RectTransform>()) return *rt;
    return gameObject().AddComponent<RectTransform>();
}

std::vector<Canvas*> Canvas::SortedRootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : enabled_)
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
    // Stable, so canvases with equal sortingOrder stay in the order they were enabled.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void Canvas::PlaceOnScreen() const {
    const RectTransform& rt = rectTransform();
    const float scale = ScaleFactor();
    const Vec2 pivot = rt.Pivot() * ScreenSize();
    Transform& t = transform();
    const Vec3 position{pivot, 0.0f};
    // Setters run only on a real difference, since each one dirties the subtree and raises the
    // tree's change version.
    if (t.LocalPosition() != position) t.SetLocalPosition(position);
    if (t.LocalScale() != Vec3{scale, scale, 1.0f}) t.SetLocalScale(Vec3{scale, scale, 1.0f});
    if (t.LocalRotation() != kIdentity) t.SetLocalRotation(kIdentity);
}

void Canvas::Awake() {
    rectTransform();
}

void Canvas::Relayout() const {
    if (!IsRootCanvas()) return;
    for (const RectTransform* rt : gameObject().GetComponentsInChildren<RectTransform>(true))
        rt->Sync();
}

void Canvas::OnEnable() {
    if (std::find(enabled_.begin(), enabled_.end(), this) == enabled_.end())
        enabled_.push_back(this);
    resizeToken_ = Screen::onResize.Subscribe([this](int, int) { Relayout(); });
}

void Canvas::OnDisable() {
    std::erase(enabled_, this);
    Screen::onResize.Unsubscribe(resizeToken_);
}

}  // namespace engine
