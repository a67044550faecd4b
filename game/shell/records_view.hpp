#pragma once
// The local profile's own screens, as one side menu with two pages: the best scores with
// their dates, and all the achievements, each lit with the date it was first unlocked or
// dimmed while locked; a chosen one is described in the strip below the grid. The pages
// are read from the profile whenever the menu opens.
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

class RecordsView : public engine::Component {
public:
    static inline RecordsView* instance = nullptr;
    enum Page { scoresPage = 0, achievementsPage = 1 };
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
    std::array<engine::Ref<engine::CanvasGroup>, 2> pages;
    std::array<engine::Ref<engine::Image>, 2> tabs;
    std::vector<ScoreRow> scoreRows;
    engine::Ref<engine::Text> noScores;
    std::vector<Tile> tiles;
    engine::Ref<engine::Text> detailTitle;
    engine::Ref<engine::Text> detailText;
    engine::Ref<engine::Text> detailState;
    // What the game service last answered (a sign-in line).
    engine::Ref<engine::Text> statusText;
    std::vector<AchievementInfo> catalogue;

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
