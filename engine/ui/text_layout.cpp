/*
 * Turns UTF-8 text into glyph quads in three steps: decoding to code points, breaking those into
 * lines, and placing each line's glyphs in the box. LayoutText runs all three, while text fitting
 * calls the steps itself so that it can shorten lines before they are placed. A line is a range of
 * indices into the decoded text, so breaking, measuring and placing must all be given the same
 * codes and the same pixel size.
 */
#include "engine/ui/text_layout.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/font.hpp"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A tab is as wide as four spaces, and a carriage return takes no room, so "\r\n" lays out like
// "\n".
float Advance(Font& font, char32_t c, int px) {
    if (c == '\t') return font.Glyph(' ', px).advance * 4.0f;
    if (c == '\r') return 0.0f;
    return font.Glyph(c, px).advance;
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

// Width of codes[b, e) without its trailing spaces.
float RunWidth(Font& font, std::u32string_view codes, std::size_t b, std::size_t e, int px) {
    while (e > b && IsSpace(codes[e - 1])) --e;
    float w = 0.0f;
    for (std::size_t i = b; i < e; ++i) w += Advance(font, codes[i], px);
    return w;
}

// How far a line's bitmaps reach out of its advance width before its start and past its
// end (an ellipsis's reach is in the line's width already).
std::pair<float, float> Overhang(Font& font, std::u32string_view codes, const TextLine& line,
                                 int px) {
    std::size_t last = line.end;
    while (last > line.begin && IsSpace(codes[last - 1])) --last;
    // A blank line has no bitmap of its own that could reach out.
    if (last == line.begin) return {0.0f, 0.0f};
    float lead = 0.0f, tail = 0.0f;
    // A negative left bearing starts the bitmap before the pen: a left of -2 gives a lead of 2.
    if (!IsSpace(codes[line.begin]))
        lead = std::max(0.0f, -static_cast<float>(font.Glyph(codes[line.begin], px).left));
    if (!line.ellipsis) {
        const GlyphInfo& g = font.Glyph(codes[last - 1], px);
        // With left 1, width 9 and advance 8 the bitmap ends 2 pixels past the advance.
        tail = std::max(0.0f, static_cast<float>(g.left + g.width) - g.advance);
    }
    return {lead, tail};
}

}  // namespace

