#pragma once
// Where a user-interface element sits inside its parent's rectangle.
//
// The anchors are fractions of the parent rectangle (min = lower-left, max = upper-right);
// the offsets are distances in canvas units from those anchor points to the element's own
// lower-left and upper-right corners. anchoredPosition is the pivot's offset from the
// anchors' reference point, sizeDelta the size beyond the anchors' span.
//
// RectTransform is a component that drives the object's Transform: the layout writes the
// pivot's place in the parent into the local position (x, y; z is left alone), while the
// Transform's rotation and scale apply as usual. A canvas's own transform maps canvas
// units to screen pixels, so world corners are screen pixels on screen canvases. When
// game code moves the Transform directly, the next layout adopts the new place as the
// anchored position.
//
// Sizes are kept between queries: a change of anchors, size or parent marks the element
// and the elements below it dirty, and a dirty size is recomputed from its parent's on
// the next query. The world-to-local matrix used for hit tests is kept while the world
// matrix stays the same.
#include <array>

#include "engine/scene/component.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v);
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 v);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v);
    // Corner offsets from the anchors; setting one keeps the other corner in place.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 v);
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 v);

    // The rectangle in the element's own space (the pivot at the origin).
    engine::Rect Rect() const;
    // The four corners in world space: bottom-left first, then clockwise (top-left,
    // top-right, bottom-right).
    std::array<Vec3, 4> GetWorldCorners() const;
    // Whether a world-space point (a screen pixel on screen canvases) lies inside.
    bool ContainsWorldPoint(Vec2 point) const;

    // The parent's RectTransform, if it has one.
    RectTransform* ParentRect() const;

    // Writes the layout into the Transform, ancestors first.
    void SyncChain() const;
    // Writes the layout of this element alone (its parent must be current).
    void Sync() const;

    void Awake() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override { sizeDirty_ = true; }

private:
    engine::Rect ParentRectangle() const;
    Vec2 AnchorReference(const engine::Rect& parent) const;
    void Changed();
    // Forgets this size and every size below it that depends on it.
    void MarkSizeDirty() const;
    void MarkChildSizesDirty() const;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100.0f};
    // Mutable so layout can adopt an external move of the Transform from a const query.
    mutable Vec2 anchoredPosition_{0.0f};
    mutable bool written_ = false;
    mutable Vec2 lastWritten_{0.0f};
    mutable Vec2 lastReference_{0.0f};
    mutable const Transform* lastParent_ = nullptr;
    // Dirty implies every RectTransform below is dirty too (cleaning one cleans its parent).
    mutable bool sizeDirty_ = true;
    mutable Vec2 size_{0.0f};
    mutable Mat4 inverseOf_{0.0f};
    mutable Mat4 inverse_{0.0f};
};

}  // namespace engine
