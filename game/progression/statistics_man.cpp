/*
 * Once a frame, adds play time and an income sample to the loaded save's statistics, then brings
 * the boss count and the furthest planet up to date.
 */
#include "game/progression/statistics_man.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "game/enemies/enemy_boss.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"

namespace game {

void StatisticsMan::Update() {
    DataMan* data = DataMan::instance;
    if (!data || !data->Loaded()) return;
    PlayStatistics& s = data->otherData.statistics;
    // Time without the focus is no play; the pause menu's slow motion is.
    if (engine::Time::timeScale > 0.0f)
        s.AddPlayTime(engine::Time::unscaledDeltaTime,
                      data->otherData.damagePerTick * MegaInt(LevelMan::ticksPerSecond));
    // beatenThisRun is a running total, so only its growth since the last frame counts: 3 after 2
    // adds one.
    PlayStatistics::Count(s.bossesBeaten, EnemyBoss::beatenThisRun - bossesSeen_);
    bossesSeen_ = EnemyBoss::beatenThisRun;
    s.planetsReached = std::max(s.planetsReached, data->planetData.planetLevel + 1);
}

}  // namespace game
