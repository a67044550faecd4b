/*
 * Builds the collider's menu panel and wires its buttons to a ColliderMan added to the menu
 * itself. The panel stacks a header, two readouts and three purchase buttons, with a notice laid
 * over the same space as the buttons. ColliderMan is added after the widgets exist, then receives
 * pointers to the texts and to the two objects that can take each other's place. Prices come from
 * its static quote functions, while presses reach the instance through a Ref.
 */
#include "game/scene/collider_screen.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/scene/menu_look.hpp"
#include "game/scene/price_tag.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/collider_man.hpp"

namespace game {

namespace {

using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;
using menu_look::PanelFrame;

constexpr float kPad = menu_look::kPanelPad;
constexpr float kRowHeight = 44.0f;
constexpr float kRowGap = 6.0f;
constexpr float kReadoutsTop = menu_look::kHeaderHeight + 8.0f;
constexpr float kReadoutsHeight = 2.0f * kRowHeight + kRowGap;
constexpr float kButtonHeight = 56.0f;
constexpr float kButtonGap = 10.0f;
constexpr float kMainTop = kReadoutsTop + kReadoutsHeight + 16.0f;
// Three buttons of 56 and two gaps of 10 make 188. The offsets 0, 66 and 132 passed to the buttons
// below fill exactly this, so another button needs both a new offset and a larger sum here.
constexpr float kMainHeight = 3.0f * kButtonHeight + 2.0f * kButtonGap;
// Only as tall as what it holds.
constexpr float kPanelHeight = kMainTop + kMainHeight + kPad;
constexpr float kPanelAlpha = 0.97f;

// Takes a member function pointer so that the three purchases share one guarded handler: the Ref
// is tested on every press, and an empty one makes the press do nothing.
void Bind(engine::Button& b, engine::Ref<ColliderMan> owner, void (ColliderMan::*handler)()) {
    b.onClick.Subscribe([owner, handler] {
        if (owner) (owner.Get()->*handler)();
    });
}

// Works only for buttons built with a child named "Cost" that has a Text; neither lookup is
// checked for null.
engine::Text& PriceOf(engine::Button& b) {
    return *b.gameObject().FindChild("Cost")->GetComponent<engine::Text>();
}

}  // namespace

engine::CanvasGroup& BuildColliderMenu(engine::GameObject& area, UIMan& ui, float barShift) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::GameObject& menu = UiFactory::CreateElement(area, "ColliderMenu");
    UiFactory::Stretch(menu);
    auto& group = menu.AddComponent<engine::CanvasGroup>();
    // The same frame places every strip of the menu, so the panel, header and contents all follow
    // the one bar shift.
    const PanelFrame frame{barShift, false};

    engine::Image& panel = menu_look::Plate(menu, "Panel", kPanelAlpha, 18.0f);
    frame.PutTop(panel.gameObject(), 0.0f, 0.0f, 0.0f, kPanelHeight);
    // The panel catches pointers so a tap on it never reaches the planet behind.
    panel.raycastTarget = true;
    menu_look::Rim(panel.gameObject(), theme.panelEdge, 18.0f);

    engine::Ref<UIMan> uiRef = &ui;
    menu_look::PanelHeader(menu, frame, "PARTICLE COLLIDER", "Collider").onClick.Subscribe([uiRef] {
        if (uiRef) uiRef->BtnCloseMenu();
    });

    engine::GameObject& readouts = UiFactory::CreateElement(menu, "Readouts");
    frame.PutTop(readouts, kPad, -kPad, kReadoutsTop, kReadoutsHeight);
    engine::Text& level =
        menu_look::StatRow(readouts, "Level", "LEVEL", theme.text, 0.0f, kRowHeight);
    engine::Text& health = menu_look::StatRow(readouts, "Health", "PLANET HEALTH", theme.success,
                                              kRowHeight + kRowGap, kRowHeight);

    engine::GameObject& main = UiFactory::CreateElement(menu, "Main");
    frame.PutTop(main, kPad, -kPad, kMainTop, kMainHeight);
    engine::Button& skip =
        menu_look::PriceButton(main, "BuyLevel", {"Text", "Skip a level"}, "Cost",
                               engine::ButtonStyle::Primary, 0.0f, kButtonHeight);
    engine::Button& repair = menu_look::PriceButton(main, "BuyHealth", {"Text", ""}, "Cost",
                                                    engine::ButtonStyle::Secondary,
                                                    kButtonHeight + kButtonGap, kButtonHeight);
    engine::Button& back = menu_look::PriceButton(
        main, "LevelDown", {"Text", "Back one level"}, "Cost", engine::ButtonStyle::Secondary,
        2.0f * (kButtonHeight + kButtonGap), kButtonHeight);
    // Stepping back gets a fixed text and no PriceTag, unlike the other two buttons, whose costs
    // are quoted.
    PriceOf(back).text = "Free";

    engine::Text& closed =
        UiFactory::CreateText(menu, "Closed", "The collider takes orders between levels.", 17.0f,
                              TextAnchor::MiddleCenter);
    closed.color = theme.textDim;
    // Given the same rectangle as "Main", so the notice can replace the buttons without moving
    // anything. It starts inactive, leaving the buttons on show at first.
    frame.PutTop(closed.gameObject(), kPad, -kPad, kMainTop, kMainHeight);
    closed.gameObject().SetActive(false);

    // After the children it finds by path.
    auto& collider = menu.AddComponent<ColliderMan>();
    collider.txtLevelCount = &level;
    collider.txtHealthCount = &health;
    collider.txtLevelCost = &PriceOf(skip);
    collider.txtHealthCost = &PriceOf(repair);
    collider.cgrpMain = &main;
    collider.closedNotice = &closed.gameObject();
    const engine::Ref<ColliderMan> owner = &collider;
    // The quote functions are static, so these callbacks hold no Ref to the manager and pass the
    // buy mode straight on.
    PriceTag::Attach(
        PriceOf(skip), [](BuyMode mode) { return ColliderMan::QuoteSkip(mode); }, true);
    PriceTag::Attach(
        PriceOf(repair), [](BuyMode mode) { return ColliderMan::QuoteRepair(mode); }, true);
    Bind(skip, owner, &ColliderMan::BtnBuyLevel);
    Bind(repair, owner, &ColliderMan::BtnBuyHealth);
    Bind(back, owner, &ColliderMan::BtnLevelDown);
    return group;
}

}  // namespace game
