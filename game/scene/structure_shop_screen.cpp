/*
 * Builds the structure shop: a column of structure buttons on the left, the chosen structure's
 * details and three buy buttons on the right. BuildStructureShop creates the panel and both
 * columns first, then adds the StructureUIMan that works on them, and last connects clicks and
 * price tags to it. The buy buttons and the shop's buyTxts are matched by index, so their order
 * must agree. StructButtonTemplate supplies the prefab for the entries of the left column, each
 * with its own price tag. Handlers and price callbacks hold Refs, and give no action or no price
 * when the target is gone.
 */
#include "game/scene/structure_shop_screen.hpp"

#include <array>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/scene/menu_look.hpp"
#include "game/scene/price_tag.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/struct_button.hpp"
#include "game/shops/structure_ui_man.hpp"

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

constexpr float kHeaderHeight = menu_look::kHeaderHeight;
constexpr float kPad = menu_look::kPanelPad;
constexpr float kListWidth = 280.0f;  // the structure buttons
constexpr float kButtonHeight = 52.0f;
constexpr float kNameHeight = 40.0f;
constexpr float kDescHeight = 70.0f;  // three lines of a description
constexpr float kStatHeight = 38.0f;
constexpr float kStatGap = 6.0f;
constexpr float kBuyHeight = 56.0f;
constexpr float kBuyGap = 10.0f;  // between the buy buttons too
// Description, three stat rows with two gaps between them, and one gap more: 70 + 114 + 12 + 10 =
// 206 below the detail's top.
constexpr float kBuyTop = kDescHeight + 3.0f * kStatHeight + 2.0f * kStatGap + kBuyGap;
constexpr float kHintHeight = 22.0f;
// How the first buy button is asked for more than one level.
constexpr const char* kModifierHint =
    "Hold Shift for \u00d75, Ctrl for \u00d725, both for max (pad: the triggers)";
// Nearly opaque: the detail's backing, fully opaque, must not stand out against it.
constexpr float kPanelAlpha = 0.97f;

const engine::UiTheme& Theme() {
    return engine::UiTheme::Default();
}

void BuildList(engine::GameObject& menu, const PanelFrame& frame) {
    engine::GameObject& list = UiFactory::CreateElement(menu, "StructureButtons");
    // The column's left edge is one pad in and its width is kListWidth; BuildDetail derives its
    // own left edge from the same two values.
    frame.Put(list, kPad, kPad + kListWidth, kHeaderHeight + 8.0f, kPad);
    engine::GameObject& holder = UiFactory::CreateElement(list, "Holder");
    // The buttons stand on their lower edge at the stacking heights, so the holder ends one
    // button short of the list's top.
    UiFactory::Stretch(holder, Vec2{0.0f}, Vec2{1.0f}, Vec2{0.0f},
                       Vec2{0.0f, -kButtonHeight + 8.0f});
}

// What BuildStructureShop needs for wiring. Entry 0 of buy is the button that follows the
// modifiers, entries 1 and 2 are the fixed counts.
struct Detail {
    engine::CanvasGroup& group;
    std::array<engine::Button*, 3> buy;
};

