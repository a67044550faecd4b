/*
 * Builds the reactor's menu from shared panel, card and button parts and hands the parts that
 * change later to the ReactorUpgradeMan. Presses on the cards and the buy button and moves of the
 * slider go to that reactor, the close button's press to the UIMan; the reactor reaches its cards,
 * buy text, slider and labels through the fields filled here. The handlers that call these two
 * hold a Ref and test it before the call. One card index picks the look, the slot in
 * UpgradeButtons and the argument of BtnSelect, so the three must keep the same order.
 */
#include "game/scene/reactor_screen.hpp"

#include <array>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/save_ranges.hpp"
#include "game/scene/menu_look.hpp"
#include "game/scene/price_tag.hpp"
#include "game/scene/side_menu.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/reactor_upgrade_man.hpp"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;
using menu_look::Fitted;
using menu_look::Line;
using menu_look::PanelFrame;
using menu_look::Plate;
using menu_look::Rim;
using menu_look::WithAlpha;

constexpr float kPad = menu_look::kPanelPad;
// Each top is worked out from the block above it, so a changed height moves the blocks below.
// Counted from the header's bottom edge, the cards span 8 to 208, the buy button 226 to 284 and
// the overdrive block 320 to 470.
constexpr float kUpgradesTop = menu_look::kHeaderHeight + 8.0f;
constexpr float kCardHeight = 200.0f;
constexpr float kCardGap = 12.0f;
constexpr float kBuyTop = kUpgradesTop + kCardHeight + 18.0f;
constexpr float kBuyHeight = 58.0f;
constexpr float kOverdriveTop = kBuyTop + kBuyHeight + 36.0f;
constexpr float kOverdriveHeight = 150.0f;
// Sizes the labels and also the slider between them: a label ends 16 + 150 = 166 from its side,
// and the slider starts at 32 + 150 = 182, which leaves 16 between them.
constexpr float kSliderLabelWidth = 150.0f;
constexpr float kPanelAlpha = 0.97f;

const engine::UiTheme& Theme() {
    return engine::UiTheme::Default();
}

// A reactor upgrade's card: the shared upgrade card with the ring that marks the selection
// ("Selected"), hidden until the card is chosen.
engine::CanvasGroup& UpgradeCardWithSelection(engine::GameObject& parent,
                                              const UpgradeCardLook& look) {
    engine::Button& card = UpgradeCard(parent, look);
    engine::Image& ring = Rim(card.gameObject(), Theme().accent, 16.0f);
    ring.gameObject().name = "Selected";
    ring.outlineWidth = 2.5f;
    ring.gameObject().SetActive(false);
    // The group is returned because UpgradeButtons stores groups. The card must carry both a
    // CanvasGroup and a Button, since BuildReactorMenu fetches the button back from the same
    // object.
    return *card.GetComponent<engine::CanvasGroup>();
}

// The damage/resistance trade: the slider between its two labels, under a heading that
// says what it does.
void BuildOverdrive(engine::GameObject& menu, const PanelFrame& frame, ReactorUpgradeMan& reactor) {
    const engine::UiTheme& theme = Theme();
    engine::GameObject& block = UiFactory::CreateElement(menu, "Overdrive");
    frame.PutTop(block, kPad, -kPad, kOverdriveTop, kOverdriveHeight);
    engine::Image& backing = Plate(block, "Backing", 0.9f, 14.0f);
    backing.color = WithAlpha(theme.surface, 0.6f);
    backing.shadowSize = 0.0f;
    UiFactory::Stretch(backing.gameObject());

    engine::Text& caption =
        Line(block, "Caption", "OVERDRIVE", 12.0f, TextAnchor::MiddleLeft, theme.accent);
    UiFactory::Stretch(caption.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f},
                       Vec2{16.0f, -34.0f}, Vec2{-16.0f, -12.0f});
    engine::Text& line = UiFactory::CreateText(
        block, "Line",
        "Drive the reactor harder: enemies take more damage, and so does the planet.", 14.0f,
        TextAnchor::MiddleLeft);
    line.color = theme.textDim;
    UiFactory::Stretch(line.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{16.0f, -60.0f},
                       Vec2{-16.0f, -34.0f});

    // Two lines each: the name over the share.
    engine::Text& damage = UiFactory::CreateText(block, "Damage", ReactorUpgradeMan::DamageLabel(0),
                                                 18.0f, TextAnchor::MiddleLeft);
    damage.color = theme.danger;
    damage.bold = true;
    // In a block 150 high, 64 off the top and 10 off the bottom leave 76 for the two lines, clear
    // of the caption and the sentence, which end at 60.
    UiFactory::Stretch(damage.gameObject(), Vec2{0.0f}, Vec2{0.0f, 1.0f}, Vec2{16.0f, 10.0f},
                       Vec2{16.0f + kSliderLabelWidth, -64.0f});
    engine::Text& resistance = UiFactory::CreateText(
        block, "Resistance", ReactorUpgradeMan::ResistanceLabel(0), 18.0f, TextAnchor::MiddleRight);
    resistance.color = theme.success;
    resistance.bold = true;
    UiFactory::Stretch(resistance.gameObject(), Vec2{1.0f, 0.0f}, Vec2{1.0f, 1.0f},
                       Vec2{-16.0f - kSliderLabelWidth, 10.0f}, Vec2{-16.0f, -64.0f});

    engine::Slider& slider =
        UiFactory::CreateSlider(block, "Slider", 0.0f, static_cast<float>(kReactorSliderMax), 0.0f);
    slider.SetWholeNumbers(true);
    UiFactory::Stretch(slider.gameObject(), Vec2{0.0f}, Vec2{1.0f, 1.0f},
                       Vec2{32.0f + kSliderLabelWidth, 26.0f},
                       Vec2{-32.0f - kSliderLabelWidth, -80.0f});

    // The reactor gets the slider and both labels before the handler is subscribed, so they are in
    // place when the first move calls ReactorSlider. Slider and labels all start from 0.
    reactor.sliderUI = &slider;
    reactor.sliderTxtAtk = &damage;
    reactor.sliderTxtDef = &resistance;
    engine::Ref<ReactorUpgradeMan> owner = &reactor;
    slider.onValueChanged.Subscribe([owner](float v) {
        if (owner) owner->ReactorSlider(v);
    });
}

}  // namespace

