/*
 * Builds the whole menu canvas and connects it to UIMan. Two station tables drive both the round
 * buttons on the edge bars and the rows of the main menu, so the two ways into a menu share a name
 * and an action. BuildMenuScreens creates the menus first, then the bars over them, then the locks
 * and glows that look those buttons up by name. Last, it fills UIMan's list of menu groups, whose
 * indices must agree with UIMan's constants, and sets up taps on the planet.
 */
#include "game/scene/menu_screens.hpp"

#include <array>
#include <span>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/progress_manager.hpp"
#include "game/progression/satellite_man.hpp"
#include "game/progression/speech_manager.hpp"
#include "game/scene/ark_screen.hpp"
#include "game/scene/collider_screen.hpp"
#include "game/scene/former_screen.hpp"
#include "game/scene/menu_locks.hpp"
#include "game/scene/menu_look.hpp"
#include "game/scene/reactor_screen.hpp"
#include "game/scene/records_screen.hpp"
#include "game/scene/ship_screen.hpp"
#include "game/scene/shipyard_screen.hpp"
#include "game/scene/space_backdrop.hpp"
#include "game/scene/speech_log_screen.hpp"
#include "game/scene/structure_shop_screen.hpp"
#include "game/shell/canvas_man.hpp"
#include "game/shell/glow_ui.hpp"
#include "game/shell/planet_tap.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "game/shops/structure_ui_man.hpp"
#include "game/shops/structure_upgrade_man.hpp"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;
using menu_look::Line;
using menu_look::Plate;
using menu_look::Rim;
using menu_look::WithAlpha;

// Above the heads-up display, below the dialogue box.
constexpr int kMenuCanvasOrder = 5;
// The stations' rows on either side of the screen's middle.
constexpr float kRowSpacing = 78.0f;
// The height must stay equal to kRowHeight in menu_locks.cpp, which rounds the lock cover and the
// row's halo from it.
constexpr Vec2 kRowSize{270.0f, 64.0f};

// What each menu is reached by: a round button on an edge bar and a row on the main menu.
struct Station {
    // Given to both the bar button and the row. BuildMenuLocks finds them by this name, so a
    // change here needs the same change in its table.
    const char* name;
    const char* title;
    const char* line;
    char32_t icon;
    // Opens the menu; empty for the menus still to come, whose buttons are greyed out.
    void (UIMan::*open)();
};

// The order is the order on screen, from top to bottom, for the bar and for the rows alike.
constexpr std::array<Station, 5> kLeftStations{{
    {"BtnStructures", "Structures", "Build and level defences", engine::icons::kHome,
     &UIMan::ViewLastStructure},
    {"BtnFormer", "Former", "Refit the structures", engine::icons::kGear, &UIMan::ViewFormer},
    {"BtnArk", "Ark", "Ready the colony's launch", engine::icons::kUp, &UIMan::ViewArk},
    {"BtnSpeechLog", "Speech log", "Every message received", engine::icons::kMenu,
     &UIMan::ViewBlackBox},
    {"BtnHighScores", "Records", "High scores and achievements", engine::icons::kStar,
     &UIMan::ViewHighscores},
}};
constexpr std::array<Station, 4> kRightStations{{
    {"BtnShip", "Ship", "Upgrades and cargo", engine::icons::kRight, &UIMan::ViewShip},
    {"BtnReactor", "Reactor", "Planet health and repair", engine::icons::kSun, &UIMan::ViewReactor},
    {"BtnShipyard", "Shipyard", "Fleet size and repair", engine::icons::kPlus,
     &UIMan::ViewShipyard},
    {"BtnCollider", "Collider", "Skip levels, repair the planet", engine::icons::kBolt,
     &UIMan::ViewCollider},
}};

// Row i of n, from the top, about the screen's middle.
float RowY(std::size_t i, std::size_t n) {
    // Centres the rows about zero. Five stations stand at 156, 78, 0, -78 and -156, and four at
    // 117, 39, -39 and -117. `n` must be at least 1, as n - 1 is unsigned and would wrap round at
    // zero.
    return (static_cast<float>(n - 1) / 2.0f - static_cast<float>(i)) * kRowSpacing;
}

