#pragma once
// The story's steps as data: what each planet tells at which level, and the last stories
// told one by one once the planet-driven story is over. LevelEndMan acts on them; the
// numbers are binding: a story index addresses the Story speeches in catalogue order, a
// block the menu section ProgressManager uncovers, a glow the button GlowUI lights, an
// achievement AchiMan's table, a boss the spawner's list of story bosses (1 based).
#include <array>

namespace game::story_steps {

inline constexpr int kNone = -1;

// One step of the planet-driven story, in the order it takes effect: the speech, the
// achievement, the unlocks, the glows, the story flag.
struct PlanetStep {
    int planet;
    int level;
    int story;
    int achievement = kNone;
    std::array<int, 2> unlocks{kNone, kNone};
    std::array<int, 2> glows{kNone, kNone};
    int boss = 0;
    bool lastStoryPlayed = false;
};

inline constexpr std::array<PlanetStep, 19> kPlanetSteps{{
    {0, 0, 0},
    {0, 1, 1, kNone, {0, kNone}, {0, kNone}},
    {0, 5, 2},
    {0, 6, 3, kNone, {6, kNone}, {9, kNone}},
    {0, 8, 4},
    {0, 11, 5, kNone, {7, kNone}},
    {1, 0, 11, 8},
    {1, 3, 12, kNone, {4, kNone}, {4, kNone}},
    {1, 5, 6, kNone, {5, kNone}, {5, kNone}},
    {1, 6, 7},
    {1, 10, 13},
    {1, 11, 17},
    {1, 12, 8, kNone, {3, kNone}, {3, kNone}},
    {1, 15, 9, kNone, {kNone, kNone}, {kNone, kNone}, 1},
    {1, 16, 10, 12, {kNone, kNone}, {kNone, kNone}, 0, true},
    {2, 0, 14, 9, {8, 1}, {7, 1}, 0, true},
    {3, 0, 15, 10},
    {4, 0, 16, 11},
    // Beyond Lux there is no more to tell, but every level still counts as a story step.
}};
// From this planet on every level answers "hold" without telling anything.
inline constexpr int kPlanetsBeyondTheStory = 5;

// The last stories: entry i tells Story kFirstLastStory + i, then does its effect.
inline constexpr int kFirstLastStory = 18;
enum class LastEffect {
    None,
    Boss,
    Achievement,
    MoneyTimes,
    SettlersTimes,
    IncomeOfMoney,
    Goodbye
};
struct LastStep {
    LastEffect effect = LastEffect::None;
    float value = 0.0f;  // the boss, the achievement or the factor
};

// clang-format off
inline constexpr std::array<LastStep, 33> kLastSteps{{
    {},                                    // 0, Story 18
    {},                                    // 1, Story 19
    {},                                    // 2, Story 20
    {},                                    // 3, Story 21
    {},                                    // 4, Story 22
    {LastEffect::Boss, 2},                 // 5, Story 23
    {LastEffect::Achievement, 13},         // 6, Story 24
    {LastEffect::MoneyTimes, 0.9f},        // 7, Story 25
    {},                                    // 8, Story 26
    {LastEffect::MoneyTimes, 1.2f},        // 9, Story 27
    {},                                    // 10, Story 28
    {},                                    // 11, Story 29
    {},                                    // 12, Story 30
    {LastEffect::SettlersTimes, 1.08f},    // 13, Story 31
    {},                                    // 14, Story 32
    {},                                    // 15, Story 33
    {LastEffect::Boss, 3},                 // 16, Story 34
    {LastEffect::Achievement, 14},         // 17, Story 35
    {},                                    // 18, Story 36
    {LastEffect::IncomeOfMoney, 0.1f},     // 19, Story 37
    {},                                    // 20, Story 38
    {},                                    // 21, Story 39
    {LastEffect::IncomeOfMoney, 0.15f},    // 22, Story 40
    {},                                    // 23, Story 41
    {},                                    // 24, Story 42
    {},                                    // 25, Story 43
    {},                                    // 26, Story 44
    {},                                    // 27, Story 45
    {LastEffect::Boss, 4},                 // 28, Story 46
    {LastEffect::Boss, 5},                 // 29, Story 47
    {LastEffect::Boss, 6},                 // 30, Story 48
    {LastEffect::Boss, 7},                 // 31, Story 49
    {LastEffect::Goodbye, 15},             // 32, Story 50
}};
// clang-format on
// From this index on every won level tells the next last story.
inline constexpr int kFinalStretch = 28;

}  // namespace game::story_steps