// Lays out the right column in two layers: the name line and the hint belong to the menu itself,
// while everything about a chosen structure belongs to the detail element and fades with its
// group.
Detail BuildDetail(engine::GameObject& menu, const PanelFrame& frame) {
    // A pad, the list's width and a second pad as the gap between the columns.
    const float left = kPad * 2.0f + kListWidth;
    engine::Text& hint = engine::UiFactory::CreateText(
        menu, "Hint",
        "Tap a price on the left to build your first defence.\n\nStructures fire at every enemy "
        "that comes near the planet, and earn while you are away.",
        17.0f, TextAnchor::UpperLeft);
    hint.color = Theme().textDim;
    frame.Put(hint.gameObject(), left, -kPad, kHeaderHeight + kNameHeight + 8.0f, kPad);

    // Until the first structure is chosen the name line heads the hint.
    engine::GameObject& name = UiFactory::CreateElement(menu, "SelectionName");
    // A child of the menu and not of the detail, so it stays readable while the detail's group is
    // faded out.
    frame.PutTop(name, left, -kPad, kHeaderHeight + 4.0f, kNameHeight);
    UiFactory::Stretch(
        Line(name, "Text", "No structures yet", 26.0f, TextAnchor::MiddleLeft, Theme().text)
            .gameObject());

    engine::GameObject& detail = UiFactory::CreateElement(menu, "StructureSelection");
    // Exactly the hint's rectangle, and created after it. Change both together, or the hint shows
    // past the backing.
    frame.Put(detail, left, -kPad, kHeaderHeight + kNameHeight + 8.0f, kPad);
    auto& detailGroup = detail.AddComponent<engine::CanvasGroup>();
    // Covers the hint while a structure is shown.
    engine::Image& backing = Plate(detail, "Backing", 1.0f, 0.0f);
    backing.shadowSize = 0.0f;
    // Reaches 4 beyond the detail on each side, so that no edge of the hint's letters peeks out.
    UiFactory::Stretch(backing.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{-4.0f}, Vec2{4.0f});

    engine::GameObject& desc = UiFactory::CreateElement(detail, "SelectionDesc");
    UiFactory::Stretch(desc, Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{0.0f, -kDescHeight},
                       Vec2{0.0f});
    engine::Text& descText = UiFactory::CreateText(desc, "Text", "", 16.0f, TextAnchor::UpperLeft);
    descText.color = Theme().textDim;
    UiFactory::Stretch(descText.gameObject());

    struct Stat {
        const char* name;
        const char* caption;
        Color color;
    };
    const std::array<Stat, 3> stats{{{"SelectionLevel", "LEVEL", Theme().text},
                                     {"SelectionEarnPS", "INCOME / SEC", Theme().success},
                                     {"SelectionEarn", "DAMAGE / SHOT", Theme().danger}}};
    // The rows start at 70, 114 and 158; the last ends at 196, which leaves kBuyGap before the buy
    // buttons.
    for (std::size_t i = 0; i < stats.size(); ++i)
        menu_look::StatRow(detail, stats[i].name, stats[i].caption, stats[i].color,
                           kDescHeight + static_cast<float>(i) * (kStatHeight + kStatGap),
                           kStatHeight);

    struct Offer {
        const char* name;
        const char* levels;
        engine::ButtonStyle style;
    };
    // The order fixes the indices in Detail::buy, and kFixedLevels in BuildStructureShop relies on
    // +5 and +25 being the second and third.
    constexpr std::array<Offer, 3> kOffers{
        {{"Buyx01", "LEVEL UP", engine::ButtonStyle::Primary},
         {"Buyx05", "+5 LEVELS", engine::ButtonStyle::Secondary},
         {"Buyx25", "+25 LEVELS", engine::ButtonStyle::Secondary}}};
    Detail out{detailGroup, {}};
    // Runs down the column: the buttons start at 206, 272 and 338, and the loop leaves it at 404,
    // where the modifier hint begins.
    float top = kBuyTop;
    for (std::size_t i = 0; i < kOffers.size(); ++i) {
        out.buy[i] = &menu_look::PriceButton(detail, kOffers[i].name, {"Levels", kOffers[i].levels},
                                             "Text", kOffers[i].style, top, kBuyHeight);
        top += kBuyHeight + kBuyGap;
    }
    engine::Text& keys = UiFactory::CreateText(detail, "ModifierHint", kModifierHint, 13.0f,
                                               TextAnchor::MiddleCenter);
    keys.color = Theme().textDim;
    // Offsets from the top edge count downwards as negative numbers, so the hint's lower edge, 404
    // + 22 = 426 down, is given as −426.
    UiFactory::Stretch(keys.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f},
                       Vec2{0.0f, -top - kHintHeight}, Vec2{0.0f, -top});
    return out;
}

}  // namespace

StructureShopScreen BuildStructureShop(engine::GameObject& area, UIMan& ui, float barShift) {
    engine::GameObject& menu = UiFactory::CreateElement(area, "StructureMenu");
    UiFactory::Stretch(menu);
    auto& group = menu.AddComponent<engine::CanvasGroup>();
    const PanelFrame frame{barShift};

    engine::Image& panel = Plate(menu, "Panel", kPanelAlpha, 18.0f);
    frame.Put(panel.gameObject(), 0.0f, 0.0f, 0.0f, 0.0f);
    // The panel catches pointers so a tap on it never reaches the planet behind.
    panel.raycastTarget = true;
    Rim(panel.gameObject(), Theme().panelEdge, 18.0f);

    engine::Ref<UIMan> owner = &ui;
    menu_look::PanelHeader(menu, frame, "PLANETARY DEFENCES", "Structures")
        .onClick.Subscribe([owner] {
            if (owner) owner->BtnCloseMenu();
        });
    BuildList(menu, frame);
    const Detail detail = BuildDetail(menu, frame);
    // After the children it finds by path.
    auto& shop = menu.AddComponent<StructureUIMan>();
    // Set straight after the component is added and before any button can be clicked.
    shop._uiMan = &ui;
    shop.SelectButtonPrefab = StructButtonTemplate();
    engine::Ref<StructureUIMan> shopRef = &shop;
    // The first button buys what the held modifiers ask for, the others their own counts.
    detail.buy[0]->onClick.Subscribe([shopRef] {
        if (shopRef) shopRef->BuyStructure(buy_modifiers::Current());
    });
    // Uses the label directly, so the shop must have filled buyTxts by the time AddComponent
    // returns. The quote is made for the mode the tag passes in, which keeps the price in step
    // with what a click would buy.
    PriceTag::Attach(
        *shop.buyTxts[0],
        [shopRef](BuyMode mode) {
            return shopRef ? shopRef->Quote(buy_modifiers::OrderOf(mode), mode) : std::nullopt;
        },
        true);
    // Shifted by one against the buttons: entry 0 (5 levels) goes to buy[1] and entry 1 (25
    // levels) to buy[2], since buy[0] follows the modifiers.
    constexpr std::array<int, 2> kFixedLevels{5, 25};
    for (std::size_t i = 0; i < kFixedLevels.size(); ++i) {
        const int count = kFixedLevels[i];
        // The count is captured by value, because the loop's variable is gone when the click
        // comes.
        detail.buy[i + 1]->onClick.Subscribe([shopRef, count] {
            if (shopRef) shopRef->BuyStructure(count);
        });
        PriceTag::Attach(
            *shop.buyTxts[i + 1],
            [shopRef, count](BuyMode) {
                // Ignores the mode it is handed: these two buttons buy a fixed count, so held keys
                // must not change their price.
                return shopRef ? shopRef->Quote({count, false}, BuyMode::one) : std::nullopt;
            },
            false);
    }
    return {group, detail.group, shop};
}

