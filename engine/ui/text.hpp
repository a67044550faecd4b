#pragma once
// Interface text in its rectangle: alignment, wrapping at the rectangle's width, "\n" line
// breaks, colour, regular or bold. Rasterised at the size it covers on screen.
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

    // The laid-out text at `pixelScale` screen pixels per canvas unit, in pixels.
    TextLayoutResult Layout(float pixelScale) const;
    // Width and height the text needs, in canvas units (at the current wrap width).
    Vec2 PreferredSize() const;

    void Populate(UiDrawList& out, const UiDrawContext& context) const override;
};

}  // namespace engine
