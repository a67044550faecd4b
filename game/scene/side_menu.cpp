/*
 * Builds the shell that a side menu starts from, and two smaller pieces to fill it with.
 * BuildSideMenu lays down the root with its fade group, then the panel, then the header, and hands
 * back root, group and frame; with the frame a caller places its own parts on the same side and
 * under the same bar shift. UpgradeCard turns a plain button into a card and finishes it with a
 * CheckMark. Both pieces return references to objects that live in the scene tree, with the mark
 * left hidden for the caller to switch on.
 */
#include "game/scene/side_menu.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/shell/ui_man.hpp"

namespace game {

namespace {

constexpr float kPanelAlpha = 0.97f;
constexpr float kPanelRadius = 18.0f;

}  // namespace

SideMenu BuildSideMenu(engine::GameObject& area, UIMan& ui, float barShift,
                       const SideMenuLook& look) {
    engine::GameObject& menu = engine::UiFactory::CreateElement(area, look.name);
    engine::UiFactory::Stretch(menu);
    auto& group = menu.AddComponent<engine::CanvasGroup>();
    const menu_look::PanelFrame frame{barShift, look.onLeft};

    engine::Image& panel = menu_look::Plate(menu, "Panel", kPanelAlpha, kPanelRadius);
    frame.PutTop(panel.gameObject(), 0.0f, 0.0f, 0.0f, look.height);
    panel.raycastTarget = true;
    menu_look::Rim(panel.gameObject(), engine::UiTheme::Default().panelEdge, kPanelRadius);

    // The close handler keeps a Ref and tests it on each click, so a click with no UIMan behind it
    // does nothing.
    engine::Ref<UIMan> uiRef = &ui;
    menu_look::PanelHeader(menu, frame, look.caption, look.title).onClick.Subscribe([uiRef] {
        if (uiRef) uiRef->BtnCloseMenu();
    });
    return {menu, group, frame};
}

engine::Image& CheckMark(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                         engine::Vec2 position, float size) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& disc =
        engine::UiFactory::CreateImage(parent, name, engine::ImageShape::Circle, theme.success);
    disc.raycastTarget = false;
    engine::UiFactory::Place(disc.gameObject(), anchor, anchor, position, engine::Vec2{size});
    engine::Image& tick = engine::UiFactory::CreateIcon(disc.gameObject(), "Icon",
                                                        engine::icons::kCheck, theme.textOnAccent);
    tick.raycastTarget = false;
    // A fifth of the size stays free on each side: for a size of 26 the inset is 5.2 and the tick
    // 15.6 across.
    const float inset = size * 0.2f;
    engine::UiFactory::Stretch(tick.gameObject(), engine::Vec2{0.0f}, engine::Vec2{1.0f},
                               engine::Vec2{inset}, engine::Vec2{-inset});
    disc.gameObject().SetActive(false);
    return disc;
}

engine::Button& UpgradeCard(engine::GameObject& parent, const UpgradeCardLook& c) {
    using engine::TextAnchor;
    using engine::UiFactory;
    using engine::Vec2;
    using menu_look::Fitted;
    using menu_look::Line;
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Button& card =
        UiFactory::CreateButton(parent, c.name, "", engine::ButtonStyle::Secondary);
    engine::GameObject& o = card.gameObject();
    if (auto* plate = o.GetComponent<engine::Image>()) {
        plate->color = theme.surface;
        plate->cornerRadius = 16.0f;
    }
    o.AddComponent<engine::CanvasGroup>();
    menu_look::Rim(o, menu_look::WithAlpha(c.color, 0.35f), 16.0f);

    engine::Text& caption = Line(o, "Caption", c.caption, 12.0f, TextAnchor::MiddleLeft, c.color);
    // The strip runs from 12 to 38 below the card's top. The 40 kept free on the right clears the
    // check mark, which reaches 10 + 26 = 36 in from that edge.
    UiFactory::Stretch(caption.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f}, Vec2{14.0f, -38.0f},
                       Vec2{-40.0f, -12.0f});
    // The button starts with an empty label. It is restyled in place rather than replaced, so the
    // value stays under the name "Text" that menus fill.
    if (engine::GameObject* value = o.FindChild("Text"))
        if (auto* t = value->GetComponent<engine::Text>()) {
            t->fontSize = 28.0f;
            t->bold = true;
            t->color = theme.text;
            t->alignment = TextAnchor::MiddleLeft;
            Fitted(*t, 15.0f);
            UiFactory::Stretch(*value, Vec2{0.0f, 1.0f}, Vec2{1.0f}, Vec2{14.0f, -84.0f},
                               Vec2{-14.0f, -42.0f});
        }
    engine::Text& line = UiFactory::CreateText(o, "Line", c.line, 13.0f, TextAnchor::UpperLeft);
    line.color = theme.textDim;
    // Takes what remains between 92 below the top and 10 above the bottom, so a card must be more
    // than 102 high for this line to have room.
    UiFactory::Stretch(line.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{14.0f, 10.0f},
                       Vec2{-14.0f, -92.0f});

    CheckMark(o, "BoughtIcon", Vec2{1.0f}, Vec2{-10.0f}, 26.0f);
    return card;
}

}  // namespace game
