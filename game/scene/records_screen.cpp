/*
 * Builds the records menu: a side panel with three tabs over three pages that share one rectangle.
 * A RecordsView on the menu object receives pointers to the rows, tiles, labels and graph as they
 * are made, and the texts left blank here are for it to fill. The achievement catalogue has to be
 * loaded into the view before the pages are built, because the tiles read their titles and icons
 * from it. The first page is shown last, when the view holds all its parts. The page heights
 * derive from the achievement grid, so the number of achievements sets the height of the whole
 * panel.
 */
#include "game/scene/records_screen.hpp"

#include <string>

#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/achi_man.hpp"
#include "game/progression/google_manager.hpp"
#include "game/progression/local_profile.hpp"
#include "game/progression/play_statistics.hpp"
#include "game/scene/achievement_badge.hpp"
#include "game/scene/menu_look.hpp"
#include "game/scene/side_menu.hpp"
#include "game/shell/income_graph.hpp"
#include "game/shell/records_view.hpp"

namespace game {

namespace {

using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;
using menu_look::Line;
using menu_look::PanelFrame;

constexpr float kPad = menu_look::kPanelPad;
constexpr float kTabsTop = menu_look::kHeaderHeight + 4.0f;
constexpr float kTabHeight = 38.0f;
constexpr float kTabWidth = 150.0f;
constexpr float kPageTop = kTabsTop + kTabHeight + 12.0f;
constexpr int kColumns = 4;
// Division rounded up, so a last row that is only partly filled still gets its height: 28
// achievements in 4 columns make 7 rows, 29 would make 8. Seven rows give a grid of 7 * 48 + 6 * 6
// = 372.
constexpr int kRows = (AchiMan::kAchievementCount + kColumns - 1) / kColumns;
constexpr float kTileHeight = 48.0f;
constexpr float kTileGap = 6.0f;
constexpr float kGridHeight = kRows * kTileHeight + (kRows - 1) * kTileGap;
constexpr float kDetailHeight = 54.0f;
constexpr float kPanelHeight = kPageTop + kGridHeight + 8.0f + kDetailHeight + kPad;
constexpr float kScoreHeaderHeight = 22.0f;
// The score rows share what the grid and the detail box take on the achievements page, so both
// pages end at the same height. With a grid of 372 that is 372 + 8 + 54 - 22 = 412, or 41.2 a row
// for ten scores.
constexpr float kScoreRowHeight = (kGridHeight + 8.0f + kDetailHeight - kScoreHeaderHeight) /
                                  static_cast<float>(LocalProfile::kMaxScores);

engine::Text& Cell(engine::GameObject& parent, const char* name, const std::string& text,
                   float size, TextAnchor align, engine::Color color, float from, float to) {
    engine::Text& t = Line(parent, name, text, size, align, color);
    // The 6 on either side keeps neighbouring columns 12 apart. Headings and rows pass the same
    // shares and span the same page width, which is what lines them up.
    UiFactory::Stretch(t.gameObject(), Vec2{from, 0.0f}, Vec2{to, 1.0f}, Vec2{6.0f, 0.0f},
                       Vec2{-6.0f, 0.0f});
    return t;
}

// Column shares of a score row: rank, score, money, date.
constexpr float kColScore = 0.1f, kColMoney = 0.36f, kColDate = 0.64f;

void BuildScoresPage(engine::GameObject& page, RecordsView& view) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::GameObject& head = UiFactory::CreateElement(page, "Heading");
    UiFactory::Stretch(head, Vec2{0.0f, 1.0f}, Vec2{1.0f}, Vec2{0.0f, -kScoreHeaderHeight},
                       Vec2{0.0f});
    Cell(head, "Rank", "#", 11.0f, TextAnchor::MiddleLeft, theme.accent, 0.0f, kColScore);
    Cell(head, "Score", "SCORE", 11.0f, TextAnchor::MiddleLeft, theme.accent, kColScore, kColMoney);
    Cell(head, "Money", "MONEY HELD", 11.0f, TextAnchor::MiddleLeft, theme.accent, kColMoney,
         kColDate);
    Cell(head, "Date", "SET ON", 11.0f, TextAnchor::MiddleRight, theme.accent, kColDate, 1.0f);
    // One row is built for each score the profile can hold, however many it has now. The best one
    // stands out by a denser plate, a rim and a warmer colour.
    for (std::size_t i = 0; i < LocalProfile::kMaxScores; ++i) {
        engine::Image& row =
            menu_look::Plate(page, "Row" + std::to_string(i), i == 0 ? 0.95f : 0.6f, 10.0f);
        const float top = kScoreHeaderHeight + static_cast<float>(i) * kScoreRowHeight;
        // The 3 is taken off the row's bottom edge and becomes the gap to the next one. At 41.2 a
        // row, the first plate spans 22 to 60.2 below the page's top and the second starts at
        // 63.2.
        UiFactory::Stretch(row.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f},
                           Vec2{0.0f, -top - kScoreRowHeight + 3.0f}, Vec2{0.0f, -top});
        if (i == 0) menu_look::Rim(row.gameObject(), theme.accentWarm, 10.0f);
        engine::GameObject& r = row.gameObject();
        Cell(r, "Rank", "#" + std::to_string(i + 1), 15.0f, TextAnchor::MiddleLeft,
             i == 0 ? theme.accentWarm : theme.textDim, 0.0f, kColScore);
        engine::Text& score = Cell(r, "Score", "", 17.0f, TextAnchor::MiddleLeft,
                                   i == 0 ? theme.accentWarm : theme.text, kColScore, kColMoney);
        engine::Text& money =
            Cell(r, "Money", "", 14.0f, TextAnchor::MiddleLeft, theme.text, kColMoney, kColDate);
        money.bold = false;
        menu_look::Fitted(money, 10.0f);
        engine::Text& date =
            Cell(r, "Date", "", 13.0f, TextAnchor::MiddleRight, theme.textDim, kColDate, 1.0f);
        date.bold = false;
        // Pushed in rank order, so scoreRows[0] is the row labelled "#1".
        view.scoreRows.push_back({&r, &score, &money, &date});
    }
    engine::Text& empty = UiFactory::CreateText(
        page, "Empty", "No scores yet.\nWin a level and the colony's money sets the first.", 17.0f,
        TextAnchor::MiddleCenter);
    empty.color = theme.textDim;
    // Lies across the middle of the rows, not in a space of its own, so it is meant to show only
    // while the rows have nothing to say.
    UiFactory::Stretch(empty.gameObject(), Vec2{0.0f, 0.45f}, Vec2{1.0f, 0.75f});
    view.noScores = &empty;
}

