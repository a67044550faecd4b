#include "engine/ui/text_layout.hpp"

#include <cmath>

#include "engine/ui/font.hpp"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Line {
    std::size_t begin, end;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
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
            ++i;
            continue;
        }
        out.push_back(c > 0x10FFFF ? kReplacement : c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

TextLayoutResult LayoutText(Font& font, std::string_view text, const engine::Rect& box, const TextLayoutSettings& s) {
    TextLayoutResult result;
    const std::u32string codes = DecodeUtf8(text);
    const int px = s.pixelSize;
    auto advance = [&](char32_t c) {
        if (c == '\t') return font.Glyph(' ', px).advance * 4.0f;
        if (c == '\r') return 0.0f;
        return font.Glyph(c, px).advance;
    };
    auto width = [&](std::size_t b, std::size_t e) {
        while (e > b && (codes[e - 1] == ' ' || codes[e - 1] == '\t')) --e;
        float w = 0.0f;
        for (std::size_t i = b; i < e; ++i) w += advance(codes[i]);
        return w;
    };

    std::vector<Line> lines;
    std::size_t paragraph = 0;
    while (paragraph <= codes.size()) {
        std::size_t end = codes.find(U'\n', paragraph);
        if (end == std::u32string::npos) end = codes.size();
        std::size_t lineStart = paragraph;
        std::size_t lastSpace = std::u32string::npos;
        float pen = 0.0f;
        for (std::size_t i = paragraph; i < end; ++i) {
            const char32_t c = codes[i];
            const float a = advance(c);
            if (s.wrap && pen + a > box.width && i > lineStart && c != ' ') {
                if (lastSpace != std::u32string::npos && lastSpace > lineStart) {
                    lines.push_back({lineStart, lastSpace});
                    lineStart = lastSpace + 1;
                } else {
                    lines.push_back({lineStart, i});
                    lineStart = i;
                }
                lastSpace = std::u32string::npos;
                pen = width(lineStart, i);
            }
            if (c == ' ') lastSpace = i;
            pen += a;
        }
        lines.push_back({lineStart, end});
        paragraph = end + 1;
    }

    const FontMetrics m = font.Metrics(px);
    const float lineHeight = m.lineHeight * s.lineSpacing;
    const float blockHeight = static_cast<float>(lines.size() - 1) * lineHeight + m.ascender + m.descender;
    const int column = static_cast<int>(s.alignment) % 3;
    const int row = static_cast<int>(s.alignment) / 3;
    float top = box.y + box.height;
    if (row == 1) top = box.y + (box.height + blockHeight) * 0.5f;
    if (row == 2) top = box.y + blockHeight;

    float widest = 0.0f;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line& line = lines[k];
        const float w = width(line.begin, line.end);
        widest = std::max(widest, w);
        result.lineWidths.push_back(w);
        float pen = box.x;
        if (column == 1) pen = box.x + (box.width - w) * 0.5f;
        if (column == 2) pen = box.x + box.width - w;
        pen = std::round(pen);
        const float baseline = std::round(top - m.ascender - static_cast<float>(k) * lineHeight);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = codes[i];
            if (c == '\t' || c == '\r' || c == ' ') {
                pen += advance(c);
                continue;
            }
            const GlyphInfo& g = font.Glyph(c, px);
            if (g.width > 0 && g.height > 0) {
                LaidGlyph laid;
                laid.quad = engine::Rect{pen + static_cast<float>(g.left), baseline + static_cast<float>(g.top - g.height),
                                         static_cast<float>(g.width), static_cast<float>(g.height)};
                laid.uvMin = Vec2{static_cast<float>(g.x), static_cast<float>(g.y)};
                laid.uvMax = Vec2{static_cast<float>(g.x + g.width), static_cast<float>(g.y + g.height)};
                laid.index = i;
                result.glyphs.push_back(laid);
            }
            pen += g.advance;
        }
    }
    result.size = Vec2{widest, blockHeight};
    return result;
}

}  // namespace engine
