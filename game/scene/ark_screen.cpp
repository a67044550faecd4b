/*
 * Builds the Ark's side menu and connects it to its manager. BuildArkMenu makes the side panel,
 * then lays two faces over the same area: the upgrade face, shown first, and the launch face,
 * which starts inactive. Button presses go to ArkUpgradeMan through a Ref, and the pointers stored
 * in the manager let it reach the texts and the menu built here. The upgrade cards are not created
 * here: the manager is handed their names and descriptions, a prefab and a placing function
 * instead.
 */
#include "game/scene/ark_screen.hpp"

#include <array>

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
#include "game/scene/side_menu.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/ark_upgrade_man.hpp"

namespace game {

namespace {

using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;
using menu_look::Fitted;
using menu_look::Line;
using menu_look::PanelFrame;

constexpr float kPad = menu_look::kPanelPad;
constexpr float kGridTop = menu_look::kHeaderHeight + 4.0f;
constexpr int kColumns = 3;
constexpr float kCardHeight = 122.0f;
constexpr float kCardGap = 10.0f;
// Three rows of 122 and two gaps of 10 make 386, enough for nine cards in three columns.
// PlaceInGrid divides whatever height the holder has, so a tenth card would squeeze four rows into
// the same space unless this grows too.
constexpr float kGridHeight = 3.0f * kCardHeight + 2.0f * kCardGap;
// Both faces put their buttons on this strip, so turning from one face to the other swaps the pair
// in place.
constexpr float kButtonsTop = kGridTop + kGridHeight + 14.0f;
constexpr float kButtonHeight = 58.0f;
constexpr float kPanelHeight = kButtonsTop + kButtonHeight + kPad;
// The launch panel: the window's status, the warning, the two buttons.
constexpr float kStatusTop = kGridTop + 6.0f;
constexpr float kStatusHeight = 70.0f;
constexpr float kWarnTop = kStatusTop + kStatusHeight + 12.0f;
// The warning takes what the grid's height leaves below the status: 386 + 14 - (6 + 70 + 12) - 14
// = 298. A change to the card height therefore resizes the warning as well.
constexpr float kWarnHeight = kButtonsTop - kWarnTop - 14.0f;

// The nine upgrades, by the multiplier slot each one sets.
const std::array<ArkUpgradeMan::ArkUpgrade, 9> kUpgrades{{
    {"Forge Charter", "The fleet's guns are rebored: every ship's shot hits 10% harder.", false},
    {"Bastion Lattice", "Structures channel the Ark's grid: their hits deal 10% more damage.",
     false},
    {"Drydock Guild", "Colony shipwrights take the work: ship upgrades cost 20% less.", false},
    {"Assay Office", "Salvage is weighed true: coins dropped by enemies are worth 20% more.",
     false},
    {"Hearth Beacons", "Word of a safe harbour spreads: 15% more settlers come with income.",
     false},
    {"Seed Archive",
     "The colony's seed bank and records of home, kept between worlds. A keepsake: it changes "
     "no number of battle or trade.",
     false},
    {"Former's Compact", "The Former's crews work for the colony: its upgrades cost 30% less.",
     false},
    {"Deep Survey", "Sensors find the richest wreckage: enemies drop 20% more minerals.", false},
    {"Colonial Treasury", "A treasury for the whole colony: all money income rises by 10%.", false},
}};

// Adjacent literals join into one string, so only the \n marks break lines. The text spells out
// what a launch resets and keeps, and must be edited by hand when those rules change.
constexpr const char* kWarning =
    "Launching carries the colony to the next world, and the economy begins again.\n"
    "Left behind: the level, money, structures and their income, ship upgrades, the shipyard's "
    "ships and repairs, reactor upgrades, the cargo hold and powerup charges.\n"
    "Taken along: every settler (those awaiting transport come aboard), the Ark's upgrades, the "
    "Former's upgrades, the story and achievements.\n"
    "Press Launch again to leave.";

// One upgrade's card: a button over the whole card, its name, what it does and its price.
engine::Prefab UpgradeButtonPrefab() {
    return engine::Prefab{
        "ArkUpgrade", [](engine::GameObject& root) {
            const engine::UiTheme& theme = engine::UiTheme::Default();
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::CanvasGroup>();
            engine::Button& b =
                UiFactory::CreateButton(root, "Button", "", engine::ButtonStyle::Secondary);
            UiFactory::Stretch(b.gameObject());
            if (auto* plate = b.GetComponent<engine::Image>()) {
                plate->color = theme.surface;
                plate->cornerRadius = 14.0f;
            }
            menu_look::Rim(b.gameObject(), menu_look::WithAlpha(theme.accent, 0.35f), 14.0f);

            engine::Text& name = Line(root, "Name", "", 16.0f, TextAnchor::MiddleLeft, theme.text);
            Fitted(name, 11.0f);
            // Name and price hang from the top and bottom edges while the description stretches
            // between them. On a card 122 high the name takes 24, the price 22, and the
            // description the 58 left between its insets of 34 and 30.
            UiFactory::Stretch(name.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f}, Vec2{12.0f, -32.0f},
                               Vec2{-12.0f, -8.0f});
            engine::Text& line =
                UiFactory::CreateText(root, "Description", "", 12.0f, TextAnchor::UpperLeft);
            line.color = theme.textDim;
            Fitted(line, 9.0f);
            UiFactory::Stretch(line.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{12.0f, 30.0f},
                               Vec2{-12.0f, -34.0f});
            engine::Text& price =
                Line(root, "Price", "", 13.0f, TextAnchor::MiddleLeft, theme.accentWarm);
            Fitted(price, 9.0f);
            UiFactory::Stretch(price.gameObject(), Vec2{0.0f}, Vec2{1.0f, 0.0f}, Vec2{12.0f, 6.0f},
                               Vec2{-12.0f, 28.0f});
            // The texts lie over the button as its siblings, so they must not catch pointers, or a
            // press on the words would miss the button.
            for (engine::Text* t : {&name, &line, &price}) t->raycastTarget = false;
        }};
}

// Button `index` of `count` in rows of three from the top left.
void PlaceInGrid(engine::GameObject& button, int index, int count) {
    // Rounds up so that a part-filled last row still counts: 9 cards give 11 / 3 = 3 rows, 10 give
    // 12 / 3 = 4. The count must be at least 1, since the row share divides by this.
    const int rows = (count + kColumns - 1) / kColumns;
    const int row = index / kColumns;
    const int col = index % kColumns;
    const float w = 1.0f / static_cast<float>(kColumns);
    const float h = 1.0f / static_cast<float>(rows);
    const float half = kCardGap / 2.0f;
    // Anchors measure up from the bottom, hence the subtraction from 1 to put row 0 at the top.
    // Each inner edge gives up half the gap and the outer edges none, so the grid stays flush with
    // its holder. Card 4 of 9 is row 1, column 1: it spans a third to two thirds both ways, inset
    // by 5 on all four sides.
    UiFactory::Stretch(button,
                       Vec2{w * static_cast<float>(col), 1.0f - h * static_cast<float>(row + 1)},
                       Vec2{w * static_cast<float>(col + 1), 1.0f - h * static_cast<float>(row)},
                       Vec2{col == 0 ? 0.0f : half, row == rows - 1 ? 0.0f : half},
                       Vec2{col == kColumns - 1 ? 0.0f : -half, row == 0 ? 0.0f : -half});
}

// A wide button of the panel, from `left` to `right` of its width (shares).
engine::Button& WideButton(engine::GameObject& parent, const PanelFrame& frame, const char* name,
                           const char* label, engine::ButtonStyle style, float left, float right) {
    engine::Button& b = UiFactory::CreateButton(parent, name, label, style);
    frame.PutTop(b.gameObject(), kPad, -kPad, kButtonsTop, kButtonHeight);
    // The horizontal anchors and offsets are copied before any setter runs, because both new edges
    // are worked out from the original strip.
    auto* rect = b.GetComponent<engine::RectTransform>();
    // Within the strip the frame gave: the share's edges, a gap between neighbours.
    const float x0 = rect->AnchorMin().x, x1 = rect->AnchorMax().x;
    const float o0 = rect->OffsetMin().x, o1 = rect->OffsetMax().x;
    rect->SetAnchorMin(Vec2{x0 + (x1 - x0) * left, rect->AnchorMin().y});
    rect->SetAnchorMax(Vec2{x0 + (x1 - x0) * right, rect->AnchorMax().y});
    // Offsets are shared out in the same proportion as the anchors, which keeps the split exact
    // inside the padding. For a strip anchored 0 to 1 with offsets 20 and -20, a split at 0.62
    // falls at offset 20 - 40 * 0.62 = -4.8. The left button then ends at -9.8 and the right one
    // starts at 0.2, leaving the gap of 10.
    rect->SetOffsetMin(
        Vec2{o0 + (o1 - o0) * left + (left > 0.0f ? kCardGap / 2.0f : 0.0f), rect->OffsetMin().y});
    rect->SetOffsetMax(Vec2{o0 + (o1 - o0) * right - (right < 1.0f ? kCardGap / 2.0f : 0.0f),
                            rect->OffsetMax().y});
    if (auto* bg = b.GetComponent<engine::Image>()) bg->cornerRadius = 14.0f;
    if (engine::GameObject* text = b.gameObject().FindChild("Text"))
        if (auto* t = text->GetComponent<engine::Text>()) {
            t->fontSize = 18.0f;
            Fitted(*t, 11.0f);
        }
    return b;
}

void BuildUpgradeFace(engine::GameObject& menu, const PanelFrame& frame, ArkUpgradeMan& ark) {
    engine::GameObject& face = UiFactory::CreateElement(menu, "UpgradeButtons");
    UiFactory::Stretch(face);
    engine::GameObject& holder = UiFactory::CreateElement(face, "Holder");
    frame.PutTop(holder, kPad, -kPad, kGridTop, kGridHeight);
    // Left empty here; it fills the holder, so cards placed in it by shares span the whole grid
    // area.
    UiFactory::Stretch(UiFactory::CreateElement(holder, "HolderActual"));

    const engine::Ref<ArkUpgradeMan> owner = &ark;
    engine::Button& buy = WideButton(face, frame, "BtnBuy", ArkUpgradeMan::kSelectText,
                                     engine::ButtonStyle::Primary, 0.0f, 0.62f);
    buy.gameObject().AddComponent<engine::CanvasGroup>();
    // The label is used without a null check, so the button must have a child named "Text" that
    // carries a Text.
    ark.textBuyBtn = buy.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    // The quote ignores the buy mode, and gives no price when the manager's Ref is empty.
    PriceTag::Attach(
        *ark.textBuyBtn, [owner](BuyMode) { return owner ? owner->Quote() : std::nullopt; }, false);
    buy.onClick.Subscribe([owner] {
        if (owner) owner->BtnAttemptBuy();
    });
    WideButton(face, frame, "BtnLaunchBay", "Launch bay", engine::ButtonStyle::Secondary, 0.62f,
               1.0f)
        .onClick.Subscribe([owner] {
            if (owner) owner->BtnSwitchMenu();
        });
}

void BuildLaunchFace(engine::GameObject& menu, const PanelFrame& frame, ArkUpgradeMan& ark) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::GameObject& face = UiFactory::CreateElement(menu, "LaunchMenu");
    UiFactory::Stretch(face);