// Bad input never fails: it yields replacement characters and decoding goes on where it can.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // No sequence yields more code points than it has bytes, so this is enough room.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            // The masks strip the length marker and leave the payload bits. For E2 80 A6 this
            // gives 2, and the two following bytes extend it to 0x80 and then 0x2026.
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // True when the sequence's last byte would lie past the end; one replacement then stands
        // for the whole remainder.
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(kReplacement);  // cut off at the end
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cb = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cb & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (cb & 0x3F);
        }
        if (!valid) {
            out.push_back(kReplacement);
            // Only the lead byte is skipped, so the bytes after it are decoded afresh: C3 41
            // followed by more text gives a replacement and then "A".
            ++i;
            continue;
        }
        // Four bytes can encode values above the last Unicode code point.
        out.push_back(c > 0x10FFFF ? kReplacement : c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Trailing spaces are not counted, though PlaceLines still steps over them before an ellipsis;
// trim a line before marking it to end in one.
float LineWidth(Font& font, std::u32string_view codes, const TextLine& line, int px) {
    const float w = RunWidth(font, codes, line.begin, line.end, px);
    if (!line.ellipsis) return w;
    // The ellipsis ends a line cut to fit: its bitmap counts where it reaches past its advance.
    const GlyphInfo& e = font.Glyph(kEllipsis, px);
    return w + std::max(e.advance, static_cast<float>(e.left + e.width));
}

std::vector<TextLine> BreakLines(Font& font, std::u32string_view codes, float width,
                                 const TextLayoutSettings& s) {
    const int px = s.pixelSize;
    std::vector<TextLine> lines;
    std::size_t paragraph = 0;
    // The <= gives empty text one empty line, and text ending in "\n" an empty last line.
    while (paragraph <= codes.size()) {
        std::size_t end = codes.find(U'\n', paragraph);
        if (end == std::u32string_view::npos) end = codes.size();
        std::size_t lineStart = paragraph;
        std::size_t lastSpace = std::u32string_view::npos;
        float pen = 0.0f;
        for (std::size_t i = paragraph; i < end; ++i) {
            const char32_t c = codes[i];
            const float a = Advance(font, c, px);
            // Every line keeps at least one character, however narrow the width, and a space never
            // causes a break but hangs past the edge. With characters 10 wide and a width of 35,
            // "ab cd" breaks at "c", where 30 + 10 is too much, into "ab" and "cd".
            if (s.wrap && pen + a > width && i > lineStart && c != ' ') {
                if (lastSpace != std::u32string_view::npos && lastSpace > lineStart) {
                    lines.push_back({lineStart, lastSpace});
                    // The space broken at belongs to neither line.
                    lineStart = lastSpace + 1;
                    lastSpace = std::u32string_view::npos;
                    // The part of the word already passed moves to the new line; the current
                    // character's advance is added below.
                    pen = RunWidth(font, codes, lineStart, i, px);
                } else if (s.breakWords) {
                    lines.push_back({lineStart, i});
                    lineStart = i;
                    lastSpace = std::u32string_view::npos;
                    pen = 0.0f;
                }
            }
            // Only a plain space is a place to break, not a tab.
            if (c == ' ') lastSpace = i;
            pen += a;
        }
        lines.push_back({lineStart, end});
        paragraph = end + 1;
    }
    return lines;
}

TextLayoutResult PlaceLines(Font& font, std::u32string_view codes,
                            const std::vector<TextLine>& lines, const engine::Rect& box,
                            const TextLayoutSettings& s) {
    TextLayoutResult result;
    const int px = s.pixelSize;
    result.pixelSize = px;
    const FontMetrics m = font.Metrics(px);
    const float lineHeight = m.lineHeight * s.lineSpacing;
    // At least one, so that count - 1 below cannot wrap around.
    const std::size_t count = std::max<std::size_t>(lines.size(), 1);
    // Baselines are lineHeight apart, so only the first ascender and last descender are added:
    // three lines of 20 with 15 and 5 make 60.
    const float blockHeight = static_cast<float>(count - 1) * lineHeight + m.ascender + m.descender;
    // The anchors run in rows of three: the remainder picks left, centre or right, the quotient
    // top, middle or bottom.
    const int column = static_cast<int>(s.alignment) % 3;
    const int row = static_cast<int>(s.alignment) / 3;
    // The block's upper edge, with y pointing up. For the middle row, a block of 60 in a box of
    // 100 starts at 80, leaving 20 on either side.
    float top = box.y + box.height;
    if (row == 1) top = box.y + (box.height + blockHeight) * 0.5f;
    if (row == 2) top = box.y + blockHeight;

    float widest = 0.0f;
    auto place = [&](char32_t c, std::size_t index, float& pen, float baseline) {
        const GlyphInfo& g = font.Glyph(c, px);
        // A glyph without a bitmap adds no quad but still moves the pen.
        if (g.width > 0 && g.height > 0) {
            LaidGlyph laid;
            laid.quad = engine::Rect{pen + static_cast<float>(g.left),
                                     baseline + static_cast<float>(g.top - g.height),
                                     static_cast<float>(g.width), static_cast<float>(g.height)};
            laid.uvMin = Vec2{static_cast<float>(g.x), static_cast<float>(g.y)};
            laid.uvMax =
                Vec2{static_cast<float>(g.x + g.width), static_cast<float>(g.y + g.height)};
            // Lets a caller trace a quad back to its line; an ellipsis carries its line's end
            // index.
            laid.index = index;
            result.glyphs.push_back(laid);
        }
        pen += g.advance;
    };
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const TextLine& line = lines[k];
        const float w = LineWidth(font, codes, line, px);
        widest = std::max(widest, w);
        result.lineWidths.push_back(w);
        result.elided = result.elided || line.ellipsis;
        // Aligned by what is drawn, so bitmaps that reach past the advances stay in the box,
        // and started on whole pixels, rounded towards the inside on the side kept to.
        const auto [lead, tail] = Overhang(font, codes, line, px);
        // In a box 100 wide with lead 2, width 50 and tail 1, right alignment puts the pen at 49,
        // so the bitmaps span 47 to 100.
        const float drawn = lead + w + tail;
        float pen = box.x + lead;
        if (column == 1) pen += (box.width - drawn) * 0.5f;
        if (column == 2) pen += box.width - drawn;
        pen = column == 0 ? std::ceil(pen) : column == 2 ? std::floor(pen) : std::round(pen);
        const float rawBaseline = top - m.ascender - static_cast<float>(k) * lineHeight;
        // With y up, rounding down keeps the top row under the box's upper edge, and rounding up
        // keeps the bottom row above the lower one.
        const float baseline = row == 0   ? std::floor(rawBaseline)
                               : row == 2 ? std::ceil(rawBaseline)
                                          : std::round(rawBaseline);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = codes[i];
            // Stepped by Advance, not place, so the pen moves exactly as far as was measured for
            // tabs and carriage returns.
            if (c == '\t' || c == '\r' || c == ' ') {
                pen += Advance(font, c, px);
                continue;
            }
            place(c, i, pen, baseline);
        }
        if (line.ellipsis) place(kEllipsis, line.end, pen, baseline);
    }
    // The width comes from LineWidth, without the overhang, so a bitmap can stick out of a box
    // that this size fits; nothing is clipped here.
    result.size = Vec2{widest, blockHeight};
    return result;
}

TextLayoutResult LayoutText(Font& font, std::string_view text, const engine::Rect& box,
                            const TextLayoutSettings& s) {
    const std::u32string codes = DecodeUtf8(text);
    return PlaceLines(font, codes, BreakLines(font, codes, box.width, s), box, s);
}

}  // namespace engine
