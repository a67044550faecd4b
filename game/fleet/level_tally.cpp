/*
 * Counts level results through event subscriptions made on enable and dropped on disable. The
 * summary callback reads the counters when the summary is built, so it reports their values at
 * that moment.
 */
#include "game/fleet/level_tally.hpp"

#include "engine/platform/app.hpp"
#include "game/enemies/enemy_boss.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/save_ranges.hpp"

namespace game {

void LevelTally::OnEnable() {
    // The callbacks capture this component, so they must be unsubscribed before it goes away.
    winToken_ = LevelMan::LvWin.Subscribe([this] { ++levelsWon; });
    failToken_ = LevelMan::LvFail.Subscribe([this] { ++levelsLost; });
    if (engine::App* app = engine::App::Current())
        summaryToken_ = app->onSummary.Subscribe([this](nlohmann::json& summary) {
            summary["levelsWon"] = levelsWon;
            summary["levelsLost"] = levelsLost;
            summary["bossesBeaten"] = EnemyBoss::beatenThisRun;
            // The goodbye is the last of the last stories: told, the index has passed it.
            summary["ending"] = DataMan::Data().lastStoryIndex >= kLastStories;
        });
}

void LevelTally::OnDisable() {
    LevelMan::LvWin.Unsubscribe(winToken_);
    LevelMan::LvFail.Unsubscribe(failToken_);
    if (engine::App* app = engine::App::Current(); app && summaryToken_)
        app->onSummary.Unsubscribe(summaryToken_);
    // Zero marks no summary subscription, so a later disable does not hand back an old token.
    summaryToken_ = 0;
}

}  // namespace game
