#pragma once
// Lays text out in a box: UTF-8 decoding, line breaks at "\n", greedy word wrapping
// (a word longer than the line is broken between letters unless told to stay whole), and
// nine-way alignment. Everything is in pixels at the size the text is rasterised at, y up.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class Font;

// clang-format off
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

struct TextLayoutSettings {
    int pixelSize = 16;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;          // wrap at the box's width; otherwise lines run past it
    bool breakWords = true;    // when wrapping, cut a word longer than the line between letters
    float lineSpacing = 1.0f;  // times the font's line height
};

// One line of a text: a range of its codepoints, the break itself left out.
struct TextLine {
    std::size_t begin = 0, end = 0;
    bool ellipsis = false;  // "…" follows: the line was cut short
};

struct LaidGlyph {
    engine::Rect quad;  // where the bitmap goes
    Vec2 uvMin, uvMax;  // atlas pixels (row 0 at the top): uvMin is the top-left texel corner
    std::size_t index;  // codepoint index in the text (an ellipsis has its line's end)
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    std::vector<float> lineWidths;
    Vec2 size{0.0f};      // width of the longest line, height of all lines
    int pixelSize = 0;    // the size it is rasterised at
    bool elided = false;  // some line was cut short with "…"
};

inline constexpr char32_t kEllipsis = U'\u2026';

std::u32string DecodeUtf8(std::string_view text);
TextLayoutResult LayoutText(Font& font, std::string_view text, const engine::Rect& box,
                            const TextLayoutSettings& settings);

// The steps of LayoutText, for layouts that choose their own lines (fitting).
std::vector<TextLine> BreakLines(Font& font, std::u32string_view codes, float width,
                                 const TextLayoutSettings& settings);
// Trailing spaces left out, the ellipsis counted.
float LineWidth(Font& font, std::u32string_view codes, const TextLine& line, int pixelSize);
TextLayoutResult PlaceLines(Font& font, std::u32string_view codes,
                            const std::vector<TextLine>& lines, const engine::Rect& box,
                            const TextLayoutSettings& settings);

}  // namespace engine
