#pragma once
// What the achievements screen says about each achievement, authored in
// assets/achievements.json in index order: a title, a description and how its badge is
// drawn (an emblem kind, its colour, and a glyph or a tier where the kind wants one).
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace game {

struct AchievementIcon {
    // "structure" (the kind's shop picture), "planet", "coin" (with `tier` marks),
    // "tape", "fleet" or "glyph" (the symbol `glyph`).
    std::string emblem = "glyph";
    std::string glyph;
    int tier = 0;
    engine::Color color{1.0f};
};

struct AchievementInfo {
    std::string title;
    std::string description;
    AchievementIcon icon;
};

// One entry per achievement. An entry missing or unusable in the file is logged and
// reads "Achievement N" with a star, so the screen always shows all of them.
std::vector<AchievementInfo> LoadAchievementCatalogue(const std::filesystem::path& file);

}  // namespace game
