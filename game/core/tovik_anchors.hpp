#pragma once
// The interface anchor helpers of TovikLibrary: move a rectangle's anchors onto its
// corners so it keeps its place but scales with its parent, or stretch it over the
// parent. Static members of their own class so TovikLibrary can take them over by
// deriving from it (TovikLibrary::AnchorToCorner then reads as the rest of the library).
namespace engine {
class RectTransform;
}

namespace game {

class TovikAnchors {
public:
    // anchor min += offset min ÷ parent size, anchor max += offset max ÷ parent size
    // (x by the parent's width, y by its height). The offsets are left as they are, so
    // the rectangle keeps its place once CornerToAnchor clears them. Without a parent
    // rectangle of some size nothing changes (logged).
    static void AnchorToCorner(engine::RectTransform& t);
    // Both offsets (0, 0).
    static void CornerToAnchor(engine::RectTransform& t);
    // Anchors (0, 0) and (1, 1): stretched over the whole parent.
    static void AnchorToCanvas(engine::RectTransform& t);
};

}  // namespace game
