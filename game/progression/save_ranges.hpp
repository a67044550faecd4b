#pragma once
// The range of every number a saved game holds, and the one place where a loaded record is
// held to them. No game played leaves these ranges; a file that does was edited or damaged,
// and its numbers would otherwise overflow a formula or stall the start (a fleet of a
// hundred thousand ships, a price raised to the power two billion step by step). A value
// outside its range is brought to the nearest end; a value with no nearest end (an unknown
// choice, a big number that is negative or not finite) takes its fresh-game value; an index
// past its table, or a count past its list, is dropped. Each change is one log line naming
// the field, the value found and the value used.
//
// | Field                                          | Range                                  |
// |------------------------------------------------|----------------------------------------|
// | planetData.structureLevels[k]                  | 0 … kMaxLevel                          |
// | planetData.planetLevel                         | 0 … planets − 1                        |
// | otherData.currentLevel                         | 0 … kMaxLevel                          |
// | money, citizens, citizensAwait, damagePerTick, | finite and not negative                |
// | lastHealth                                     |                                        |
// | fleetUpgrades                                  | 0 … the fleet-size ladder's steps      |
// | repairUpgrades                                 | 0 … the repair ladder's steps (3)      |
// | shipUpgradeLevels[u]                           | 0 … the last entry of upgrade u's table|
// | soundVolumes[i]                                | 0 … 1                                  |
// | reactorLevels                                  | 0 … kMaxLevel, 0 … 20, 0 … 15          |
// | reactorSlider                                  | 0 … 100                                |
// | powerupQuants                                  | one per powerup, each 0 … its pips     |
// | progressInts[i]                                | a menu block, 0 … progressBlocks − 1   |
// | qualityIndex, qualityLevel                     | 0 … the platform's last quality level  |
// | currentBossLevel                               | 0 (none) … storyBosses                 |
// | currentPlayState, controlScheme                | one of their five and four values      |
// | lastStoryIndex                                 | 0 … kLastStories (told them all)       |
// | precentDamMult                                 | 0.4 … 1.35                             |
// | glowsShown[i]                                  | a glow, 0 … glows − 1                  |
// | screenLevel                                    | 0 … 3, the platform's screen modes     |
// | resLevel                                       | 0 … 27, the settings' resolutions      |
// | highscore                                      | 0 and up                               |
// | numberNotation                                 | 0 … 2, the number notations            |
// | frameCap                                       | one of the frame caps (30, 60, 0)      |
// | interfaceScale                                 | 75 … 150 (percent)                     |
// | otherData.lastPlayed                           | 2025-01-01 … a day from now (else now) |
// | statistics.secondsPlayed                       | 0 … kMaxSecondsPlayed                  |
// | statistics levels, enemies, bosses             | 0 and up                               |
// | statistics.planetsReached                      | 1 … planets                            |
// | statistics best income, money, income samples  | finite and not negative                |
// | statistics.incomeSamples length                | the newest kMaxSamples are kept        |
// | statistics.sinceSample                         | 0 … kSampleSeconds                     |
#include <chrono>
#include <string>
#include <vector>

#include "game/progression/save_record.hpp"

namespace game {

// The highest level of the wave, of a structure and of the reactor's total health. A price
// or a health at a level is a power taken step by step, each step cached: 10,000 steps take
// about 0.3 ms under the sanitizers (0.02 ms optimised), and a structure kind adds at most
// 77 steps. The autoplay wins about eight levels in its first ten minutes: the bound is
// hundreds of hours of play on one planet away.
inline constexpr int kMaxLevel = 10000;
// The last stories told one by one once the planets' story is over.
inline constexpr int kLastStories = 33;
inline constexpr int kScreenModes = 4;
inline constexpr int kResolutions = 28;
inline constexpr int kReactorSliderMax = 100;
// A thousand years of play: more is an edited file.
inline constexpr double kMaxSecondsPlayed = 1000.0 * 365.0 * 24.0 * 3600.0;
// No save is older than the game (2025-01-01, UTC).
inline const OtherData::TimePoint kEarliestSave =
    std::chrono::system_clock::from_time_t(1735689600);

// Holds `data` to its ranges. `fresh` is the fresh game of the same content: it gives the
// value of a field with no nearest end, and its own last quality level. One line per change.
std::vector<std::string> HoldToRanges(SaveData& data, const SaveData& fresh,
                                      const SaveLimits& limits);

}  // namespace game
