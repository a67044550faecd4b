/*
 * Collects canvas graphics from each canvas's tree, refreshed just before it is read, and finds
 * the one under the pointer in such a list.
 */
#include "engine/ui/ui_graphics.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
namespace {

void Append(Canvas& canvas, std::vector<GraphicEntry>& out) {
    canvas.Tree().Refresh(canvas);
    canvas.Tree().AppendGraphics(canvas, out);
}

}  // namespace

std::vector<GraphicEntry> CollectGraphics(Canvas& canvas) {
    std::vector<GraphicEntry> out;
    Append(canvas, out);
    return out;
}

std::vector<GraphicEntry> CollectAllGraphics() {
    std::vector<GraphicEntry> out;
    for (Canvas* c : Canvas::SortedRootCanvases()) Append(*c, out);
    return out;
}

Graphic* RaycastTopGraphic(const std::vector<GraphicEntry>& graphics, Vec2 p) {
    // The list runs back to front, so the first hit from the end is the topmost. A graphic that
    // lets pointers through does not end the search.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (it->graphic->rectTransform().ContainsWorldPoint(p)) return it->graphic;
    }
    return nullptr;
}

}  // namespace engine
