/*
 * Builds the shared pieces of the menu screens: plates, rims, text lines, figure rows, price
 * buttons and headings. The larger pieces are made from the smaller ones, so a change to Plate or
 * Line shows in each piece built on it. Most functions create a child under the given parent,
 * style it from the default theme and return it for the caller to place, fill or bind. PanelFrame
 * turns distances inside a side panel into anchors and offsets, so a panel keeps its place beside
 * the bar at different screen widths.
 */
#include "game/scene/menu_look.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"

namespace game::menu_look {

// Replaces the alpha rather than multiplying it, so any transparency `c` had is lost.
engine::Color WithAlpha(engine::Color c, float a) {
    return engine::Color{c.r, c.g, c.b, a};
}

engine::Image& Plate(engine::GameObject& parent, const std::string& name, float alpha,
                     float radius) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& plate = engine::UiFactory::CreateImage(
        parent, name, engine::ImageShape::RoundedRectangle, WithAlpha(theme.panel, alpha));
    plate.cornerRadius = radius;
    plate.shadowSize = 12.0f;
    plate.shadowOffset = engine::Vec2{0.0f, -4.0f};
    plate.raycastTarget = false;
    return plate;
}

// The outline is a rounded rectangle; callers with a round parent change the returned image's
// shape to Circle.
engine::Image& Rim(engine::GameObject& parent, engine::Color color, float radius) {
    engine::Image& rim =
        engine::UiFactory::CreateImage(parent, "Rim", engine::ImageShape::RoundedRectangle, color);
    rim.cornerRadius = radius;
    rim.outlineWidth = 1.5f;
    rim.raycastTarget = false;
    engine::UiFactory::Stretch(rim.gameObject());
    return rim;
}

// The text is not placed here. Callers that want a lighter second line switch `bold` off
// afterwards.
engine::Text& Line(engine::GameObject& parent, const std::string& name, const std::string& text,
                   float size, engine::TextAnchor alignment, engine::Color color) {
    engine::Text& t = engine::UiFactory::CreateText(parent, name, text, size, alignment);
    t.color = color;
    t.bold = true;
    t.wrap = false;
    return t;
}

// Returns the same text, so the call can be nested inside a placement, as StatRow does.
engine::Text& Fitted(engine::Text& text, float minSize) {
    text.fit = true;
    text.minFontSize = minSize;
    return text;
}

engine::Text& StatRow(engine::GameObject& parent, const std::string& name,
                      const std::string& caption, engine::Color valueColor, float top,
                      float height) {
    using engine::Vec2;
    const engine::UiTheme& theme = engine::UiTheme::Default();
    constexpr float kCaptionWidth = 120.0f;
    engine::Image& row = Plate(parent, name, 0.9f, 10.0f);
    // Plate has already applied the panel colour and a shadow; a row lies on a panel, so it takes
    // the surface colour instead and loses the shadow.
    row.color = WithAlpha(theme.surface, 0.9f);
    row.shadowSize = 0.0f;
    // Both anchors sit on the parent's upper edge, so the offsets alone set the height. With `top`
    // 10 and `height` 40 the row runs from 10 to 50 below that edge.
    engine::UiFactory::Stretch(row.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f},
                               Vec2{0.0f, -top - height}, Vec2{0.0f, -top});
    engine::Text& small = Line(row.gameObject(), "Caption", caption, 12.0f,
                               engine::TextAnchor::MiddleLeft, theme.textDim);
    engine::UiFactory::Stretch(small.gameObject(), Vec2{0.0f}, Vec2{0.0f, 1.0f}, Vec2{14.0f, 0.0f},
                               Vec2{kCaptionWidth, 0.0f});
    engine::Text& value =
        Line(row.gameObject(), "Text", "", 20.0f, engine::TextAnchor::MiddleRight, valueColor);
    // The value begins 8 units after the caption's column and ends 14 before the right edge: in a
    // row 300 wide it spans 128 to 286. The empty text is for the caller to fill.
    engine::UiFactory::Stretch(Fitted(value, 13.0f).gameObject(), Vec2{0.0f}, Vec2{1.0f},
                               Vec2{kCaptionWidth + 8.0f, 4.0f}, Vec2{-14.0f, -4.0f});
    return value;
}

engine::Button& PriceButton(engine::GameObject& parent, const std::string& name, const Label& what,
                            const std::string& priceName, engine::ButtonStyle style, float top,
                            float height) {
    using engine::Vec2;
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Button& b = engine::UiFactory::CreateButton(parent, name, "", style);
    engine::UiFactory::Stretch(b.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f},
                               Vec2{0.0f, -top - height}, Vec2{0.0f, -top});
    if (auto* bg = b.GetComponent<engine::Image>()) bg->cornerRadius = 14.0f;
    const bool primary = style == engine::ButtonStyle::Primary;
    const engine::Color ink = primary ? theme.textOnAccent : theme.text;
    // The button's own label becomes the price, renamed before the other takes its name.
    engine::GameObject* label = b.gameObject().FindChild("Text");
    // The child must be found before the rename, and the pointer kept, because `what.name` may
    // itself be "Text".
    if (label) label->name = priceName;
    engine::Text& left = Line(b.gameObject(), what.name, what.text, 15.0f,
                              engine::TextAnchor::MiddleLeft, primary ? ink : theme.textDim);
    // The price takes the rest of the button.
    constexpr float kPriceFrom = 0.35f;
    // The split is a share of the width, not a fixed column. On a button 400 wide the label runs
    // from 18 to 140 and the price from 140 to 382.
    engine::UiFactory::Stretch(left.gameObject(), Vec2{0.0f}, Vec2{kPriceFrom, 1.0f},
                               Vec2{18.0f, 0.0f}, Vec2{0.0f});
    if (label)
        if (auto* t = label->GetComponent<engine::Text>()) {
            t->alignment = engine::TextAnchor::MiddleRight;
            t->fontSize = 21.0f;
            t->bold = true;
            t->color = primary ? ink : theme.accentWarm;
            Fitted(*t, 14.0f);
            engine::UiFactory::Stretch(*label, Vec2{kPriceFrom, 0.0f}, Vec2{1.0f}, Vec2{0.0f},
                                       Vec2{-18.0f, 0.0f});
            // The price label was made with the button, before the other text, so it is moved to
            // come after it.
            label->transform().SetAsLastSibling();
        }
    return b;
}

