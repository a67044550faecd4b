/*
 * Gives graphics their rectangle, adding a RectTransform when the object lacks one, and turns
 * rectangles into transformed quads.
 */
#include "engine/ui/graphic.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    if (RectTransform* rt = GetComponent<RectTransform>()) return *rt;
    return gameObject().AddComponent<RectTransform>();
}

void Graphic::Awake() { rectTransform(); }

// Corners run bottom-left, top-left, top-right, bottom-right; UVs and local coordinates must
// follow this order.
UiQuad Graphic::QuadOver(const Transform& t, const engine::Rect& r) {
    UiQuad q;
    q.corners = {t.TransformPoint(Vec3{r.x, r.y, 0.0f}), t.TransformPoint(Vec3{r.x, r.y + r.height, 0.0f}),
                 t.TransformPoint(Vec3{r.x + r.width, r.y + r.height, 0.0f}), t.TransformPoint(Vec3{r.x + r.width, r.y, 0.0f})};
    return q;
}

}  // namespace engine