// Returns a recipe that is run on the root of each new button; what is captured below therefore
// belongs to that one button.
engine::Prefab StructButtonTemplate() {
    return {
        "SelectButton", [](engine::GameObject& root) {
            const engine::UiTheme& theme = Theme();
            auto& rect = root.AddComponent<engine::RectTransform>();
            // Anchored along the holder's lower edge at full width, with the pivot on the button's
            // own lower edge. Its vertical position is therefore the height of its bottom above
            // the holder's bottom, and a width delta of 0 means as wide as the holder.
            rect.SetAnchors(Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.0f});
            rect.SetPivot(Vec2{0.5f, 0.0f});
            rect.SetSizeDelta(Vec2{0.0f, kButtonHeight});
            auto& plate = root.AddComponent<engine::Image>();
            plate.shape = engine::ImageShape::RoundedRectangle;
            plate.color = theme.surface;
            plate.cornerRadius = 14.0f;
            plate.shadowSize = 4.0f;
            auto& group = root.AddComponent<engine::CanvasGroup>();
            auto& button = root.AddComponent<engine::Button>();

            engine::Image& badge = UiFactory::CreateImage(root, "Badge", engine::ImageShape::Circle,
                                                          WithAlpha(theme.panel, 0.9f));
            // The pictures on the button do not catch pointers, so a tap on them counts as a tap
            // on the button.
            badge.raycastTarget = false;
            // Spans 6 to 46 from the left; the two text lines start at 56, which leaves a gap of
            // 10.
            UiFactory::Place(badge.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f},
                             Vec2{6.0f, 0.0f}, Vec2{40.0f});
            engine::Image& thumb = UiFactory::CreateImage(
                badge.gameObject(), "Thumb", engine::ImageShape::Rectangle, Color{1.0f});
            thumb.raycastTarget = false;
            // Inset by 4 the thumbnail is 32 across, and the glyph, inset by 10, is 20. Both sit
            // in the same badge and are handed to the StructButton.
            UiFactory::Stretch(thumb.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{4.0f}, Vec2{-4.0f});
            engine::Image& glyph = UiFactory::CreateIcon(badge.gameObject(), "Glyph",
                                                         engine::icons::kMinus, theme.accent);
            glyph.raycastTarget = false;
            UiFactory::Stretch(glyph.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{10.0f},
                               Vec2{-10.0f});

            engine::Text& caption =
                Line(root, "Caption", "", 11.0f, TextAnchor::MiddleLeft, theme.textDim);
            // On a button 52 high the caption takes from 29.1 to 48 above the bottom and the label
            // from 4 to 32.2. The boxes overlap by about 3, while the text in each is centred in
            // its own height.
            UiFactory::Stretch(caption.gameObject(), Vec2{0.0f, 0.56f}, Vec2{1.0f, 1.0f},
                               Vec2{56.0f, 0.0f}, Vec2{-10.0f, -4.0f});
            engine::Text& label =
                Fitted(Line(root, "Text", "", 18.0f, TextAnchor::MiddleLeft, theme.text), 12.0f);
            UiFactory::Stretch(label.gameObject(), Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.62f},
                               Vec2{56.0f, 4.0f}, Vec2{-10.0f, 0.0f});

            // Uses the plate's corner radius of 14 so the ring follows its outline; it starts
            // hidden, as a new button is not selected.
            engine::Image& ring = Rim(root, theme.accent, 14.0f);
            ring.gameObject().name = "Selected";
            ring.outlineWidth = 2.5f;
            ring.gameObject().SetActive(false);

            // Added after the widgets, which it is then given by pointer instead of looking them
            // up.
            auto& sb = root.AddComponent<StructButton>();
            sb.cGroup = &group;
            sb.txt = &label;
            sb.buttonActual = &button;
            sb.caption = &caption;
            sb.thumb = &thumb;
            sb.glyph = &glyph;
            sb.selectedRing = &ring;
            const engine::Ref<StructButton> self = &sb;
            // The quote comes from the button's own component and takes no account of the buy
            // mode.
            PriceTag::Attach(
                label, [self](BuyMode) { return self ? self->Quote() : std::nullopt; }, false);
        }};
}

}  // namespace game