void PanelFrame::Put(engine::GameObject& o, float left, float right, float top,
                     float bottom) const {
    // The panel's left and right edges: anchors on the area's width, offsets from them.
    const float anchorLeft = onLeft ? 0.0f : 1.0f - shift;
    // kOuter is 80 - 20 = 60 and kInner is 30 + 29 + 14 = 73. In an area 1000 wide with `shift`
    // 0.4, a left panel runs from -60 to 327 and a right one from 673 to 1060, both 387 wide.
    const float offsetLeft = onLeft ? -kOuter : kInner;
    const float anchorRight = onLeft ? shift : 1.0f;
    const float offsetRight = onLeft ? -kInner : kOuter;
    // Zero counts as "from the right", so a `right` of 0 reaches the panel's right edge. In the
    // left panel above, `left` 20 with `right` -20 gives -40 to 307, while `right` 200 gives -40
    // to 140, because both ends are then measured from the left edge.
    const bool fromRight = right <= 0.0f;
    engine::UiFactory::Stretch(
        o, engine::Vec2{anchorLeft, 0.0f}, engine::Vec2{fromRight ? anchorRight : anchorLeft, 1.0f},
        engine::Vec2{offsetLeft + left, kBottom + bottom},
        engine::Vec2{fromRight ? offsetRight + right : offsetLeft + right, -kTop - top});
}

void PanelFrame::PutTop(engine::GameObject& o, float left, float right, float top,
                        float height) const {
    // Put settles the horizontal extent and the upper edge. The lower edge is then re-anchored to
    // the top and its offset rewritten, while the x values are kept. With `top` 12 and `height` 64
    // the strip lies 132 to 196 below the area's upper edge. `o` must carry a RectTransform.
    Put(o, left, right, top, 0.0f);
    auto* rect = o.GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(engine::Vec2{rect->AnchorMin().x, 1.0f});
    rect->SetOffsetMin(engine::Vec2{rect->OffsetMin().x, -kTop - top - height});
}

namespace {

// The caption, the title and the close button inside a heading's own element.
Heading FillHeading(engine::GameObject& header, const std::string& caption,
                    const std::string& title) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Text& small =
        Line(header, "Caption", caption, 13.0f, engine::TextAnchor::MiddleLeft, theme.accent);
    // Caption and title share the height with a small overlap, 0.55 to 0.6. Both stop 60 units
    // short of the right edge, which leaves 16 beside the close button of 44.
    engine::UiFactory::Stretch(small.gameObject(), engine::Vec2{0.0f, 0.55f}, engine::Vec2{1.0f},
                               engine::Vec2{0.0f}, engine::Vec2{-60.0f, 0.0f});
    engine::Text& big =
        Line(header, "Title", title, 28.0f, engine::TextAnchor::MiddleLeft, theme.text);
    engine::UiFactory::Stretch(big.gameObject(), engine::Vec2{0.0f}, engine::Vec2{1.0f, 0.6f},
                               engine::Vec2{0.0f}, engine::Vec2{-60.0f, 0.0f});
    engine::Button& close = engine::UiFactory::CreateIconButton(
        header, "BtnClose", engine::icons::kClose, engine::ButtonStyle::Secondary);
    engine::UiFactory::Place(close.gameObject(), engine::Vec2{1.0f, 0.5f}, engine::Vec2{1.0f, 0.5f},
                             engine::Vec2{0.0f}, engine::Vec2{44.0f});
    // Heading holds references to the new elements, so it is good for as long as they exist.
    return {small, big, close};
}

}  // namespace

engine::Button& PanelHeader(engine::GameObject& menu, const PanelFrame& frame,
                            const std::string& caption, const std::string& title) {
    engine::GameObject& header = engine::UiFactory::CreateElement(menu, "Header");
    // The strip starts 12 below the panel's edge and is 64 high, so it ends at kHeaderHeight,
    // where the content can begin.
    frame.PutTop(header, kPanelPad, -kPanelPad, 12.0f, kHeaderHeight - 12.0f);
    return FillHeading(header, caption, title).close;
}

Heading PanelHeading(engine::GameObject& panel, const std::string& caption,
                     const std::string& title) {
    engine::GameObject& header = engine::UiFactory::CreateElement(panel, "Header");
    // Gives the same 64-high strip, from 12 to 76 below the edge, but measured from the panel's
    // own rectangle, as no PanelFrame is involved.
    engine::UiFactory::Stretch(header, engine::Vec2{0.0f, 1.0f}, engine::Vec2{1.0f},
                               engine::Vec2{kPanelPad, -kHeaderHeight},
                               engine::Vec2{-kPanelPad, -12.0f});
    return FillHeading(header, caption, title);
}

}  // namespace game::menu_look