    engine::Text& status = UiFactory::CreateText(face, "Status", "", 17.0f, TextAnchor::MiddleLeft);
    status.color = theme.text;
    Fitted(status, 11.0f);
    frame.PutTop(status.gameObject(), kPad + 4.0f, -kPad - 4.0f, kStatusTop, kStatusHeight);
    // The status is created blank; the manager gets this pointer so that it can write the text.
    ark.txtLaunchStatus = &status;

    engine::Image& warn = menu_look::Plate(face, "Warn", 0.9f, 14.0f);
    warn.color = menu_look::WithAlpha(theme.danger, 0.14f);
    warn.shadowSize = 0.0f;
    frame.PutTop(warn.gameObject(), kPad, -kPad, kWarnTop, kWarnHeight);
    menu_look::Rim(warn.gameObject(), menu_look::WithAlpha(theme.danger, 0.6f), 14.0f);
    engine::Text& warnText =
        UiFactory::CreateText(warn.gameObject(), "Text", kWarning, 17.0f, TextAnchor::UpperLeft);
    warnText.color = theme.text;
    Fitted(warnText, 10.0f);
    UiFactory::Stretch(warnText.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{16.0f, 12.0f},
                       Vec2{-16.0f, -12.0f});
    // The warning starts hidden although its text is already complete, so showing it takes no more
    // than activating the object.
    warn.gameObject().SetActive(false);

