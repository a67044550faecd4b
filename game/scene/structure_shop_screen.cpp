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
using menu_look::Plate;
using menu_look::Rim;
using menu_look::WithAlpha;

constexpr float kHeaderHeight = 76.0f;  // the panel's title rows
constexpr float kPad = 20.0f;           // inside the panel
constexpr float kListWidth = 280.0f;    // the structure buttons
constexpr float kButtonHeight = 52.0f;
constexpr float kNameHeight = 40.0f;
constexpr float kDescHeight = 70.0f;  // three lines of a description
constexpr float kStatHeight = 38.0f;
constexpr float kStatGap = 6.0f;
constexpr float kStatCaptionWidth = 120.0f;
constexpr float kBuyHeight = 56.0f;
constexpr float kBuyGap = 10.0f;  // between the buy buttons too
constexpr float kBuyTop = kDescHeight + 3.0f * kStatHeight + 2.0f * kStatGap + kBuyGap;
// Nearly opaque: the detail's backing, fully opaque, must not stand out against it.
constexpr float kPanelAlpha = 0.97f;

const engine::UiTheme& Theme() {
    return engine::UiTheme::Default();
}

// The panel's own corners within the travel area: from the screen's left margin to just
// short of the left bar's buttons once the bar has slid aside, and from below the money
// and health plates to the bottom margin.
struct PanelFrame {
    static constexpr float kTop = 120.0f;
    static constexpr float kBottom = menu_look::kScreenMargin;
    static constexpr float kLeft = -(menu_look::kBarAreaInset - menu_look::kScreenMargin);
    static constexpr float kRight =
        -(menu_look::kBarButtonCentre + menu_look::kBarButtonSize / 2.0f + menu_look::kPanelGap);

    float shift;

    // Places `o` inside the panel from `left` to `right` measured from the panel's left
    // edge (a `right` of zero or less counts back from its right edge), `top` and `bottom`
    // in from its upper and lower edges.
    void Put(engine::GameObject& o, float left, float right, float top, float bottom) const {
        const bool fromRight = right <= 0.0f;
        UiFactory::Stretch(o, Vec2{0.0f, 0.0f}, Vec2{fromRight ? shift : 0.0f, 1.0f},
                           Vec2{kLeft + left, kBottom + bottom},
                           Vec2{fromRight ? kRight + right : kLeft + right, -kTop - top});
    }
    // The same across, as a strip `height` high hanging `top` below the panel's upper edge.
    void PutTop(engine::GameObject& o, float left, float right, float top, float height) const {
        Put(o, left, right, top, 0.0f);
        auto* rect = o.GetComponent<engine::RectTransform>();
        rect->SetAnchorMin(Vec2{0.0f, 1.0f});
        rect->SetOffsetMin(Vec2{kLeft + left, -kTop - top - height});
    }
};

engine::Text& Caption(engine::GameObject& parent, const char* text, TextAnchor align) {
    engine::Text& t = Line(parent, "Caption", text, 12.0f, align, Theme().textDim);
    return t;
}

// A row of the detail's figures on a plate of its own: a small caption on the left, the
// value right-aligned in the rest, fitted as it grows (level, income, damage).
void StatRow(engine::GameObject& parent, const char* name, const char* caption, Color valueColor,
             float top) {
    engine::Image& row = Plate(parent, name, 0.9f, 10.0f);
    row.color = WithAlpha(Theme().surface, 0.9f);
    row.shadowSize = 0.0f;
    UiFactory::Stretch(row.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f},
                       Vec2{0.0f, -top - kStatHeight}, Vec2{0.0f, -top});
    UiFactory::Stretch(Caption(row.gameObject(), caption, TextAnchor::MiddleLeft).gameObject(),
                       Vec2{0.0f}, Vec2{0.0f, 1.0f}, Vec2{14.0f, 0.0f},
                       Vec2{kStatCaptionWidth, 0.0f});
    engine::Text& value =
        Line(row.gameObject(), "Text", "", 20.0f, TextAnchor::MiddleRight, valueColor);
    UiFactory::Stretch(Fitted(value, 13.0f).gameObject(), Vec2{0.0f}, Vec2{1.0f},
                       Vec2{kStatCaptionWidth + 8.0f, 4.0f}, Vec2{-14.0f, -4.0f});
}