// Alpha of the buttons of menus still to come.
constexpr float kGreyedAlpha = 0.4f;

// Shared by the bar buttons and the rows, so a station behaves the same from either. Without an
// action the button is made unusable and faded, and nothing is subscribed.
void Bind(engine::Button& button, UIMan& ui, void (UIMan::*open)()) {
    if (!open) {
        button.SetInteractable(false);
        button.gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(kGreyedAlpha);
        return;
    }
    // The handler keeps a Ref, not the bare reference, and tests it on each click before calling
    // the member function.
    engine::Ref<UIMan> owner = &ui;
    button.onClick.Subscribe([owner, open] {
        if (owner) (owner.Get()->*open)();
    });
}

// One edge bar: a zero-width strip on the travel area's `left` or right edge whose inner
// edge the CanvasMan moves; its buttons sit just inside that edge.
engine::GameObject& Bar(engine::GameObject& parent, const char* name, bool left,
                        std::span<const Station> stations, UIMan& ui) {
    const float x = left ? 0.0f : 1.0f;
    engine::GameObject& bar = UiFactory::CreateElement(parent, name);
    // Both anchors share one x, which is what gives the strip no width of its own.
    UiFactory::Stretch(bar, Vec2{x, 0.0f}, Vec2{x, 1.0f});
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const Station& s = stations[i];
        engine::Button& b =
            UiFactory::CreateIconButton(bar, s.name, s.icon, engine::ButtonStyle::Secondary);
        // The buttons are anchored to the bar's inner edge, so they travel with it when it moves.
        // With a centre 30 inside that edge and a size of 58, a button covers 1 to 59 units in
        // from it.
        UiFactory::Place(b.gameObject(), Vec2{left ? 1.0f : 0.0f, 0.5f}, Vec2{0.5f},
                         Vec2{left ? -menu_look::kBarButtonCentre : menu_look::kBarButtonCentre,
                              RowY(i, stations.size())},
                         Vec2{menu_look::kBarButtonSize});
        if (auto* disc = b.GetComponent<engine::Image>()) disc->shadowSize = 10.0f;
        // The radius is half of kBarButtonSize, and the rim is switched to a circle to match the
        // disc.
        Rim(b.gameObject(), WithAlpha(engine::UiTheme::Default().accent, 0.45f), 29.0f).shape =
            engine::ImageShape::Circle;
        Bind(b, ui, s.open);
    }
    return bar;
}

// A main-menu row: a long pill whose inner end lies under the bar's button (which lets
// pointers through on this menu), with the menu's name and a line about it.
void Row(engine::GameObject& menu, const Station& s, bool left, float shift, float y, UIMan& ui) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    // `shift` is a share of the area's width counted from the row's own side, so the right-hand
    // rows mirror the left-hand ones.
    const float edge = left ? shift : 1.0f - shift;
    engine::Button& row = UiFactory::CreateButton(menu, s.name, "", engine::ButtonStyle::Secondary);
    // Just past the far side of the bar's button.
    constexpr float kOverlap = 3.0f;
    // The pivot is the row's inner end, so the pill grows outwards from there. In an area 1000
    // wide with a `shift` of 0.4, a left row ends at 403 and starts at 133.
    UiFactory::Place(row.gameObject(), Vec2{edge, 0.5f}, Vec2{left ? 1.0f : 0.0f, 0.5f},
                     Vec2{left ? kOverlap : -kOverlap, y}, kRowSize);
    if (auto* pill = row.GetComponent<engine::Image>()) {
        pill->color = WithAlpha(theme.panel, 0.88f);
        pill->cornerRadius = kRowSize.y / 2.0f;
        pill->shadowSize = 12.0f;
    }
    Rim(row.gameObject(), theme.panelEdge, kRowSize.y / 2.0f);
    const TextAnchor align = left ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    // Offsets from the left and right ends. The 74 is on the inner side: with the bar's edge
    // standing at `shift`, the round button reaches 62 units in from the pill's end, which leaves
    // 12 before the words.
    const Vec2 inset = left ? Vec2{24.0f, -74.0f} : Vec2{74.0f, -24.0f};
    // The names "Title" and "Line" matter: BuildMenuLocks looks for them to hide the row's own
    // words under a lock.
    engine::Text& title = Line(row.gameObject(), "Title", s.title, 19.0f, align, theme.text);
    UiFactory::Stretch(title.gameObject(), Vec2{0.0f, 0.45f}, Vec2{1.0f, 1.0f}, Vec2{inset.x, 0.0f},
                       Vec2{inset.y, -6.0f});
    engine::Text& line = Line(row.gameObject(), "Line", s.line, 12.0f, align, theme.textDim);
    line.bold = false;
    UiFactory::Stretch(line.gameObject(), Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.47f}, Vec2{inset.x, 8.0f},
                       Vec2{inset.y, 0.0f});
    Bind(row, ui, s.open);
}

