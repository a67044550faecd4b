/*
 * Builds the fleet's side menu as a tree of widgets and wires it to two managers that live on the
 * menu object: one for the ship upgrades, which also switches the pages, and one for the cargo
 * hold. BuildShipMenu takes the bare panel from BuildSideMenu and adds both managers before
 * filling the pages, because the page builders store widgets in the managers and put references to
 * the managers in the click handlers. Clicks and price quotes go straight to the managers.
 * Vertical positions come from one chain of constants, which also yields the panel's height.
 */
#include "game/scene/ship_screen.hpp"

#include <array>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/scene/menu_look.hpp"
#include "game/scene/mineral_sprites.hpp"
#include "game/scene/price_tag.hpp"
#include "game/scene/side_menu.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/cargo_slot.hpp"
#include "game/shops/ship_cargo_man.hpp"
#include "game/shops/ship_upgrade_man.hpp"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;
using menu_look::Fitted;
using menu_look::Line;
using menu_look::PanelFrame;

constexpr float kPad = menu_look::kPanelPad;
constexpr float kTabsTop = menu_look::kHeaderHeight + 6.0f;
constexpr float kTabsHeight = 40.0f;
// 60 below the header: 6 of space, 40 of tabs, 14 of space. Both pages start here, so their
// contents do not jump when the tab changes.
constexpr float kPageTop = kTabsTop + kTabsHeight + 14.0f;
// Both pages put their main button at the same height.
constexpr float kCardHeight = 198.0f;
constexpr float kCardGap = 12.0f;
// Measured from the cards alone: 60 + 198 + 16 = 274 below the header. The cargo page takes this
// height as given, so its grid and sum have to fit above it.
constexpr float kMainButtonTop = kPageTop + kCardHeight + 16.0f;
constexpr float kMainButtonHeight = 56.0f;
constexpr float kSecondTop = kMainButtonTop + kMainButtonHeight + 10.0f;
constexpr float kSecondHeight = 46.0f;
// Ends at 340 + 46 = 386 below the header, plus the pad. Taller cards make the panel taller, while
// a taller hold grid only eats into the sum's strip.
constexpr float kPanelHeight = kSecondTop + kSecondHeight + kPad;
// The hold: its grid, and the sum of the offer under it.
constexpr float kHolderHeight = 150.0f;
constexpr float kSumTop = kPageTop + kHolderHeight + 6.0f;
// What is left between the grid and the main button, with 6 free on each side: 274 - 216 - 6 = 52.
// Each unit added to the grid's height is lost here, and at a grid of 202 nothing remains for the
// text.
constexpr float kSumHeight = kMainButtonTop - kSumTop - 6.0f;
// A slot's cell; its plate sits a little inside, so neighbours keep apart.
constexpr float kSlotCell = 44.0f;
// A cell of 44 leaves a plate of 38, so plates in touching cells are 6 apart.
constexpr float kSlotInset = 3.0f;

const engine::UiTheme& Theme() {
    return engine::UiTheme::Default();
}

// A page of the menu, switched on and off with the title; its tab is underlined while
// it shows.
engine::GameObject& Page(engine::GameObject& menu, const PanelFrame& frame, const char* name,
                         int tab) {
    // The page covers the whole menu, so its contents can use the same distances from the panel's
    // top as the tabs do.
    engine::GameObject& page = UiFactory::CreateElement(menu, name);
    UiFactory::Stretch(page);
    engine::GameObject& strip = UiFactory::CreateElement(page, "TabStrip");
    // Lies on the bottom 3 units of the tab row. Being a child of the page, it needs no code of
    // its own to follow the chosen tab.
    frame.PutTop(strip, kPad, -kPad, kTabsTop + kTabsHeight - 3.0f, 3.0f);
    engine::Image& mark =
        UiFactory::CreateImage(strip, "Mark", engine::ImageShape::RoundedRectangle, Theme().accent);
    mark.cornerRadius = 1.5f;
    // The mark overlaps the foot of a tab button and must not take the clicks meant for it.
    mark.raycastTarget = false;
    // Halves the row just as Tabs does: tab 0 spans 0 to 0.5, tab 1 spans 0.5 to 1. The inset of
    // 12 at both ends keeps the line shorter than its tab.
    const float from = tab == 0 ? 0.0f : 0.5f;
    UiFactory::Stretch(mark.gameObject(), Vec2{from, 0.0f}, Vec2{from + 0.5f, 1.0f},
                       Vec2{12.0f, 0.0f}, Vec2{-12.0f, 0.0f});
    return page;
}

