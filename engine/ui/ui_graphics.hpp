#pragma once
// The graphics of the screen canvases in drawing order (back to front), with the
// combined alpha and pointer blocking of their canvas groups. Collecting also brings
// every RectTransform's layout up to date, parents first (from what each canvas keeps
// of its tree, see CanvasTree).
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Canvas;
class Graphic;

struct GraphicEntry {
    Graphic* graphic;
    Canvas* canvas;
    float alpha;
    bool blocksRaycasts;
    float pixelScale;  // screen pixels per unit of the graphic's own space
};

std::vector<GraphicEntry> CollectGraphics(Canvas& canvas);
// All root canvases, in drawing order.
std::vector<GraphicEntry> CollectAllGraphics();

// The topmost graphic at a screen point that catches pointers; null when none does.
Graphic* RaycastTopGraphic(const std::vector<GraphicEntry>& graphics, Vec2 screenPoint);

}  // namespace engine
