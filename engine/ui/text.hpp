#pragma once
// Interface text in its rectangle: alignment, wrapping at the rectangle's width, "\n" line
// breaks, colour, regular or bold. Rasterised at the size it covers on screen. Text that
// can grow (amounts, names) can be fitted to the rectangle: set smaller down to a minimum,
// then wrapped where wrapping is allowed, then cut short with "…" (see text_fit.hpp).
// The layout is kept and worked out again only when the text, its settings, its
// rectangle, the screen scale or the glyph atlas changed.
#include <cstdint>
#include <string>

#include "engine/ui/graphic.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 20.0f;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bold = false;
    float lineSpacing = 1.0f;
    // Fit the text to the rectangle instead of letting it run past, no smaller than
    // minFontSize (canvas units).
    bool fit = false;
    float minFontSize = 10.0f;

    // The laid-out text at `pixelScale` screen pixels per canvas unit, in pixels.
    const TextLayoutResult& Layout(float pixelScale) const;
    // Width and height the text needs at fontSize, in canvas units (at the current wrap
    // width), fitted or not.
    Vec2 PreferredSize() const;
    // How many times the layout was worked out (a kept one is not counted).
    std::uint64_t LayoutRuns() const { return layoutRuns_; }

    void Populate(UiDrawList& out, const UiDrawContext& context) const override;

private:
    // Everything the layout is derived from but the text.
    struct LayoutInputs {
        float fontSize, minFontSize, lineSpacing, scale;
        TextAnchor alignment;
        bool wrap, bold, fit;
        engine::Rect rect;
        std::uint64_t atlasEpoch;
        bool operator==(const LayoutInputs&) const = default;
    };

    mutable bool laidOut_ = false;
    mutable std::string laidText_;
    mutable LayoutInputs laidInputs_{};
    mutable TextLayoutResult layout_;
    mutable std::uint64_t layoutRuns_ = 0;
};

}  // namespace engine
