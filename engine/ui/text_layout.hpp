#pragma once
// Lays text out in a box: UTF-8 decoding, line breaks at "\n", greedy word wrapping
// (a word longer than the line is broken between letters), and nine-way alignment.
// Everything is in pixels at the size the text is rasterised at, y up.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextLayoutSettings {
    int pixelSize = 16;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;          // wrap at the box's width; otherwise lines run past it
    float lineSpacing = 1.0f;  // times the font's line height
};

struct LaidGlyph {
    engine::Rect quad;  // where the bitmap goes
    Vec2 uvMin, uvMax;  // atlas pixels (row 0 at the top): uvMin is the top-left texel corner
    std::size_t index;  // codepoint index in the text
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    std::vector<float> lineWidths;
    Vec2 size{0.0f};  // width of the longest line, height of all lines
};

std::u32string DecodeUtf8(std::string_view text);
TextLayoutResult LayoutText(Font& font, std::string_view text, const engine::Rect& box, const TextLayoutSettings& settings);

}  // namespace engine
