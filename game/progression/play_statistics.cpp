/*
 * Adds up play time, tracks the best income and keeps a bounded history of income samples.
 */
#include "game/progression/play_statistics.hpp"

namespace game {

void PlayStatistics::AddPlayTime(double seconds, MegaInt incomePerSecond) {
    if (!(seconds > 0.0)) return;
    secondsPlayed += seconds;
    if (incomePerSecond > bestIncomePerSecond) bestIncomePerSecond = incomePerSecond;
    sinceSample += seconds;
    // One long step can owe several samples: 700 seconds from zero adds two and carries 100 over.
    while (sinceSample >= kSampleSeconds) {
        sinceSample -= kSampleSeconds;
        AddSample(incomePerSecond);
    }
}

void PlayStatistics::AddSample(MegaInt incomePerSecond) {
    // Drops enough to leave 143, making room for the new one.
    if (incomeSamples.size() >= kMaxSamples)
        incomeSamples.erase(incomeSamples.begin(),
                            incomeSamples.begin() + static_cast<std::ptrdiff_t>(
                                                        incomeSamples.size() - kMaxSamples + 1));
    incomeSamples.push_back(incomePerSecond);
}

}  // namespace game