// Both tabs call the upgrades manager, with true for the upgrades and false for the hold. The
// order of the names has to match the tab numbers passed to Page, or the underline would sit under
// the wrong button.
void Tabs(engine::GameObject& menu, const PanelFrame& frame, engine::Ref<ShipUpgradeMan> ship) {
    engine::GameObject& tabs = UiFactory::CreateElement(menu, "Tabs");
    frame.PutTop(tabs, kPad, -kPad, kTabsTop, kTabsHeight);
    const std::array<std::pair<const char*, const char*>, 2> names{
        {{"BtnUpgrades", "Upgrades"}, {"BtnCargo", "Cargo hold"}}};
    for (int i = 0; i < 2; ++i) {
        const auto& [name, label] = names[static_cast<std::size_t>(i)];
        engine::Button& b = UiFactory::CreateButton(tabs, name, label, engine::ButtonStyle::Ghost);
        const float from = 0.5f * static_cast<float>(i);
        UiFactory::Stretch(b.gameObject(), Vec2{from, 0.0f}, Vec2{from + 0.5f, 1.0f});
        const bool upgrades = i == 0;
        // Captured by value, since the handler runs long after this loop has ended. An empty
        // reference turns the click into a no-op.
        b.onClick.Subscribe([ship, upgrades] {
            if (ship) ship->SwitchMenu(upgrades);
        });
    }
}

void BuildUpgradesPage(engine::GameObject& menu, const PanelFrame& frame, ShipUpgradeMan& ship) {
    const engine::UiTheme& theme = Theme();
    engine::GameObject& page = Page(menu, frame, "MenuUpgrades", 0);
    // A card's place in this list is its upgrade index: the same number picks its button, its
    // value text and the argument of NewSelection. Moving an entry therefore changes which upgrade
    // the card selects.
    const std::array<UpgradeCardLook, ShipUpgradeMan::kUpgradeCount> cards{{
        {"MoveSpeed", "MOVE SPEED", "How fast the ring of ships turns", theme.accent},
        {"CargoSpace", "CARGO SPACE", "Slots in the fleet's hold; a larger hull", theme.accentWarm},
        {"TotalHealth", "HULL", "Hits a ship takes before it is knocked out", theme.success},
        {"DmgPercent", "WEAPONS", "Share of the defences' damage in each shot; a new gun",
         theme.danger},
    }};
    engine::GameObject& row = UiFactory::CreateElement(page, "Cards");
    frame.PutTop(row, kPad, -kPad, kPageTop, kCardHeight);
    const engine::Ref<ShipUpgradeMan> owner = &ship;
    constexpr float kShare = 1.0f / static_cast<float>(ShipUpgradeMan::kUpgradeCount);
    for (int i = 0; i < ShipUpgradeMan::kUpgradeCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        engine::Button& card = UpgradeCard(row, cards[at]);
        const float from = kShare * static_cast<float>(i);
        // Each inner edge gives up half the gap, and the row's outer edges stay flush with the
        // pad. In a row 400 wide, the two outer cards are 94 wide and the inner ones 88.
        UiFactory::Stretch(
            card.gameObject(), Vec2{from, 0.0f}, Vec2{from + kShare, 1.0f},
            Vec2{i == 0 ? 0.0f : kCardGap / 2.0f, 0.0f},
            Vec2{i == ShipUpgradeMan::kUpgradeCount - 1 ? 0.0f : -kCardGap / 2.0f, 0.0f});
        ship.btns[at] = &card;
        // The lookup is used directly, so UpgradeCard has to give each card a child called "Text".
        ship.valueTexts[at] = card.gameObject().FindChild("Text")->GetComponent<engine::Text>();
        card.onClick.Subscribe([owner, i] {
            if (owner) owner->NewSelection(i);
        });
    }

    engine::GameObject& buttons = UiFactory::CreateElement(page, "Buttons");
    // Holds both rows of the page's foot: 56 + 10 + 46 = 112.
    frame.PutTop(buttons, kPad, -kPad, kMainButtonTop, kSecondTop + kSecondHeight - kMainButtonTop);
    engine::Button& buy =
        menu_look::PriceButton(buttons, "BtnBuy", {"What", "Upgrade every ship"}, "Text",
                               engine::ButtonStyle::Primary, 0.0f, kMainButtonHeight);
    // This group is not handed to the manager, unlike the one on the sell button; code that needs
    // it has to get it from the button.
    buy.gameObject().AddComponent<engine::CanvasGroup>();
    ship.buyText = buy.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    // The tag asks the manager for the price through this callback; without a manager it gets an
    // empty quote.
    PriceTag::Attach(
        *ship.buyText, [owner](BuyMode mode) { return owner ? owner->Quote(mode) : std::nullopt; },
        true);
    buy.onClick.Subscribe([owner] {
        if (owner) owner->AttemptBuy();
    });
    engine::Text& note = UiFactory::CreateText(
        buttons, "Note",
        "Every ship of the fleet is refitted at once; prices rise with each purchase.", 14.0f,
        TextAnchor::MiddleCenter);
    note.color = theme.textDim;
    // Anchored to the bottom edge and 46 high, this fills the row that "Sell all cargo" has on the
    // other page.
    UiFactory::Stretch(note.gameObject(), Vec2{0.0f}, Vec2{1.0f, 0.0f}, Vec2{0.0f},
                       Vec2{0.0f, kSecondHeight});
}