// Each side counts its own rows, so five on the left and four on the right are both centred. The
// returned group becomes UIMan's handle on the main menu.
engine::CanvasGroup& BuildMainMenu(engine::GameObject& area, UIMan& ui) {
    engine::GameObject& menu = UiFactory::CreateElement(area, "MainMenu");
    UiFactory::Stretch(menu);
    auto& group = menu.AddComponent<engine::CanvasGroup>();
    for (std::size_t i = 0; i < kLeftStations.size(); ++i)
        Row(menu, kLeftStations[i], true, UIMan::shiftUIMain, RowY(i, kLeftStations.size()), ui);
    for (std::size_t i = 0; i < kRightStations.size(); ++i)
        Row(menu, kRightStations[i], false, UIMan::shiftUIMain, RowY(i, kRightStations.size()), ui);

    engine::Button& close =
        UiFactory::CreateButton(menu, "BtnClose", "Close", engine::ButtonStyle::Secondary);
    UiFactory::Place(close.gameObject(), Vec2{0.5f, 0.0f}, Vec2{0.5f, 0.0f}, Vec2{0.0f, 30.0f},
                     Vec2{190.0f, 52.0f});
    if (auto* pill = close.GetComponent<engine::Image>()) pill->cornerRadius = 26.0f;
    engine::Image& mark = UiFactory::CreateIcon(close.gameObject(), "Icon", engine::icons::kClose,
                                                engine::UiTheme::Default().textDim);
    // The icon lies over the button, so it must let pointers through or it would catch the clicks
    // meant for the button.
    mark.raycastTarget = false;
    UiFactory::Place(mark.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{22.0f, 0.0f},
                     Vec2{16.0f});
    engine::Ref<UIMan> owner = &ui;
    close.onClick.Subscribe([owner] {
        if (owner) owner->BtnCloseMenu();
    });
    return group;
}

}  // namespace

