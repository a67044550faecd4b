#pragma once
// Turns canvases into draw lists: every graphic in drawing order with its groups' alpha,
// and the focus ring around the selected widget when keys or a pad moved the focus.
#include "engine/ui/draw_list.hpp"

namespace engine {

class Canvas;

void BuildCanvasDrawList(Canvas& canvas, UiDrawList& out);

}  // namespace engine
