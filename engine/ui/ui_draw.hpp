#pragma once
// Turns canvases into draw lists: every graphic in drawing order with its groups' alpha,
// and the focus ring around the selected widget when keys or a pad moved the focus.
#include <cstdint>
#include <vector>

#include "engine/ui/draw_list.hpp"

namespace engine {

class Canvas;

// The vertices one graphic (or the focus ring) added to a draw list.
struct UiDrawnItem {
    const void* id;  // the graphic; the same from frame to frame
    std::uint32_t first;
    std::uint32_t count;
};

// Adds the canvas to `out` and, given `items`, what each graphic added (those that drew).
void BuildCanvasDrawList(Canvas& canvas, UiDrawList& out,
                         std::vector<UiDrawnItem>* items = nullptr);

}  // namespace engine
