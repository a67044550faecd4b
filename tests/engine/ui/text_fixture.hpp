#pragma once
// The interface font and the box around laid-out glyphs, for the text layout tests.
#include <algorithm>
#include <stdexcept>

#include "engine/ui/font.hpp"
#include "engine/ui/text_layout.hpp"

namespace ui_test {

inline engine::Font& DefaultFont() {
    engine::Font* font = engine::Font::Default();
    if (!font) throw std::runtime_error("no interface font on this machine");
    return *font;
}

// The box around every glyph quad of a layout.
inline engine::Rect Bounds(const engine::TextLayoutResult& r) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& g : r.glyphs) {
        x0 = std::min(x0, g.quad.x);
        y0 = std::min(y0, g.quad.y);
        x1 = std::max(x1, g.quad.x + g.quad.width);
        y1 = std::max(y1, g.quad.y + g.quad.height);
    }
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace ui_test
