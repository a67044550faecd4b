/*
 * Appends one canvas to a draw list: its graphics in the order they were collected, then the focus
 * ring, which therefore lies over them. Collecting also refreshes the layout, so the ring is
 * measured from current rectangles. Vertex counts taken before and after each addition give the
 * caller the range that belongs to each graphic.
 */
#include "engine/ui/ui_draw.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_graphics.hpp"

namespace engine {
namespace {

bool IsOnCanvas(const GameObject& object, const Canvas& canvas) {
    for (const Transform* t = &object.transform(); t; t = t->Parent())
        if (&t->gameObject() == &canvas.gameObject()) return true;
    return false;
}

// The ring fades with the widget's canvas groups, so a hidden or faded-out widget shows none. An
// object without a RectTransform gets no ring either.
void AddFocusRing(const GameObject& selected, UiDrawList& out) {
    const RectTransform* rt = selected.GetComponent<RectTransform>();
    if (!rt || !selected.ActiveInHierarchy()) return;
    const float alpha = CanvasGroup::EffectiveAlpha(selected);
    if (alpha <= 0.01f) return;
    const engine::Rect r = rt->Rect();
    const Image* image = selected.GetComponent<Image>();
    float radius = 4.0f;
    if (image && image->shape == ImageShape::RoundedRectangle) radius = image->cornerRadius;
    if (image && (image->shape == ImageShape::Circle || image->shape == ImageShape::Ring))
        radius = std::min(r.width, r.height) * 0.5f;
    constexpr float kGap = 4.0f, kWidth = 2.5f;
    const float grow = kGap + kWidth;
    const engine::Rect area{r.x - grow, r.y - grow, r.width + grow * 2.0f, r.height + grow * 2.0f};
    const Transform& t = selected.transform();
    UiQuad q;
    const Vec2 c[4] = {
        area.Min(), {area.x, area.y + area.height}, area.Max(), {area.x + area.width, area.y}};
    for (int i = 0; i < 4; ++i) {
        // Corners go through the widget's transform, so the ring turns and scales with it.
        q.corners[static_cast<std::size_t>(i)] = t.TransformPoint(Vec3{c[i], 0.0f});
        q.local[static_cast<std::size_t>(i)] = c[i] - r.Center();
    }
    const Vec2 half = r.Size() * 0.5f + Vec2{grow};
    // The radius grows with the outline so the gap stays even round the corners. A 100 by 40
    // rectangle with radius 8 grows by 6.5 a side: half size 56.5 by 26.5, radius 14.5.
    q.shape = Vec4{half, std::min(radius + grow, std::min(half.x, half.y)), kWidth};
    q.mode = UiDrawMode::Shape;
    q.color = UiTheme::Default().focus * Color{1.0f, 1.0f, 1.0f, alpha};
    out.Add(q);
}

}  // namespace

void BuildCanvasDrawList(Canvas& canvas, UiDrawList& out, std::vector<UiDrawnItem>* items) {
    auto note = [&](const void* id, std::size_t before) {
        const auto first = static_cast<std::uint32_t>(before);
        const auto count = static_cast<std::uint32_t>(out.Vertices().size() - before);
        // Something that added no vertices is left out, which also covers a frame without a ring.
        if (items && count > 0) items->push_back(UiDrawnItem{id, first, count});
    };
    for (const GraphicEntry& e : CollectGraphics(canvas)) {
        if (e.alpha <= 0.0f) continue;
        const std::size_t before = out.Vertices().size();
        e.graphic->Populate(out, UiDrawContext{e.alpha, e.pixelScale});
        note(e.graphic, before);
    }
    const EventSystem* es = EventSystem::Current();
    if (es && es->FocusVisible()) {
        const GameObject* selected = es->CurrentSelectedGameObject();
        // Only the address matters: it is the ring's id, stays the same between frames and cannot
        // equal that of a graphic.
        static constexpr char kFocusRing = 0;
        const std::size_t before = out.Vertices().size();
        if (selected && IsOnCanvas(*selected, canvas)) AddFocusRing(*selected, out);
        note(&kFocusRing, before);
    }
}

}  // namespace engine