void BuildAchievementsPage(engine::GameObject& page, RecordsView& view) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::GameObject& grid = UiFactory::CreateElement(page, "Grid");
    UiFactory::Stretch(grid, Vec2{0.0f, 1.0f}, Vec2{1.0f}, Vec2{0.0f, -kGridHeight}, Vec2{0.0f});
    const engine::Ref<RecordsView> owner = &view;
    const float share = 1.0f / static_cast<float>(kColumns);
    for (int i = 0; i < AchiMan::kAchievementCount; ++i) {
        // The catalogue is indexed by achievement number and needs an entry for each number below
        // kAchievementCount.
        const AchievementInfo& info = view.catalogue[static_cast<std::size_t>(i)];
        engine::Button& b = UiFactory::CreateButton(grid, "Tile" + std::to_string(i), "",
                                                    engine::ButtonStyle::Secondary);
        engine::GameObject& tile = b.gameObject();
        // The button's own label stays off; the title and state lines made below take its place.
        if (engine::GameObject* label = tile.FindChild("Text")) label->SetActive(false);
        if (auto* plate = tile.GetComponent<engine::Image>()) {
            plate->color = theme.surface;
            plate->cornerRadius = 12.0f;
        }
        menu_look::Rim(tile, menu_look::WithAlpha(info.icon.color, 0.4f), 12.0f);
        const int column = i % kColumns, row = i / kColumns;
        const float from = share * static_cast<float>(column);
        const float top = static_cast<float>(row) * (kTileHeight + kTileGap);
        // Tile 13 falls in column 1, row 3: it starts at a quarter of the width and spans 162 to
        // 210 below the grid's top, as each row takes 48 + 6. Only inner sides give up half a gap,
        // so the outer columns stay flush with the page.
        UiFactory::Stretch(tile, Vec2{from, 1.0f}, Vec2{from + share, 1.0f},
                           Vec2{column == 0 ? 0.0f : kTileGap / 2.0f, -top - kTileHeight},
                           Vec2{column == kColumns - 1 ? 0.0f : -kTileGap / 2.0f, -top});
        auto& group = tile.AddComponent<engine::CanvasGroup>();
        engine::GameObject& holder = UiFactory::CreateElement(tile, "Badge");
        // The badge is 40 wide and starts 5 from the tile's left edge, so it ends at 45; the 52
        // used by both text lines leaves 7 after it.
        UiFactory::Place(holder, Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{5.0f, 0.0f}, Vec2{40.0f});
        engine::Image& badge = BuildAchievementBadge(holder, "Disc", info.icon, i);
        engine::Text& title =
            Line(tile, "Title", info.title, 13.0f, TextAnchor::MiddleLeft, theme.text);
        menu_look::Fitted(title, 9.0f);
        UiFactory::Stretch(title.gameObject(), Vec2{0.0f, 0.48f}, Vec2{1.0f}, Vec2{52.0f, 0.0f},
                           Vec2{-6.0f, -3.0f});
        engine::Text& state = Line(tile, "State", "", 11.0f, TextAnchor::MiddleLeft, theme.textDim);
        state.bold = false;
        UiFactory::Stretch(state.gameObject(), Vec2{0.0f}, Vec2{1.0f, 0.5f}, Vec2{52.0f, 3.0f},
                           Vec2{-6.0f, 0.0f});
        b.onClick.Subscribe([owner, i] {
            if (owner) owner->Select(i);
        });
        // Tiles are pushed in achievement order, so an index into tiles is the same number that
        // the press hands to Select.
        view.tiles.push_back({&group, &state, &badge});
    }

    engine::Image& detail = menu_look::Plate(page, "Detail", 0.9f, 12.0f);
    // Hangs from the page's bottom while the grid hangs from its top. The 8 between them is not
    // set here: it comes from kPanelHeight, which adds it to the two heights.
    UiFactory::Stretch(detail.gameObject(), Vec2{0.0f}, Vec2{1.0f, 0.0f}, Vec2{0.0f},
                       Vec2{0.0f, kDetailHeight});
    menu_look::Rim(detail.gameObject(), theme.panelEdge, 12.0f);
    engine::GameObject& d = detail.gameObject();
    engine::Text& name = Line(d, "Title", "", 16.0f, TextAnchor::MiddleLeft, theme.text);
    // The upper half is split 60 to 40 between title and state, and the description has the whole
    // lower half.
    UiFactory::Stretch(name.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.6f, 1.0f}, Vec2{14.0f, 0.0f},
                       Vec2{0.0f, -4.0f});
    menu_look::Fitted(name, 11.0f);
    engine::Text& state = Line(d, "State", "", 12.0f, TextAnchor::MiddleRight, theme.textDim);
    UiFactory::Stretch(state.gameObject(), Vec2{0.6f, 0.5f}, Vec2{1.0f}, Vec2{0.0f},
                       Vec2{-14.0f, -4.0f});
    menu_look::Fitted(state, 9.0f);
    engine::Text& text = Line(d, "Text", "", 13.0f, TextAnchor::MiddleLeft, theme.textDim);
    text.bold = false;
    UiFactory::Stretch(text.gameObject(), Vec2{0.0f}, Vec2{1.0f, 0.5f}, Vec2{14.0f, 4.0f},
                       Vec2{-14.0f, 0.0f});
    menu_look::Fitted(text, 10.0f);
    view.detailTitle = &name;
    view.detailText = &text;
    view.detailState = &state;
}

