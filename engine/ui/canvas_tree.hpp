#pragma once
// What a root canvas derives from the hierarchy below it, kept between frames: its rect
// transforms parents first, its graphics in drawing order and the canvas groups above
// each. The lists are rebuilt only when the tree's shape version changes (objects,
// components, activation, child order); the layout pass runs only when its change
// version does (anything in the tree moved or resized). Group alpha and blocking are
// read afresh on every collection, since fades change them every frame.
#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;
struct GraphicEntry;

class CanvasTree {
public:
    // Brings the lists and the layout up to date for `canvas`, the canvas owning this tree.
    void Refresh(Canvas& canvas);
    // Adds the graphics (as of the last Refresh) with their groups' current values.
    void AppendGraphics(Canvas& canvas, std::vector<GraphicEntry>& out) const;
    // The change version the tree was last brought up to date at.
    std::uint64_t Version() const { return change_; }

private:
    struct Group {
        const CanvasGroup* group;
        int parent;  // index of the enclosing group; -1 for the groups above the canvas
    };
    struct Item {
        Graphic* graphic;
        int group;  // the innermost enclosing group; -1 for none below the canvas
    };

    void Rebuild(const Transform& t, int group);

    std::vector<const RectTransform*> rects_;
    std::vector<Group> groups_;
    std::vector<Item> graphics_;
    const Transform* root_ = nullptr;
    std::uint64_t shape_ = 0;
    std::uint64_t change_ = 0;
    mutable std::vector<float> alpha_;
    mutable std::vector<char> blocks_;
};

}  // namespace engine
