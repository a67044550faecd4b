#include "game/progression/typed_line.hpp"

#include <algorithm>

#include "engine/ui/text_layout.hpp"

namespace game {

namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0';
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

void TypedLine::Set(std::string_view text, const engine::TextLayoutResult* layout) {
    codepoints_ = engine::DecodeUtf8(text);
    if (!layout) return;
    // A glyph left of the one before it starts a new line; unless the text itself breaks
    // there, the layout wrapped it: the space before the glyph becomes the break (or, in a
    // word too long for the line, a break goes in before the glyph).
    std::u32string wrapped;
    wrapped.reserve(codepoints_.size() + 8);
    std::size_t next = 0;  // first code point not yet copied
    const auto& glyphs = layout->glyphs;
    for (std::size_t k = 1; k < glyphs.size(); ++k) {
        const std::size_t prev = glyphs[k - 1].index;
        const std::size_t here = glyphs[k].index;
        if (here <= prev || here > codepoints_.size() ||
            glyphs[k].quad.x >= glyphs[k - 1].quad.x - 0.5f)
            continue;
        const auto gap = codepoints_.begin() + static_cast<std::ptrdiff_t>(prev + 1);
        const auto end = codepoints_.begin() + static_cast<std::ptrdiff_t>(here);
        if (std::find(gap, end, U'\n') != end) continue;
        wrapped.append(codepoints_.begin() + static_cast<std::ptrdiff_t>(next), end);
        next = here;
        auto space =
            std::find_if(wrapped.rbegin(),
                         wrapped.rbegin() + static_cast<std::ptrdiff_t>(here - prev - 1), IsSpace);
        if (space != wrapped.rbegin() + static_cast<std::ptrdiff_t>(here - prev - 1))
            *space = U'\n';
        else
            wrapped += U'\n';
    }
    wrapped.append(codepoints_.begin() + static_cast<std::ptrdiff_t>(next), codepoints_.end());
    codepoints_ = std::move(wrapped);
}

std::string TypedLine::Prefix(std::size_t count) const {
    std::string out;
    const std::size_t n = std::min(count, codepoints_.size());
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) AppendUtf8(out, codepoints_[i]);
    return out;
}

}  // namespace game
