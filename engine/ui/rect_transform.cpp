/*
 * Turns anchors, pivot and size into a local position for the Transform and a rectangle around the
 * pivot. Sizes are pulled: setters mark them dirty down the tree, and Rect recomputes them from
 * the parent when asked. Positions are pushed: Sync first adopts a move made directly on the
 * Transform, then writes the place the layout wants. Setters therefore sync the chain, change
 * their fields, mark sizes if these depend on them, and sync again through Changed. Root canvases
 * take their size and place from Canvas instead.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {
namespace {

// Null for a nested canvas too, so its object is laid out from its anchors like any other element.
Canvas* RootCanvasOn(const GameObject& object) {
    Canvas* c = object.GetComponent<Canvas>();
    return c && c->IsRootCanvas() ? c : nullptr;
}

}  // namespace

void RectTransform::Changed() {
    Sync();
    // The elements below are placed from this one on the canvas's next layout pass.
    transform().NoteChange();
}

void RectTransform::MarkSizeDirty() const {
    // Relies on everything below a dirty element being dirty already, so several setters in a row,
    // with no size query between, walk the subtree once.
    if (sizeDirty_) return;
    sizeDirty_ = true;
    MarkChildSizesDirty();
}

void RectTransform::MarkChildSizesDirty() const {
    // The walk ends at a child without a RectTransform: elements under it find no ParentRect and
    // measure from the screen on every query.
    for (const Transform* child : transform().Children())
        if (const RectTransform* rt = child->gameObject().GetComponent<RectTransform>())
            rt->MarkSizeDirty();
}

// A new rectangle above the children, or one gone, changes what they measure from.
void RectTransform::Awake() {
    MarkChildSizesDirty();
}
void RectTransform::OnDestroy() {
    MarkChildSizesDirty();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    SyncChain();
    anchorMin_ = v;
    MarkSizeDirty();
    Changed();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    SyncChain();
    anchorMax_ = v;
    MarkSizeDirty();
    Changed();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SyncChain();
    anchorMin_ = min;
    anchorMax_ = max;
    MarkSizeDirty();
    Changed();
}

// The pivot moves the rectangle's corner, which Rect works out on each query, but not the size, so
// no size is marked dirty.
void RectTransform::SetPivot(Vec2 v) {
    SyncChain();
    pivot_ = v;
    Changed();
}

Vec2 RectTransform::AnchoredPosition() const {
    SyncChain();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Without this, Changed would find a pending outside move of the Transform, adopt it and
    // overwrite v.
    SyncChain();
    anchoredPosition_ = v;
    Changed();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    SyncChain();
    sizeDelta_ = v;
    MarkSizeDirty();
    Changed();
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta_ * pivot_;
}
Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + sizeDelta_ * (Vec2{1.0f} - pivot_);
}

// Shrinks the size by the change and moves the pivot by its share, so the upper-right corner
// stays. With position 20, size 100 and pivot 0.5 the offsets are -30 and 70; setting -10 gives
// size 80 and position 30, still ending at 70. OffsetMin has already synced the chain.
void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 change = v - OffsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += change * (Vec2{1.0f} - pivot_);
    MarkSizeDirty();
    Changed();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 change = v - OffsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
    MarkSizeDirty();
    Changed();
}

engine::Rect RectTransform::ParentRectangle() const {
    if (const RectTransform* parent = ParentRect()) return parent->Rect();
    return engine::Rect{0.0f, 0.0f, static_cast<float>(Screen::Width()),
                        static_cast<float>(Screen::Height())};
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = transform().Parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::AnchorReference(const engine::Rect& parent) const {
    // The point at the pivot's fraction of the anchors' span: anchors 0 and 1, pivot 0.25 and a
    // parent 200 wide starting at -100 give -100 + 0.25 * 200 = -50.
    const Vec2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.Min() + a * parent.Size();
}

engine::Rect RectTransform::Rect() const {
    const RectTransform* parent = nullptr;
    Vec2 live{0.0f};
    if (const Canvas* canvas = RootCanvasOn(gameObject()))
        live = canvas->Size();
    else if (parent = ParentRect(); !parent)
        live = (anchorMax_ - anchorMin_) * ParentRectangle().Size() + sizeDelta_;
    if (!parent) {
        // Measured from the screen (or the canvas's scaling), which can change without
        // telling the tree: measured on every query, and the elements below are told.
        if (live != size_ || sizeDirty_) {
            size_ = live;
            sizeDirty_ = false;
            MarkChildSizesDirty();
        }
    } else if (sizeDirty_) {
        // Asking the parent brings its size up to date first. Anchors 0 and 1 with a size delta of
        // -20 in a parent 800 wide give 780.
        size_ = (anchorMax_ - anchorMin_) * parent->Rect().Size() + sizeDelta_;
        sizeDirty_ = false;
    }
    return engine::Rect{-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

void RectTransform::Sync() const {
    if (Canvas* canvas = RootCanvasOn(gameObject())) {
        canvas->PlaceOnScreen();
        return;
    }
    Transform& t = transform();
    const engine::Rect parent = ParentRectangle();
    const Vec2 reference = AnchorReference(parent);
    const Vec3 local = t.LocalPosition();
    const Vec2 place{local.x, local.y};
    // Someone moved the Transform since the last layout: keep the move. A new parent
    // keeps the anchored position instead.
    if (written_ && t.Parent() == lastParent_ && place != lastWritten_)
        anchoredPosition_ = place - lastReference_;
    const Vec2 wanted = reference + anchoredPosition_;
    if (wanted != place) t.SetLocalPosition(Vec3{wanted, local.z});
    written_ = true;
    // The next Sync recognises an outside move by these: 30 written with reference 10, then found
    // at 45, makes the anchored position 35.
    lastWritten_ = wanted;
    lastReference_ = reference;
    lastParent_ = t.Parent();
}

void RectTransform::SyncChain() const {
    // Ancestors go first, since Sync places an element from a parent it takes as current.
    if (const RectTransform* parent = ParentRect()) parent->SyncChain();
    Sync();
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    SyncChain();
    const engine::Rect r = Rect();
    const Transform& t = transform();
    return {t.TransformPoint(Vec3{r.x, r.y, 0.0f}),
            t.TransformPoint(Vec3{r.x, r.y + r.height, 0.0f}),
            t.TransformPoint(Vec3{r.x + r.width, r.y + r.height, 0.0f}),
            t.TransformPoint(Vec3{r.x + r.width, r.y, 0.0f})};
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    SyncChain();
    const Mat4& world = transform().LocalToWorldMatrix();
    // inverseOf_ starts as all zeros, which no world matrix equals, so the first test computes the
    // inverse.
    if (world != inverseOf_) {
        inverseOf_ = world;
        inverse_ = glm::inverse(world);
    }
    // The 2D point borrows the depth of the element's origin, which puts it in the plane of an
    // element that is not tilted.
    const Vec4 local = inverse_ * Vec4{point, world[3].z, 1.0f};
    return Rect().Contains(Vec2{local.x, local.y});
}

}  // namespace engine
