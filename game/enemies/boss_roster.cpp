#include "game/enemies/boss_roster.hpp"

#include "game/enemies/vendetta_templates.hpp"

namespace game::boss_roster {

std::vector<engine::Prefab> StoryBossTemplates() {
    std::vector<engine::Prefab> roster(kCount);
    roster[kVendetta - 1] = VendettaTemplate();
    return roster;
}

}  // namespace game::boss_roster