void BuildCargoPage(engine::GameObject& menu, const PanelFrame& frame, ShipCargoMan& cargo) {
    const engine::UiTheme& theme = Theme();
    engine::GameObject& page = Page(menu, frame, "MenuCargo", 1);
    // Stays empty here and is not passed to the manager; the slots are made from the template
    // assigned at the end of this function.
    engine::GameObject& holder = UiFactory::CreateElement(page, "CargoHolder");
    frame.PutTop(holder, kPad, -kPad, kPageTop, kHolderHeight);

    engine::Text& sum = UiFactory::CreateText(page, "SumText", "", 15.0f, TextAnchor::MiddleLeft);
    sum.color = theme.textDim;
    // Lets the offer shrink from 15 towards 11, as the strip has a fixed size.
    Fitted(sum, 11.0f);
    frame.PutTop(sum.gameObject(), kPad + 4.0f, -kPad, kSumTop, kSumHeight);

    engine::GameObject& buttons = UiFactory::CreateElement(page, "Buttons");
    frame.PutTop(buttons, kPad, -kPad, kMainButtonTop, kSecondTop + kSecondHeight - kMainButtonTop);
    engine::Button& sell =
        menu_look::PriceButton(buttons, "BtnSell", {"What", "Sell"}, "Text",
                               engine::ButtonStyle::Primary, 0.0f, kMainButtonHeight);
    // Despite their names, these two fields hold the sell button's group and its offer text.
    cargo.btnBuyCanvas = &sell.gameObject().AddComponent<engine::CanvasGroup>();
    cargo.btnBuyText = sell.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    cargo.sumText = &sum;
    engine::Button& sellAll = UiFactory::CreateButton(buttons, "BtnSellAll", "Sell all cargo",
                                                      engine::ButtonStyle::Secondary);
    UiFactory::Stretch(sellAll.gameObject(), Vec2{0.0f}, Vec2{1.0f, 0.0f}, Vec2{0.0f},
                       Vec2{0.0f, kSecondHeight});
    if (auto* bg = sellAll.GetComponent<engine::Image>()) bg->cornerRadius = 14.0f;

    // Shared by both handlers: one sells the selected slots, the other the whole hold, whatever is
    // selected.
    const engine::Ref<ShipCargoMan> owner = &cargo;
    sell.onClick.Subscribe([owner] {
        if (owner) owner->BtnSellSelection();
    });
    sellAll.onClick.Subscribe([owner] {
        if (owner) owner->BtnSellAll();
    });
    cargo.cargoSlotsPrefab = CargoSlotTemplate();
    cargo.mineralSprites = MineralSprites();
}

}  // namespace

