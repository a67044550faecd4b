#include "engine/ui/ui_graphics.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
namespace {

void Visit(const Transform& t, Canvas& canvas, float alpha, bool blocks, std::vector<GraphicEntry>& out) {
    const GameObject& object = t.gameObject();
    if (!object.ActiveInHierarchy()) return;
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) rt->Sync();
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        if (g->ignoreParentGroups) {
            alpha = g->Alpha();
            blocks = g->BlocksRaycasts();
        } else {
            alpha *= g->Alpha();
            blocks = blocks && g->BlocksRaycasts();
        }
    }
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->Enabled()) out.push_back(GraphicEntry{g, &canvas, alpha, blocks, std::abs(t.LossyScale().y)});
    for (const Transform* child : t.Children()) Visit(*child, canvas, alpha, blocks, out);
}

}  // namespace

std::vector<GraphicEntry> CollectGraphics(Canvas& canvas) {
    std::vector<GraphicEntry> out;
    // Groups above the canvas still count.
    float alpha = 1.0f;
    bool blocks = true;
    if (const Transform* parent = canvas.transform().Parent()) {
        alpha = CanvasGroup::EffectiveAlpha(parent->gameObject());
        blocks = CanvasGroup::EffectiveBlocksRaycasts(parent->gameObject());
    }
    Visit(canvas.transform(), canvas, alpha, blocks, out);
    return out;
}

std::vector<GraphicEntry> CollectAllGraphics() {
    std::vector<GraphicEntry> out;
    for (Canvas* c : Canvas::SortedRootCanvases()) {
        auto part = CollectGraphics(*c);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

Graphic* RaycastTopGraphic(const std::vector<GraphicEntry>& graphics, Vec2 p) {
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (it->graphic->rectTransform().ContainsWorldPoint(p)) return it->graphic;
    }
    return nullptr;
}

}  // namespace engine
