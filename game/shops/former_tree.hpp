#pragma once
// The former's upgrade tree: for each of the eight structure kinds three refits, each a tier
// of the kind's look and damage multiplier, bought in order. A kind's second and third refits
// also build on what was learnt refitting other kinds (the entries' `preceding`). The menu
// lays the tree out with a column per kind and a row per tier.
//
// The order of the list is the order of the saved statuses: a new upgrade goes at the end,
// and an entry is never moved or removed.
#include <string>
#include <vector>

namespace game::former_tree {

struct UpgradeDef {
    std::string name;
    std::string description;
    std::string bonusText;  // on the tree's button, e.g. "x2"
    int structureIndex = 0;
    int upgradeIndex = 0;  // the tier: the structures' look and the index into LevelBonuses()
    int costIndex = 0;     // price 280 × 7.2^costIndex
    std::vector<std::string> preceding;  // names of the upgrades bought first
};

const std::vector<UpgradeDef>& Upgrades();

// The damage multiplier of a structure with an upgrade of tier t, by t (tier 0: none).
const std::vector<float>& LevelBonuses();

// The highest tier of the tree, and the cost index whose purchase earns the achievement.
inline constexpr int kTopTier = 3;
inline constexpr int kAchievementCostIndex = 32;

}  // namespace game::former_tree
