/*
 * Fills the story's boss list by writing each template into the slot its number names, so the
 * order of the assignments does not matter.
 */
#include "game/enemies/boss_roster.hpp"

#include "game/enemies/vendetta_templates.hpp"
#include "game/enemies/vivoz_reborn_templates.hpp"
#include "game/enemies/vivoz_templates.hpp"
#include "game/enemies/zirud_templates.hpp"

namespace game::boss_roster {

std::vector<engine::Prefab> StoryBossTemplates() {
    // Sized beforehand, since the slots are written by index: kCount must cover the highest boss
    // number.
    std::vector<engine::Prefab> roster(kCount);
    roster[kVivoz - 1] = VivozTemplate();
    roster[kZirud - 1] = ZirudTemplate();
    roster[kVendetta - 1] = VendettaTemplate();
    roster[kVivozReborn - 1] = VivozRebornTemplate(0);
    roster[kVivozRebornRods - 1] = VivozRebornTemplate(1);
    roster[kVivozRebornDrones - 1] = VivozRebornTemplate(2);
    roster[kVivozRebornBroken - 1] = VivozRebornBrokenTemplate();
    return roster;
}

}  // namespace game::boss_roster