void BuildMenuScreens(engine::Scene& scene, UIMan& ui, engine::CanvasGroup& inLevelScreen,
                      ReactorUpgradeMan& reactor) {
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "MenuCanvas", kMenuCanvasOrder);
    engine::GameObject& area = UiFactory::CreateElement(canvas.gameObject(), "UI");
    // Shares of the width, such as the `shift` values, are taken of this narrowed area and not of
    // the screen. On a canvas 1920 wide the area is 1760.
    UiFactory::Stretch(area, Vec2{0.0f}, Vec2{1.0f}, Vec2{menu_look::kBarAreaInset, 0.0f},
                       Vec2{-menu_look::kBarAreaInset, 0.0f});

    // Drawn in this order: the menus under the bars, whose buttons finish the main menu's rows.
    engine::CanvasGroup& mainMenu = BuildMainMenu(area, ui);
    const StructureShopScreen shop = BuildStructureShop(area, ui, UIMan::shiftUMenu);
    const FormerScreen former = BuildFormerMenu(area, ui, UIMan::shiftUMenu);
    engine::CanvasGroup& reactorMenu = BuildReactorMenu(area, ui, reactor, UIMan::shiftUMenu);
    engine::CanvasGroup& colliderMenu = BuildColliderMenu(area, ui, UIMan::shiftUMenu);
    engine::CanvasGroup& shipMenu = BuildShipMenu(area, ui, UIMan::shiftUMenu);
    engine::CanvasGroup& shipyardMenu = BuildShipyardMenu(area, ui, UIMan::shiftUMenu);
    engine::CanvasGroup& recordsMenu = BuildRecordsMenu(area, ui, UIMan::shiftUMenu);
    // The Ark's menu needs its upgrade manager. If the scene has none the menu is not built, and
    // its pointer stays null.
    ArkUpgradeMan* ark = scene.FindObjectOfType<ArkUpgradeMan>(true);
    engine::CanvasGroup* arkMenu = ark ? &BuildArkMenu(area, ui, *ark, UIMan::shiftUMenu) : nullptr;
    // The speech log likewise depends on SpeechManager::instance being set before this function
    // runs; otherwise there is no log menu.
    engine::CanvasGroup* speechLog =
        SpeechManager::instance
            ? &BuildSpeechLogMenu(area, ui, *SpeechManager::instance, UIMan::shiftUMenu)
            : nullptr;
    // Created after the menus so that the bars are drawn over them. BuildMenuLocks finds the bars
    // by the paths "MainButtons/BtnLeft" and "MainButtons/BtnRight", so these three names belong
    // together.
    engine::GameObject& buttons = UiFactory::CreateElement(area, "MainButtons");
    UiFactory::Stretch(buttons);
    auto& buttonsGroup = buttons.AddComponent<engine::CanvasGroup>();
    Bar(buttons, "BtnLeft", true, kLeftStations, ui);
    Bar(buttons, "BtnRight", false, kRightStations, ui);
    area.AddComponent<CanvasMan>();
    // The Ark's launch hides every menu while it glows.
    auto& areaGroup = area.AddComponent<engine::CanvasGroup>();
    if (ark) ark->menuGroup = &areaGroup;
    // The story's locks and glows over the stations just built.
    BuildMenuLocks(area, area.AddComponent<ProgressManager>(), area.AddComponent<GlowUI>());

    // One slot for each side menu index and one more at the end. Slots start as null, and those of
    // the Ark and the speech log stay null when their menus were not built, so code that reads the
    // list has to allow for that.
    ui.menus.assign(UIMan::sideMenuCount + 1, nullptr);
    ui.menus[UIMan::mainMenu] = &mainMenu;
    ui.menus[UIMan::structureMenu] = &shop.menu;
    ui.menus[UIMan::formerMenu] = &former.menu;
    ui.menus[UIMan::reactorMenu] = &reactorMenu;
    ui.menus[UIMan::colliderMenu] = &colliderMenu;
    ui.menus[UIMan::shipMenu] = &shipMenu;
    ui.menus[UIMan::shipyardMenu] = &shipyardMenu;
    ui.menus[UIMan::highscoresMenu] = &recordsMenu;
    ui.menus[UIMan::arkMenu] = arkMenu;
    ui.menus[UIMan::blackBoxMenu] = speechLog;
    // The in-level screen is made by the caller and takes the extra last slot, at index
    // sideMenuCount.
    ui.menus.back() = &inLevelScreen;
    ui.MainButtons = &buttonsGroup;
    // UIMan also gets direct pointers to the parts of the structure and former screens it works
    // with, beside their entries in the list.
    ui.structureDetailGroup = &shop.detail;
    ui.structureUIMan = &shop.shop;
    ui.structureUpgradeMan = &former.upgrades;

    // Added to the canvas object rather than to `area`, so it lies outside the group handed to the
    // Ark.
    auto& tap = canvas.gameObject().AddComponent<PlanetTap>();
    tap.uiMan = &ui;
    tap.radius = kHomePlanetRadius;
    // Pairs a satellite with the UIMan call that opens its menu, the same ViewFormer that the
    // "BtnFormer" station uses.
    tap.satellites = {{SatelliteMan::former, &UIMan::ViewFormer}};
}

}  // namespace game
