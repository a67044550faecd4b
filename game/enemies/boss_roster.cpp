#include "game/enemies/boss_roster.hpp"

#include "game/enemies/vivoz_templates.hpp"

namespace game::boss_roster {

std::vector<engine::Prefab> StoryBossTemplates() {
    std::vector<engine::Prefab> roster(kCount);
    roster[kVivoz - 1] = VivozTemplate();
    return roster;
}

}  // namespace game::boss_roster
