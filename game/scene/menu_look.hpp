#pragma once
// The small pieces the menu screens are drawn with, in the look of the interface theme:
// see-through rounded plates with a thin rim, small-capital captions, value texts.
#include <string>

#include "engine/core/math.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {
enum class ButtonStyle;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game::menu_look {

// The edge bars travel over the screen less this margin at each side; their round buttons
// sit centred this far inside a bar's moving edge, so at rest they hug the screen's edges.
inline constexpr float kBarAreaInset = 80.0f;
inline constexpr float kBarButtonSize = 58.0f;
inline constexpr float kBarButtonCentre = 30.0f;
// Panels keep this far from the screen's edges and from the bars' buttons.
inline constexpr float kScreenMargin = 20.0f;
inline constexpr float kPanelGap = 14.0f;
// Inside a panel: the margin, and the rows of its caption and title.
inline constexpr float kPanelPad = 20.0f;
inline constexpr float kHeaderHeight = 76.0f;

// A side menu's panel within the bars' travel area, beside the edge bar that slides aside
// by `shift` of the area's width: on the left from the screen's margin to just short of
// the left bar's buttons, or mirrored on the right; from below the money and health plates
// to the bottom margin.
struct PanelFrame {
    static constexpr float kTop = 120.0f;
    static constexpr float kBottom = kScreenMargin;
    // Beyond the area's edge to the screen's margin, and short of the bar's buttons.
    static constexpr float kOuter = kBarAreaInset - kScreenMargin;
    static constexpr float kInner = kBarButtonCentre + kBarButtonSize / 2.0f + kPanelGap;

    float shift;
    bool onLeft = true;

    // Places `o` inside the panel from `left` to `right` measured from the panel's left
    // edge (a `right` of zero or less counts back from its right edge), `top` and `bottom`
    // in from its upper and lower edges.
    void Put(engine::GameObject& o, float left, float right, float top, float bottom) const;
    // The same across, as a strip `height` high hanging `top` below the panel's upper edge.
    void PutTop(engine::GameObject& o, float left, float right, float top, float height) const;
};

engine::Color WithAlpha(engine::Color c, float a);

// A rounded plate in the panel colour that does not catch pointers; the caller places it.
engine::Image& Plate(engine::GameObject& parent, const std::string& name, float alpha,
                     float radius);
// A thin outline over the whole of `parent`.
engine::Image& Rim(engine::GameObject& parent, engine::Color color, float radius);
// A bold, unwrapped line of text.
engine::Text& Line(engine::GameObject& parent, const std::string& name, const std::string& text,
                   float size, engine::TextAnchor alignment, engine::Color color);
// Makes `text` fit its rectangle, as amounts and prices grow without bound: set smaller
// down to `minSize`, then wrapped if it wraps, then cut short.
engine::Text& Fitted(engine::Text& text, float minSize);

// A row of figures on a plate of its own, `height` high at `top` below its parent's upper
// edge: a small caption on the left, the value ("Text", returned) right-aligned in the
// rest, fitted as it grows.
engine::Text& StatRow(engine::GameObject& parent, const std::string& name,
                      const std::string& caption, engine::Color valueColor, float top,
                      float height);

// A label of a widget: the name its child goes by, and what it says.
struct Label {
    std::string name;
    std::string text;
};
// A wide button across its parent, `height` high at `top` below its upper edge: what it
// does on the left (`what`), its price on the right in the warm colour (the ink on the
// accent for the primary style), in a child named `priceName`; returns the button.
engine::Button& PriceButton(engine::GameObject& parent, const std::string& name, const Label& what,
                            const std::string& priceName, engine::ButtonStyle style, float top,
                            float height);

// A panel's heading across its top: a small coloured caption over the title, and the
// round close button at the right, which the caller binds.
engine::Button& PanelHeader(engine::GameObject& menu, const PanelFrame& frame,
                            const std::string& caption, const std::string& title);

// The same heading across the top of a panel that stands on its own (a centred dialog),
// with its pieces for the caller to fill and bind.
struct Heading {
    engine::Text& caption;
    engine::Text& title;
    engine::Button& close;
};
Heading PanelHeading(engine::GameObject& panel, const std::string& caption,
                     const std::string& title);

}  // namespace game::menu_look
