/*
 * Fills the highscores menu's pages with scores, achievements and play statistics. Open brings the
 * menu up if needed and passes to ShowPage, which switches pages and tabs and then calls Refresh.
 * Refresh reads the signed-in local profile and DataMan's statistics and rewrites the widgets of
 * every page, not just the visible one. Without a signed-in profile the score list is empty and
 * the achievements read as locked, while the statistics still appear. Widgets are held by
 * references that may be empty, so each is tested before use.
 */
#include "game/shell/records_view.hpp"

#include <algorithm>
#include <ctime>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "game/core/mega_int.hpp"
#include "game/core/number_text.hpp"
#include "game/core/tovik_library.hpp"
#include "game/progression/achi_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/google_manager.hpp"
#include "game/progression/local_profile_service.hpp"
#include "game/progression/play_statistics.hpp"
#include "game/shell/income_graph.hpp"
#include "game/shell/ui_man.hpp"

namespace game {

namespace {

// Null without a GoogleManager, without a local profile service, or while that service is not
// signed in; callers treat all three alike.
const LocalProfile* Profile() {
    const GoogleManager* g = GoogleManager::instance;
    const LocalProfileService* local = g ? g->LocalProfile() : nullptr;
    return local && local->IsSignedIn() ? &local->Profile() : nullptr;
}

// The first unlock of achievement `index` in the profile, if any.
const LocalProfile::TimePoint* UnlockedAt(const LocalProfile* profile, int index) {
    if (!profile) return nullptr;
    // The index is not checked here, so callers must keep it within the ID table. Before AchiMan
    // exists the default IDs serve instead.
    const std::string id =
        AchiMan::instance ? AchiMan::instance->achiIDs[static_cast<std::size_t>(index)].androidID
                          : AchiMan::DefaultIDs()[static_cast<std::size_t>(index)].androidID;
    const auto it = profile->achievements.find(id);
    return it == profile->achievements.end() ? nullptr : &it->second;
}

std::string Format(std::chrono::system_clock::time_point t, const char* format) {
    const std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm utc{};
    gmtime_r(&secs, &utc);
    // Room for both formats used below; the longer gives text such as "05 Mar 2024, 14:07 UTC", 22
    // characters.
    char buffer[48];
    std::strftime(buffer, sizeof buffer, format, &utc);
    return buffer;
}

}  // namespace

std::string RecordsView::DayText(std::chrono::system_clock::time_point t) {
    return Format(t, "%d %b %Y");
}

std::string RecordsView::TimeText(std::chrono::system_clock::time_point t) {
    return Format(t, "%d %b %Y, %H:%M UTC");
}

std::string RecordsView::ScoreText(int score) {
    std::string digits = std::to_string(score);
    // Works from the right so that earlier insertions do not shift later positions: 1234567 takes
    // a comma at 4, then at 1, giving 1,234,567. For negative scores the limit is 1, which keeps a
    // comma from following the sign: -123456 becomes -123,456.
    for (int at = static_cast<int>(digits.size()) - 3; at > (score < 0 ? 1 : 0); at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string RecordsView::MoneyText(int score) {
    // A score is the money's mantissa plus its power of ten times 10^7.
    constexpr int kPowerStep = 10000000;
    // For example, 23000045 splits into mantissa 3000045 and power 2.
    return "$" + AmountText(MegaInt(static_cast<float>(score % kPowerStep), score / kPowerStep));
}

// Refresh pairs these rows with statisticsValues by position, so a change of order here must be
// made in the widgets too.
std::vector<RecordsView::StatisticsRow> RecordsView::StatisticsRows(const PlayStatistics& s) {
    return {
        {"Time played", TovikLibrary::ShortTimeText(s.secondsPlayed)},
        {"Levels won", ScoreText(s.levelsWon)},
        {"Levels lost", ScoreText(s.levelsLost)},
        {"Enemies destroyed", ScoreText(s.enemiesDestroyed)},
        {"Bosses beaten", ScoreText(s.bossesBeaten)},
        {"Planets reached", ScoreText(s.planetsReached)},
        {"Best income", "$" + RateText(s.bestIncomePerSecond) + "/s"},
        {"Money earned", "$" + AmountText(s.moneyEarned)},
    };
}

// Calls ViewHighscores only when that menu is not already on view, then shows the requested page
// in either case.
void RecordsView::Open(Page p) {
    if (UIMan* ui = UIMan::instance;
        ui && (ui->currentMenu != UIMan::highscoresMenu || ui->ViewIsReset()))
        ui->ViewHighscores();
    ShowPage(p);
}

void RecordsView::ShowPage(Page p) {
    page_ = p;
    const engine::UiTheme& theme = engine::UiTheme::Default();
    // One index serves both lists, so tabs needs an entry for each page, in the order of the Page
    // values.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const bool shown = static_cast<int>(i) == p;
        if (engine::CanvasGroup* g = pages[i].Get()) g->gameObject().SetActive(shown);
        if (engine::Image* tab = tabs[i].Get()) tab->color = shown ? theme.accent : theme.surface;
    }
    Refresh();
}

void RecordsView::SetStatus(const std::string& text) {
    if (engine::Text* t = statusText.Get()) t->text = text;
}

void RecordsView::Select(int index) {
    // An index outside the catalogue leaves the previous selection and its details as they were.
    if (index < 0 || index >= static_cast<int>(catalogue.size())) return;
    selected_ = index;
    const AchievementInfo& info = catalogue[static_cast<std::size_t>(index)];
    const LocalProfile::TimePoint* at = UnlockedAt(Profile(), index);
    const engine::UiTheme& theme = engine::UiTheme::Default();
    if (engine::Text* t = detailTitle.Get()) t->text = info.title;
    if (engine::Text* t = detailText.Get()) t->text = info.description;
    if (engine::Text* t = detailState.Get()) {
        t->text = at ? "Unlocked " + TimeText(*at) : "Locked";
        t->color = at ? theme.success : theme.textDim;
    }
}

void RecordsView::Refresh() {
    const LocalProfile* profile = Profile();
    const engine::UiTheme& theme = engine::UiTheme::Default();
    // Stands in for the scores when there is no profile, so the code below handles an empty list
    // and needs no null case.
    const std::vector<LocalProfile::Score> none;
    const std::vector<LocalProfile::Score>& scores =
        profile && GoogleManager::instance ? profile->Scores(GoogleManager::instance->leaderboardID)
                                           : none;
    for (std::size_t i = 0; i < scoreRows.size(); ++i) {
        const ScoreRow& r = scoreRows[i];
        // The number of rows is fixed by the widgets: spare rows are hidden, and scores beyond the
        // last row are not shown.
        const bool has = i < scores.size();
        if (engine::GameObject* row = r.row.Get()) row->SetActive(has);
        if (!has) continue;
        if (engine::Text* t = r.score.Get()) t->text = ScoreText(scores[i].score);
        if (engine::Text* t = r.money.Get()) t->text = MoneyText(scores[i].score);
        if (engine::Text* t = r.date.Get()) t->text = TimeText(scores[i].at);
    }
    if (engine::Text* t = noScores.Get()) t->gameObject().SetActive(scores.empty());

    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile& tile = tiles[i];
        // A tile's position is its achievement index, the same one that Select and the catalogue
        // use.
        const LocalProfile::TimePoint* at = UnlockedAt(profile, static_cast<int>(i));
        if (engine::CanvasGroup* g = tile.group.Get()) g->SetAlpha(at ? 1.0f : kLockedAlpha);
        if (engine::Text* t = tile.state.Get()) {
            t->text = at ? DayText(*at) : "Locked";
            t->color = at ? theme.success : theme.textDim;
        }
        // The unlocked badges glow in their own colour.
        if (engine::Image* b = tile.badge.Get(); b && i < catalogue.size()) {
            const engine::Color c = catalogue[i].icon.color;
            // With no offset the shadow spreads evenly around the badge as a halo; size 0 removes
            // it for a locked one.
            b->shadowSize = at ? 12.0f : 0.0f;
            b->shadowOffset = engine::Vec2{0.0f};
            b->shadowColor = engine::Color{c.r, c.g, c.b, 0.6f};
        }
    }
    // Selecting the same entry again brings its detail text up to date, as it may have been
    // unlocked since the last refresh.
    Select(selected_);

    const PlayStatistics& stats = DataMan::Data().statistics;
    const std::vector<StatisticsRow> rows = StatisticsRows(stats);
    for (std::size_t i = 0; i < statisticsValues.size() && i < rows.size(); ++i)
        if (engine::Text* t = statisticsValues[i].Get()) t->text = rows[i].value;
    if (IncomeGraph* graph = incomeGraph.Get()) graph->Show(stats.incomeSamples);
    if (engine::Text* t = graphSpan.Get()) {
        const std::size_t n = stats.incomeSamples.size();
        // A span needs two samples, and n samples enclose n - 1 intervals: 61 of them cover 60
        // times kSampleSeconds. With fewer than two the caption is blank.
        t->text = n < 2 ? std::string()
                        : "Income per second, the last " +
                              TovikLibrary::ShortTimeText(PlayStatistics::kSampleSeconds *
                                                          static_cast<double>(n - 1));
    }
}

}  // namespace game