// A buy button: how many levels on the left, the price on the right ("Text").
engine::Button& BuyButton(engine::GameObject& parent, const char* name, const char* levels,
                          engine::ButtonStyle style, float top) {
    engine::Button& b = UiFactory::CreateButton(parent, name, "", style);
    UiFactory::Stretch(b.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f},
                       Vec2{0.0f, -top - kBuyHeight}, Vec2{0.0f, -top});
    if (auto* bg = b.GetComponent<engine::Image>()) bg->cornerRadius = 14.0f;
    const bool primary = style == engine::ButtonStyle::Primary;
    const Color ink = primary ? Theme().textOnAccent : Theme().text;
    engine::Text& count = Line(b.gameObject(), "Levels", levels, 15.0f, TextAnchor::MiddleLeft,
                               primary ? ink : Theme().textDim);
    // The price takes the rest of the button.
    constexpr float kPriceFrom = 0.35f;
    UiFactory::Stretch(count.gameObject(), Vec2{0.0f}, Vec2{kPriceFrom, 1.0f}, Vec2{18.0f, 0.0f},
                       Vec2{0.0f});
    if (engine::GameObject* label = b.gameObject().FindChild("Text"))
        if (auto* t = label->GetComponent<engine::Text>()) {
            t->alignment = TextAnchor::MiddleRight;
            t->fontSize = 21.0f;
            t->bold = true;
            t->color = primary ? ink : Theme().accentWarm;
            Fitted(*t, 14.0f);
            UiFactory::Stretch(*label, Vec2{kPriceFrom, 0.0f}, Vec2{1.0f}, Vec2{0.0f},
                               Vec2{-18.0f, 0.0f});
            label->transform().SetAsLastSibling();
        }
    return b;
}

void BuildHeader(engine::GameObject& menu, const PanelFrame& frame, UIMan& ui) {
    engine::GameObject& header = UiFactory::CreateElement(menu, "Header");
    frame.PutTop(header, kPad, -kPad, 12.0f, kHeaderHeight - 12.0f);
    engine::Text& caption = Line(header, "Caption", "PLANETARY DEFENCES", 13.0f,
                                 TextAnchor::MiddleLeft, Theme().accent);
    UiFactory::Stretch(caption.gameObject(), Vec2{0.0f, 0.55f}, Vec2{1.0f, 1.0f}, Vec2{0.0f},
                       Vec2{-60.0f, 0.0f});
    engine::Text& title =
        Line(header, "Title", "Structures", 28.0f, TextAnchor::MiddleLeft, Theme().text);
    UiFactory::Stretch(title.gameObject(), Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.6f}, Vec2{0.0f},
                       Vec2{-60.0f, 0.0f});
    engine::Button& close = UiFactory::CreateIconButton(header, "BtnClose", engine::icons::kClose,
                                                        engine::ButtonStyle::Secondary);
    UiFactory::Place(close.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{0.0f},
                     Vec2{44.0f});
    engine::Ref<UIMan> owner = &ui;
    close.onClick.Subscribe([owner] {
        if (owner) owner->BtnCloseMenu();
    });
}

void BuildList(engine::GameObject& menu, const PanelFrame& frame) {
    engine::GameObject& list = UiFactory::CreateElement(menu, "StructureButtons");
    frame.Put(list, kPad, kPad + kListWidth, kHeaderHeight + 8.0f, kPad);
    engine::GameObject& holder = UiFactory::CreateElement(list, "Holder");
    // The buttons stand on their lower edge at the stacking heights, so the holder ends one
    // button short of the list's top.
    UiFactory::Stretch(holder, Vec2{0.0f}, Vec2{1.0f}, Vec2{0.0f},
                       Vec2{0.0f, -kButtonHeight + 8.0f});
}

struct Detail {
    engine::CanvasGroup& group;
    std::array<engine::Button*, 3> buy;
};

