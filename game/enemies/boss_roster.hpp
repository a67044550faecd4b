#pragma once
// The story bosses in the order the story calls them: the saved `currentBossLevel` n
// (1 based) brings entry n − 1 of the spawner's `bossEnemies`. The numbers are binding,
// since the story's steps and saved games name the bosses by them.
#include <vector>

#include "engine/scene/prefab.hpp"

namespace game::boss_roster {

inline constexpr int kVivoz = 1;
inline constexpr int kZirud = 2;
inline constexpr int kVendetta = 3;
inline constexpr int kVivozReborn = 4;        // phase 0: orb rings and the main laser
inline constexpr int kVivozRebornRods = 5;    // phase 1: with rods
inline constexpr int kVivozRebornDrones = 6;  // phase 2: with rods and drone waves
inline constexpr int kVivozRebornBroken = 7;  // falls to ten bullets, never attacks
inline constexpr int kCount = 7;

// One template per boss, by the numbers above (entry n − 1 for boss n).
std::vector<engine::Prefab> StoryBossTemplates();

}  // namespace game::boss_roster