constexpr float kStatRowHeight = 40.0f;
constexpr float kStatRowGap = 6.0f;
constexpr int kStatRowsPerColumn = 4;
constexpr float kStatsHeight =
    kStatRowsPerColumn * kStatRowHeight + (kStatRowsPerColumn - 1) * kStatRowGap;
// Four rows take 4 * 40 + 3 * 6 = 178, so the graph starts at 190. With a grid of 372 it gets the
// remaining 434 - 190 = 244, and the page ends level with the other two.
constexpr float kGraphTop = kStatsHeight + 12.0f;
constexpr float kGraphHeight = kGridHeight + 8.0f + kDetailHeight - kGraphTop;
constexpr float kGraphCaption = 26.0f;
constexpr float kGraphInset = 14.0f;

void BuildStatisticsPage(engine::GameObject& page, RecordsView& view) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    // Asked for with empty statistics because only the captions are used here; the value texts are
    // kept for the view to fill.
    const std::vector<RecordsView::StatisticsRow> rows = RecordsView::StatisticsRows({});
    for (int c = 0; c < 2; ++c) {
        engine::GameObject& column = UiFactory::CreateElement(page, "Column" + std::to_string(c));
        UiFactory::Stretch(column, Vec2{0.5f * static_cast<float>(c), 1.0f},
                           Vec2{0.5f * static_cast<float>(c + 1), 1.0f},
                           Vec2{c == 0 ? 0.0f : kStatRowGap / 2.0f, -kStatsHeight},
                           Vec2{c == 0 ? -kStatRowGap / 2.0f : 0.0f, 0.0f});
        for (int r = 0; r < kStatRowsPerColumn; ++r) {
            // Rows run down the first column and then the second: row 1 of column 1 is entry 5. A
            // list shorter than eight ends early, and entries past the eighth would get no row, so
            // a longer list needs a larger kStatRowsPerColumn.
            const std::size_t i = static_cast<std::size_t>(c * kStatRowsPerColumn + r);
            if (i >= rows.size()) break;
            // Pushed in the order of the list, so a value's index here equals its index in
            // StatisticsRows. Entries from 6 on are set off in the warm accent.
            view.statisticsValues.emplace_back(&menu_look::StatRow(
                column, "Row" + std::to_string(i), rows[i].caption,
                i >= 6 ? theme.accentWarm : theme.text,
                static_cast<float>(r) * (kStatRowHeight + kStatRowGap), kStatRowHeight));
        }
    }

    engine::Image& plate = menu_look::Plate(page, "Graph", 0.9f, 12.0f);
    UiFactory::Stretch(plate.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f},
                       Vec2{0.0f, -kGraphTop - kGraphHeight}, Vec2{0.0f, -kGraphTop});
    menu_look::Rim(plate.gameObject(), theme.panelEdge, 12.0f);
    engine::GameObject& g = plate.gameObject();
    auto& graph = g.AddComponent<IncomeGraph>();
    engine::Text& span = Line(g, "Span", "", 12.0f, TextAnchor::MiddleLeft, theme.textDim);
    UiFactory::Stretch(span.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f},
                       Vec2{kGraphInset, -kGraphCaption}, Vec2{-kGraphInset, 0.0f});
    view.graphSpan = &span;
    engine::Text& top = Line(g, "Top", "", 12.0f, TextAnchor::MiddleRight, theme.accentWarm);
    // The same strip as the span's text above: one is aligned left and the other right, so they
    // share a line as long as both stay short.
    UiFactory::Stretch(top.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f},
                       Vec2{kGraphInset, -kGraphCaption}, Vec2{-kGraphInset, 0.0f});
    engine::Text& bottom = Line(g, "Bottom", "", 12.0f, TextAnchor::MiddleRight, theme.textDim);
    UiFactory::Stretch(bottom.gameObject(), Vec2{0.0f}, Vec2{1.0f, 0.0f}, Vec2{kGraphInset, 0.0f},
                       Vec2{-kGraphInset, kGraphCaption});
    engine::GameObject& plot = UiFactory::CreateElement(g, "Plot");
    // Keeps clear of the caption strips at the top and bottom by 4 more. In a plate 244 high, that
    // leaves the plot 244 - 2 * 30 = 184.
    UiFactory::Stretch(plot, Vec2{0.0f}, Vec2{1.0f}, Vec2{kGraphInset, kGraphCaption + 4.0f},
                       Vec2{-kGraphInset, -kGraphCaption - 4.0f});
    engine::Text& empty = UiFactory::CreateText(
        g, "Empty", "The graph begins after ten minutes of play.", 15.0f, TextAnchor::MiddleCenter);
    empty.color = theme.textDim;
    UiFactory::Stretch(empty.gameObject());
    // The graph is given its plot, colour and three labels; the span text alone goes to the view.
    graph.plot = &plot;
    graph.lineColor = theme.accent;
    graph.topLabel = &top;
    graph.bottomLabel = &bottom;
    graph.emptyLabel = &empty;
    view.incomeGraph = &graph;
}