engine::CanvasGroup& BuildReactorMenu(engine::GameObject& area, UIMan& ui,
                                      ReactorUpgradeMan& reactor, float barShift) {
    const engine::UiTheme& theme = Theme();
    engine::GameObject& menu = UiFactory::CreateElement(area, "ReactorMenu");
    UiFactory::Stretch(menu);
    auto& group = menu.AddComponent<engine::CanvasGroup>();
    const PanelFrame frame{barShift, false};

    // The plate is a sibling of the header, cards and buy button, not their parent. They line up
    // with it only because the same frame places them all.
    engine::Image& panel = Plate(menu, "Panel", kPanelAlpha, 18.0f);
    frame.Put(panel.gameObject(), 0.0f, 0.0f, 0.0f, 0.0f);
    // The panel catches pointers so a tap on it never reaches the planet behind.
    panel.raycastTarget = true;
    Rim(panel.gameObject(), theme.panelEdge, 18.0f);

    engine::Ref<UIMan> uiRef = &ui;
    menu_look::PanelHeader(menu, frame, "PLANETARY REACTOR", "Reactor").onClick.Subscribe([uiRef] {
        if (uiRef) uiRef->BtnCloseMenu();
    });

    // The order is the reactor's own numbering of its upgrades: entry i becomes UpgradeButtons[i]
    // and is chosen with BtnSelect(i).
    const std::array<UpgradeCardLook, ReactorUpgradeMan::kTypeCount> upgrades{{
        {"HealthTotal", "TOTAL HEALTH", "The planet's maximum health, raised by every upgrade",
         theme.success},
        {"HealthRegen", "REGENERATION", "Health the reactor restores over time", theme.accent},
        {"HealthRegenAtLevel", "LEVEL REPAIR", "Share of the health restored after a won level",
         theme.accentWarm},
    }};
    engine::GameObject& row = UiFactory::CreateElement(menu, "Upgrades");
    frame.PutTop(row, kPad, -kPad, kUpgradesTop, kCardHeight);
    engine::Ref<ReactorUpgradeMan> owner = &reactor;
    constexpr float kShare = 1.0f / static_cast<float>(ReactorUpgradeMan::kTypeCount);
    for (int i = 0; i < ReactorUpgradeMan::kTypeCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        engine::CanvasGroup& card = UpgradeCardWithSelection(row, upgrades[at]);
        // Equal thirds with a gap between neighbours only.
        const float from = kShare * static_cast<float>(i);
        // With three cards in a row 900 wide, the outer ones lose 6 on their inner side and are
        // 294 wide, while the middle one loses 6 on both sides and is 288. The row's outer edges
        // stay flush with the buy button below.
        UiFactory::Stretch(
            card.gameObject(), Vec2{from, 0.0f}, Vec2{from + kShare, 1.0f},
            Vec2{i == 0 ? 0.0f : kCardGap / 2.0f, 0.0f},
            Vec2{i == ReactorUpgradeMan::kTypeCount - 1 ? 0.0f : -kCardGap / 2.0f, 0.0f});
        reactor.UpgradeButtons[at] = &card;
        card.GetComponent<engine::Button>()->onClick.Subscribe([owner, i] {
            if (owner) owner->BtnSelect(i);
        });
    }

    engine::Button& buy = UiFactory::CreateButton(menu, "BtnBuy", ReactorUpgradeMan::kSelectText,
                                                  engine::ButtonStyle::Primary);
    frame.PutTop(buy.gameObject(), kPad, -kPad, kBuyTop, kBuyHeight);
    if (auto* bg = buy.GetComponent<engine::Image>()) bg->cornerRadius = 14.0f;
    // No upgrade is chosen yet, so the button starts locked under its "select" text.
    buy.gameObject().AddComponent<engine::CanvasGroup>().SetInteractable(false);
    engine::Text* price = buy.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    price->fontSize = 22.0f;
    Fitted(*price, 14.0f);
    reactor.BuyText = price;
    // Attach takes the label's present colour as the affordable one, so a recolouring has to come
    // before this call. The quote answers nothing once the reactor is gone, which leaves the
    // label's text alone; the final true makes the price follow the held buy modifiers.
    PriceTag::Attach(
        *price, [owner](BuyMode mode) { return owner ? owner->Quote(mode) : std::nullopt; }, true);
    buy.onClick.Subscribe([owner] {
        if (owner) owner->BtnBuy();
    });

    BuildOverdrive(menu, frame, reactor);
    return group;
}

}  // namespace game
