#pragma once
// The local profile's own screens, as one side menu with three pages: the best scores with
// their dates; all the achievements, each lit with the date it was first unlocked or
// dimmed while locked, a chosen one described in the strip below the grid; and the
// colony's statistics with a graph of its recent income. The pages are read from the
// profile and the progress record whenever the menu opens.
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/progression/achievement_catalogue.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class IncomeGraph;
struct PlayStatistics;

class RecordsView : public engine::Component {
public:
    static inline RecordsView* instance = nullptr;
    enum Page { scoresPage = 0, achievementsPage = 1, statisticsPage = 2 };
    static constexpr std::size_t kPages = 3;
    // A locked achievement's tile is this faint.
    static constexpr float kLockedAlpha = 0.38f;

    struct ScoreRow {
        engine::Ref<engine::GameObject> row;
        engine::Ref<engine::Text> score;
        engine::Ref<engine::Text> money;
        engine::Ref<engine::Text> date;
    };
    struct Tile {
        engine::Ref<engine::CanvasGroup> group;
        engine::Ref<engine::Text> state;
        engine::Ref<engine::Image> badge;
    };

    // --- Set by the scene.
    std::array<engine::Ref<engine::CanvasGroup>, kPages> pages;
    std::array<engine::Ref<engine::Image>, kPages> tabs;
    std::vector<ScoreRow> scoreRows;
    engine::Ref<engine::Text> noScores;
    std::vector<Tile> tiles;
    engine::Ref<engine::Text> detailTitle;
    engine::Ref<engine::Text> detailText;
    engine::Ref<engine::Text> detailState;
    // What the game service last answered (a sign-in line).
    engine::Ref<engine::Text> statusText;
    std::vector<AchievementInfo> catalogue;
    // The statistics page: one value per row of StatisticsRows, the graph and how far back
    // it reaches.
    std::vector<engine::Ref<engine::Text>> statisticsValues;
    engine::Ref<IncomeGraph> incomeGraph;
    engine::Ref<engine::Text> graphSpan;

    Page CurrentPage() const { return page_; }
    int Selected() const { return selected_; }

    // The menu on page `p` (opened unless it is open already).
    void Open(Page p);
    void ShowPage(Page p);
    void Select(int index);
    void Refresh();
    void SetStatus(const std::string& text);

    // "26 Dec 2026" and "26 Dec 2026, 14:05 UTC".
    static std::string DayText(std::chrono::system_clock::time_point t);
    static std::string TimeText(std::chrono::system_clock::time_point t);
    // 21000000 → "21,000,000"; and the money a score stands for, "$100.0 Million".
    static std::string ScoreText(int score);
    static std::string MoneyText(int score);
    struct StatisticsRow {
        const char* caption;
        std::string value;
    };
    // The statistics page's figures, in the order shown.
    static std::vector<StatisticsRow> StatisticsRows(const PlayStatistics& s);

    void Awake() override { instance = this; }
    void OnEnable() override { Refresh(); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    Page page_ = scoresPage;
    int selected_ = 0;
    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
