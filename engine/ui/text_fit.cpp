#include "engine/ui/text_fit.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ui/font.hpp"

namespace engine {
namespace {

bool InsideAcross(const engine::Rect& quad, const engine::Rect& box) {
    return quad.x >= box.x && quad.x + quad.width <= box.x + box.width;
}

// Whether taking letters off the end of its line brings a glyph back inside: not for one
// reaching left of a left-aligned line's start.
bool CutHelps(const engine::Rect& quad, const engine::Rect& box, TextAnchor alignment) {
    if (quad.x + quad.width > box.x + box.width) return true;
    return quad.x < box.x && static_cast<int>(alignment) % 3 != 0;
}

bool Inside(const engine::Rect& quad, const engine::Rect& box) {
    return InsideAcross(quad, box) && quad.y >= box.y && quad.y + quad.height <= box.y + box.height;
}

bool Fits(const TextLayoutResult& r, const engine::Rect& box) {
    if (r.size.x > box.width || r.size.y > box.height) return false;
    return std::all_of(r.glyphs.begin(), r.glyphs.end(),
                       [&](const LaidGlyph& g) { return Inside(g.quad, box); });
}

// The layout at the largest size from `low` to `high` that fits; the asked size is tried
// first, as most texts fit it.
template <typename Lay>
std::optional<TextLayoutResult> Largest(int low, int high, const engine::Rect& box,
                                        const Lay& lay) {
    TextLayoutResult r = lay(high);
    if (Fits(r, box)) return r;
    std::optional<TextLayoutResult> best;
    --high;
    while (low <= high) {
        const int mid = low + (high - low + 1) / 2;
        r = lay(mid);
        if (Fits(r, box)) {
            best = std::move(r);
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

void TrimSpaces(std::u32string_view codes, TextLine& line) {
    while (line.end > line.begin && (codes[line.end - 1] == ' ' || codes[line.end - 1] == '\t'))
        --line.end;
}

// Cuts a line that runs past `width` (or is marked to end in "…") until it and its ellipsis fit.
void Shorten(Font& font, std::u32string_view codes, TextLine& line, float width, int px) {
    if (!line.ellipsis && LineWidth(font, codes, line, px) <= width) return;
    line.ellipsis = true;
    TrimSpaces(codes, line);
    while (line.end > line.begin && LineWidth(font, codes, line, px) > width) {
        --line.end;
        TrimSpaces(codes, line);
    }
}

TextLayoutResult Elide(Font& font, std::u32string_view codes, const engine::Rect& box,
                       TextLayoutSettings s) {
    s.breakWords = false;
    const int px = s.pixelSize;
    std::vector<TextLine> lines = BreakLines(font, codes, box.width, s);
    const FontMetrics m = font.Metrics(px);
    const float lineHeight = std::max(m.lineHeight * s.lineSpacing, 1.0f);
    const float spare = std::max(0.0f, box.height - m.ascender - m.descender);
    const std::size_t room = 1 + static_cast<std::size_t>(std::floor(spare / lineHeight));
    if (lines.size() > room) {
        lines.resize(room);
        lines.back().ellipsis = true;
    }
    for (TextLine& line : lines) Shorten(font, codes, line, box.width, px);
    // A bitmap can reach past its advance: each line that still sticks out loses one more
    // letter, and at last its ellipsis.
    for (;;) {
        TextLayoutResult r = PlaceLines(font, codes, lines, box, s);
        std::vector<bool> out(lines.size(), false);
        std::size_t k = 0;
        for (const LaidGlyph& g : r.glyphs) {
            while (k + 1 < lines.size() && g.index >= lines[k + 1].begin) ++k;
            if (CutHelps(g.quad, box, s.alignment)) out[k] = true;
        }
        if (std::find(out.begin(), out.end(), true) == out.end()) {
            r.elided = true;  // even when nothing of it was left to show
            return r;
        }
        for (k = 0; k < lines.size(); ++k) {
            if (!out[k]) continue;
            TextLine& line = lines[k];
            if (line.end > line.begin) {
                --line.end;
                TrimSpaces(codes, line);
                line.ellipsis = true;
            } else {
                line.ellipsis = false;
            }
        }
    }
}

}  // namespace

TextLayoutResult FitText(Font& font, std::string_view text, const engine::Rect& box,
                         const TextLayoutSettings& settings, int minPixelSize) {
    const std::u32string codes = DecodeUtf8(text);
    const int high = std::max(settings.pixelSize, 1);
    const int low = std::clamp(minPixelSize, 1, high);
    auto layAt = [&](bool wrap) {
        return [&, wrap](int px) {
            TextLayoutSettings s = settings;
            s.pixelSize = px;
            s.wrap = wrap;
            s.breakWords = false;
            return PlaceLines(font, codes, BreakLines(font, codes, box.width, s), box, s);
        };
    };
    if (auto whole = Largest(low, high, box, layAt(false))) return *std::move(whole);
    if (settings.wrap)
        if (auto wrapped = Largest(low, high, box, layAt(true))) return *std::move(wrapped);
    TextLayoutSettings s = settings;
    s.pixelSize = low;
    return Elide(font, codes, box, s);
}

}  // namespace engine
