/*
 * Keeps flat lists of a canvas's active hierarchy, so a frame can lay out and collect graphics
 * without walking the tree. Refresh has to run first: it rebuilds the lists when the root or its
 * shape version differs, and syncs the layout when the change version does. AppendGraphics then
 * folds the group values in one forward pass and writes an entry per graphic. The lists hold raw
 * pointers, so they are good only while the shape version still matches.
 */
#include "engine/ui/canvas_tree.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_graphics.hpp"

namespace engine {

void CanvasTree::Rebuild(const Transform& t, int group) {
    const GameObject& object = t.gameObject();
    if (!object.ActiveInHierarchy()) return;
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) rects_.push_back(rt);
    // Several groups on one object nest in component order: the second has the first as its
    // parent, and the object's graphics and children take the last.
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        groups_.push_back(Group{g, group});
        group = static_cast<int>(groups_.size()) - 1;
    }
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->Enabled()) graphics_.push_back(Item{g, group});
    for (const Transform* child : t.Children()) Rebuild(*child, group);
}

void CanvasTree::Refresh(Canvas& canvas) {
    const Transform& root = canvas.transform().Root();
    if (&root != root_ || root.ShapeVersion() != shape_) {
        rects_.clear();
        groups_.clear();
        graphics_.clear();
        Rebuild(canvas.transform(), -1);
        root_ = &root;
        shape_ = root.ShapeVersion();
        // A nonzero change version differs from this, so the fresh lists get their layout pass
        // below.
        change_ = 0;
    }
    // The canvas follows the screen, which does not change the tree's versions.
    canvas.rectTransform().Sync();
    if (root.ChangeVersion() == change_) return;
    for (const RectTransform* rt : rects_) rt->Sync();
    // Read after the pass: writing the layout moves transforms.
    change_ = root.ChangeVersion();
}

void CanvasTree::AppendGraphics(Canvas& canvas, std::vector<GraphicEntry>& out) const {
    // Groups above the canvas still count.
    float above = 1.0f;
    bool blocksAbove = true;
    if (const Transform* parent = canvas.transform().Parent()) {
        above = CanvasGroup::EffectiveAlpha(parent->gameObject());
        blocksAbove = CanvasGroup::EffectiveBlocksRaycasts(parent->gameObject());
    }
    alpha_.resize(groups_.size());
    blocks_.resize(groups_.size());
    // Rebuild pushes outer groups first, so a parent's index is lower than its child's and its
    // values are ready here. With 1 above the canvas and nested groups of 0.5 and 0.4, the inner
    // one gets 0.2.
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const CanvasGroup& g = *groups_[i].group;
        const int p = groups_[i].parent;
        const float outerAlpha = p < 0 ? above : alpha_[static_cast<std::size_t>(p)];
        const bool outerBlocks = p < 0 ? blocksAbove : blocks_[static_cast<std::size_t>(p)] != 0;
        alpha_[i] = g.ignoreParentGroups ? g.Alpha() : outerAlpha * g.Alpha();
        blocks_[i] = (g.ignoreParentGroups || outerBlocks) && g.BlocksRaycasts();
    }
    out.reserve(out.size() + graphics_.size());
    for (const Item& item : graphics_) {
        const auto i = static_cast<std::size_t>(item.group);
        const float alpha = item.group < 0 ? above : alpha_[i];
        const bool blocks = item.group < 0 ? blocksAbove : blocks_[i] != 0;
        // The sign is dropped so a vertically mirrored graphic does not report a negative scale.
        const float pixelScale = std::abs(item.graphic->transform().LossyScale().y);
        out.push_back(GraphicEntry{item.graphic, &canvas, alpha, blocks, pixelScale});
    }
}

}  // namespace engine