    const engine::Ref<ArkUpgradeMan> owner = &ark;
    WideButton(face, frame, "BtnLaunch", "Launch", engine::ButtonStyle::Primary, 0.0f, 0.62f)
        .onClick.Subscribe([owner] {
            if (owner) owner->BtnLaunch();
        });
    WideButton(face, frame, "BtnBack", "Upgrades", engine::ButtonStyle::Secondary, 0.62f, 1.0f)
        .onClick.Subscribe([owner] {
            if (owner) owner->BtnResetMenus();
        });
    // Switched off last, once its children are built and wired, so the menu opens on the upgrades.
    face.SetActive(false);
}

}  // namespace

engine::CanvasGroup& BuildArkMenu(engine::GameObject& area, UIMan& ui, ArkUpgradeMan& ark,
                                  float barShift) {
    const SideMenu side =
        BuildSideMenu(area, ui, barShift, {"ArkMenu", "COLONY ARK", "Ark", kPanelHeight, true});
    BuildUpgradeFace(side.menu, side.frame, ark);
    BuildLaunchFace(side.menu, side.frame, ark);
    // The menu in SideMenu is a reference, so this is the address of the object itself and stays
    // good after the local struct is gone. The same holds for the group returned below.
    ark.menu = &side.menu;
    ark.arkUpgrades.assign(kUpgrades.begin(), kUpgrades.end());
    ark.buttonPrefab = UpgradeButtonPrefab();
    ark.placeButton = PlaceInGrid;
    return side.group;
}

}  // namespace game
