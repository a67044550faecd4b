#pragma once
// The colony's statistics, kept in the progress record across planets: play time, levels
// won and lost, enemies and bosses destroyed, planets reached, the best income, all the
// money ever earned, and the income of the last twelve hours of play as one sample per
// five minutes (oldest first, the oldest dropped once there are twelve hours of them).
#include <climits>
#include <cstddef>
#include <vector>

#include "game/core/mega_int.hpp"

namespace game {

struct PlayStatistics {
    static constexpr double kSampleSeconds = 300.0;
    static constexpr std::size_t kMaxSamples = 144;

    double secondsPlayed = 0.0;
    int levelsWon = 0;
    int levelsLost = 0;
    int enemiesDestroyed = 0;
    int bossesBeaten = 0;
    int planetsReached = 1;  // the home planet
    MegaInt bestIncomePerSecond;
    MegaInt moneyEarned;
    std::vector<MegaInt> incomeSamples;
    // Play time since the last sample.
    double sinceSample = 0.0;

    // `seconds` more of play at `incomePerSecond`: keeps the best income and takes a
    // sample at every five minutes of play.
    void AddPlayTime(double seconds, MegaInt incomePerSecond);
    void AddSample(MegaInt incomePerSecond);
    // Counts only ever grow, and never wrap around, however long the game is played.
    static void Count(int& counter, int by = 1) {
        if (by > 0) counter = counter > INT_MAX - by ? INT_MAX : counter + by;
    }

    friend bool operator==(const PlayStatistics&, const PlayStatistics&) = default;
};

}  // namespace game