Detail BuildDetail(engine::GameObject& menu, const PanelFrame& frame) {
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
    frame.PutTop(name, left, -kPad, kHeaderHeight + 4.0f, kNameHeight);
    UiFactory::Stretch(
        Line(name, "Text", "No structures yet", 26.0f, TextAnchor::MiddleLeft, Theme().text)
            .gameObject());

    engine::GameObject& detail = UiFactory::CreateElement(menu, "StructureSelection");
    frame.Put(detail, left, -kPad, kHeaderHeight + kNameHeight + 8.0f, kPad);
    auto& detailGroup = detail.AddComponent<engine::CanvasGroup>();
    // Covers the hint while a structure is shown.
    engine::Image& backing = Plate(detail, "Backing", 1.0f, 0.0f);
    backing.shadowSize = 0.0f;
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
    for (std::size_t i = 0; i < stats.size(); ++i)
        StatRow(detail, stats[i].name, stats[i].caption, stats[i].color,
                kDescHeight + static_cast<float>(i) * (kStatHeight + kStatGap));

    struct Offer {
        const char* name;
        const char* levels;
        engine::ButtonStyle style;
    };
    constexpr std::array<Offer, 3> kOffers{
        {{"Buyx01", "+1 LEVEL", engine::ButtonStyle::Primary},
         {"Buyx05", "+5 LEVELS", engine::ButtonStyle::Secondary},
         {"Buyx25", "+25 LEVELS", engine::ButtonStyle::Secondary}}};
    Detail out{detailGroup, {}};
    float top = kBuyTop;
    for (std::size_t i = 0; i < kOffers.size(); ++i) {
        out.buy[i] = &BuyButton(detail, kOffers[i].name, kOffers[i].levels, kOffers[i].style, top);
        top += kBuyHeight + kBuyGap;
    }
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

    BuildHeader(menu, frame, ui);
    BuildList(menu, frame);
    const Detail detail = BuildDetail(menu, frame);
    // After the children it finds by path.
    auto& shop = menu.AddComponent<StructureUIMan>();
    shop._uiMan = &ui;
    shop.SelectButtonPrefab = StructButtonTemplate();
    engine::Ref<StructureUIMan> owner = &shop;
    constexpr std::array<int, 3> kLevels{1, 5, 25};
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const int count = kLevels[i];
        detail.buy[i]->onClick.Subscribe([owner, count] {
            if (owner) owner->BuyStructure(count);
        });
    }
    return {group, detail.group, shop};
}

engine::Prefab StructButtonTemplate() {
    return {
        "SelectButton", [](engine::GameObject& root) {
            const engine::UiTheme& theme = Theme();
            auto& rect = root.AddComponent<engine::RectTransform>();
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
            badge.raycastTarget = false;
            UiFactory::Place(badge.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f},
                             Vec2{6.0f, 0.0f}, Vec2{40.0f});
            engine::Image& thumb = UiFactory::CreateImage(
                badge.gameObject(), "Thumb", engine::ImageShape::Rectangle, Color{1.0f});
            thumb.raycastTarget = false;
            UiFactory::Stretch(thumb.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{4.0f}, Vec2{-4.0f});
            engine::Image& glyph = UiFactory::CreateIcon(badge.gameObject(), "Glyph",
                                                         engine::icons::kMinus, theme.accent);
            glyph.raycastTarget = false;
            UiFactory::Stretch(glyph.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{10.0f},
                               Vec2{-10.0f});

            engine::Text& caption =
                Line(root, "Caption", "", 11.0f, TextAnchor::MiddleLeft, theme.textDim);
            UiFactory::Stretch(caption.gameObject(), Vec2{0.0f, 0.56f}, Vec2{1.0f, 1.0f},
                               Vec2{56.0f, 0.0f}, Vec2{-10.0f, -4.0f});
            engine::Text& label =
                Fitted(Line(root, "Text", "", 18.0f, TextAnchor::MiddleLeft, theme.text), 12.0f);
            UiFactory::Stretch(label.gameObject(), Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.62f},
                               Vec2{56.0f, 4.0f}, Vec2{-10.0f, 0.0f});

            engine::Image& ring = Rim(root, theme.accent, 14.0f);
            ring.gameObject().name = "Selected";
            ring.outlineWidth = 2.5f;
            ring.gameObject().SetActive(false);

            auto& sb = root.AddComponent<StructButton>();
            sb.cGroup = &group;
            sb.txt = &label;
            sb.buttonActual = &button;
            sb.caption = &caption;
            sb.thumb = &thumb;
            sb.glyph = &glyph;
            sb.selectedRing = &ring;
        }};
}

}  // namespace game
