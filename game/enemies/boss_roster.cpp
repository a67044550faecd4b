#include "game/enemies/boss_roster.hpp"

namespace game::boss_roster {

std::vector<engine::Prefab> StoryBossTemplates() {
    std::vector<engine::Prefab> roster(kCount);
    return roster;
}

}  // namespace game::boss_roster