engine::Image& Tab(engine::GameObject& tabs, const char* name, const char* label, float x) {
    engine::Button& b = UiFactory::CreateButton(tabs, name, label, engine::ButtonStyle::Secondary);
    UiFactory::Place(b.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{x, 0.0f},
                     Vec2{kTabWidth, kTabHeight});
    // The image is returned because the view's tabs are kept as images; callers fetch the button
    // back from it to subscribe. A radius of half the height makes the ends round.
    auto* pill = b.GetComponent<engine::Image>();
    pill->cornerRadius = kTabHeight / 2.0f;
    return *pill;
}

}  // namespace

engine::CanvasGroup& BuildRecordsMenu(engine::GameObject& area, UIMan& ui, float barShift) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    const SideMenu side = BuildSideMenu(
        area, ui, barShift, {"RecordsMenu", "LOCAL PROFILE", "Records", kPanelHeight, true});
    engine::GameObject& menu = side.menu;
    const PanelFrame& frame = side.frame;
    auto& view = menu.AddComponent<RecordsView>();
    const engine::App* app = engine::App::Current();
    // Has to come before the page loop, which reads the catalogue while it builds the tiles.
    view.catalogue = LoadAchievementCatalogue(app ? app->AssetsFolder() / "achievements.json" : "");

    engine::GameObject& tabs = UiFactory::CreateElement(menu, "Tabs");
    frame.PutTop(tabs, kPad, -kPad, kTabsTop, kTabHeight);
    engine::Image& scoresTab = Tab(tabs, "TabScores", "High scores", 0.0f);
    engine::Image& achisTab = Tab(tabs, "TabAchievements", "Achievements", kTabWidth + 10.0f);
    engine::Image& statsTab = Tab(tabs, "TabStatistics", "Statistics", 2.0f * (kTabWidth + 10.0f));
    // The service opens its own screens; the achievements' button shows what it answered.
    scoresTab.GetComponent<engine::Button>()->onClick.Subscribe([] {
        if (GoogleManager::instance) GoogleManager::instance->BtnShowLeaderboard();
    });
    const engine::Ref<RecordsView> owner = &view;
    achisTab.GetComponent<engine::Button>()->onClick.Subscribe([owner] {
        if (!GoogleManager::instance || !owner) return;
        owner->SetStatus(GoogleManager::instance->ShowAchis());
    });
    // The statistics have no screen in the service, so this handler turns the page itself.
    statsTab.GetComponent<engine::Button>()->onClick.Subscribe([owner] {
        if (owner) owner->ShowPage(RecordsView::statisticsPage);
    });
    engine::Text& status = Line(tabs, "Status", "", 12.0f, TextAnchor::MiddleRight, theme.textDim);
    // Tabs start every 160, at 0, 160 and 320, so the status takes what is left of the strip from
    // 480 on.
    UiFactory::Stretch(status.gameObject(), Vec2{0.0f}, Vec2{1.0f},
                       Vec2{3.0f * (kTabWidth + 10.0f), 0.0f}, Vec2{0.0f});
    menu_look::Fitted(status, 9.0f);
    view.statusText = &status;
    view.tabs = {&scoresTab, &achisTab, &statsTab};

    // Indexed by page number, so the names must stand in the order of the view's page constants,
    // with one for each page up to kPages.
    const char* names[] = {"Scores", "Achievements", "Statistics"};
    for (int p = 0; p < static_cast<int>(RecordsView::kPages); ++p) {
        engine::GameObject& page = UiFactory::CreateElement(menu, names[p]);
        frame.PutTop(page, kPad, -kPad, kPageTop, kPanelHeight - kPageTop - kPad);
        view.pages[static_cast<std::size_t>(p)] = &page.AddComponent<engine::CanvasGroup>();
        if (p == RecordsView::scoresPage)
            BuildScoresPage(page, view);
        else if (p == RecordsView::achievementsPage)
            BuildAchievementsPage(page, view);
        else
            BuildStatisticsPage(page, view);
    }
    // Comes after the loop because the view's pages, tabs and texts have to be in place before it
    // can switch between them.
    view.ShowPage(RecordsView::scoresPage);
    return side.group;
}

}  // namespace game
