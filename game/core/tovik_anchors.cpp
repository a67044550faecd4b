/*
 * Moves a rectangle's offsets into its anchors; AnchorToCorner has to run before CornerToAnchor,
 * because clearing the offsets first would lose the place they hold.
 */
#include "game/core/tovik_anchors.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

void TovikAnchors::AnchorToCorner(engine::RectTransform& t) {
    const engine::RectTransform* parent = t.ParentRect();
    const engine::Vec2 size = parent ? parent->Rect().Size() : engine::Vec2{0.0f};
    // A missing parent counts as size zero, so this one test guards both divisions below. With a
    // parent 400 wide, an anchor of 0.25 and an offset of 100 become 0.5.
    if (size.x == 0.0f || size.y == 0.0f) {
        engine::Log::Warning("AnchorToCorner: '", t.gameObject().name,
                             "' has no parent rectangle with a size; anchors kept");
        return;
    }
    const engine::Vec2 offsetMin = t.OffsetMin();
    const engine::Vec2 offsetMax = t.OffsetMax();
    t.SetAnchors(t.AnchorMin() + offsetMin / size, t.AnchorMax() + offsetMax / size);
}

void TovikAnchors::CornerToAnchor(engine::RectTransform& t) {
    t.SetOffsetMin(engine::Vec2{0.0f});
    t.SetOffsetMax(engine::Vec2{0.0f});
}

void TovikAnchors::AnchorToCanvas(engine::RectTransform& t) {
    t.SetAnchors(engine::Vec2{0.0f}, engine::Vec2{1.0f});
}

}  // namespace game
