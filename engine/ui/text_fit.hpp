#pragma once
// Fits text that can grow (amounts, names) into its box, in three steps:
//   1. the largest pixel size from the asked size down to the minimum at which every line
//      (broken only at "\n") fits;
//   2. failing that, and when wrapping is allowed, the largest such size at which the
//      text wrapped at the box's width fits, no word broken between letters;
//   3. failing that, the text at the minimum size (wrapped when allowed) with the lines
//      that do not fit dropped and the ones that run too long cut short with "…".
// A text fits when its lines are no wider and no higher than the box and every glyph's
// bitmap lies inside it. Only a box lower than one line at the minimum size is left.
// Sizes are searched by halving, each probe laid out with the real font's metrics.
#include <string_view>

#include "engine/ui/text_layout.hpp"

namespace engine {

// `settings.pixelSize` is the size asked for; `minPixelSize` the smallest allowed.
TextLayoutResult FitText(Font& font, std::string_view text, const engine::Rect& box,
                         const TextLayoutSettings& settings, int minPixelSize);

}  // namespace engine