engine::CanvasGroup& BuildShipMenu(engine::GameObject& area, UIMan& ui, float barShift) {
    const SideMenu side =
        BuildSideMenu(area, ui, barShift, {"ShipMenu", "FLEET", "Ship Upgrades", kPanelHeight});
    engine::GameObject& menu = side.menu;
    const PanelFrame& frame = side.frame;

    // Both managers exist before the tabs and pages are built, because the builders write to their
    // fields and capture references to them.
    auto& ship = menu.AddComponent<ShipUpgradeMan>();
    auto& cargo = menu.AddComponent<ShipCargoMan>();
    // Relies on BuildSideMenu having made "Header/Title"; the result of the search is not checked.
    ship.Title = menu.Find("Header/Title")->GetComponent<engine::Text>();
    Tabs(menu, frame, &ship);
    BuildUpgradesPage(menu, frame, ship);
    BuildCargoPage(menu, frame, cargo);
    // Comes last, when the title and both pages are in place. True stands for the upgrades, as in
    // SwitchMenu.
    ship.SetCurrentTitle(true);
    return side.group;
}

engine::Prefab CargoSlotTemplate() {
    // Only describes a slot: the function builds the widgets on whatever root it is given.
    return {"CargoSlot", [](engine::GameObject& root) {
                const engine::UiTheme& theme = Theme();
                auto& rect = root.AddComponent<engine::RectTransform>();
                rect.SetAnchors(Vec2{0.0f}, Vec2{0.0f});
                // Anchored to the parent's bottom left corner but placed by its centre, so a slot
                // flush in that corner sits at 22, 22.
                rect.SetPivot(Vec2{0.5f});
                rect.SetSizeDelta(Vec2{kSlotCell});
                // A clear target over the whole cell, so the gaps between plates count too.
                auto& target = root.AddComponent<engine::Image>();
                target.color = Color{0.0f, 0.0f, 0.0f, 0.0f};
                auto& button = root.AddComponent<engine::Button>();

                engine::Image& frame = UiFactory::CreateImage(
                    root, "Frame", engine::ImageShape::RoundedRectangle, theme.accent);
                frame.cornerRadius = 8.0f;
                frame.raycastTarget = false;
                // Plate and picture have a group each, so one can fade without the other.
                auto& frameGroup = frame.gameObject().AddComponent<engine::CanvasGroup>();
                UiFactory::Stretch(frame.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{kSlotInset},
                                   Vec2{-kSlotInset});
                engine::Image& contents = UiFactory::CreateImage(
                    root, "Contents", engine::ImageShape::Rectangle, Color{1.0f});
                contents.raycastTarget = false;
                auto& contentsGroup = contents.gameObject().AddComponent<engine::CanvasGroup>();
                // A new slot looks empty until something raises this alpha.
                contentsGroup.SetAlpha(0.0f);
                // 6 in from the cell's edge, which leaves a 32 wide picture with a rim of 3 of the
                // plate around it.
                UiFactory::Stretch(contents.gameObject(), Vec2{0.0f}, Vec2{1.0f},
                                   Vec2{kSlotInset + 3.0f}, Vec2{-kSlotInset - 3.0f});

                auto& slot = root.AddComponent<CargoSlot>();
                slot.CnvMain = &frameGroup;
                slot.CnvContents = &contentsGroup;
                slot.ImgContents = &contents;
                slot.button = &button;
                const engine::Ref<CargoSlot> owner = &slot;
                button.onClick.Subscribe([owner] {
                    if (owner) owner->BtnSelect();
                });
            }};
}

}  // namespace game
