/*
 * Describes how the reborn boss of each fight and the broken boss are put together. Each function
 * returns a name with a builder that fills an empty root: it adds the boss component, sets its
 * names and prefabs, then attaches the look. The phase given to VivozRebornTemplate reaches the
 * component, the hull and the laser alike.
 */
#include "game/enemies/vivoz_reborn_templates.hpp"

#include <array>
#include <string>

#include "engine/scene/game_object.hpp"
#include "game/enemies/enemy_look.hpp"
#include "game/enemies/enm_vivoz_re.hpp"
#include "game/enemies/enm_vivoz_re_broken.hpp"
#include "game/enemies/vendetta_templates.hpp"
#include "game/enemies/vivoz_reborn_models.hpp"
#include "game/enemies/vivoz_templates.hpp"
#include "game/enemies/zirud_templates.hpp"

namespace game {

namespace {

// The name on the boss bar in each fight.
const std::array<const char*, 3> kNames{"Vivoz Reborn", "Vivoz Reborn, the Spined",
                                        "Vivoz Reborn, Hive Heart"};

}  // namespace

engine::Prefab VivozRebornTemplate(int phase) {
    const std::string name = "VivozReborn" + std::to_string(phase);
    // The builder runs after this function has returned, so phase and name are captured by value.
    return {name, [phase, name](engine::GameObject& root) {
                root.name = name;
                auto& boss = root.AddComponent<Enm_VivozRe>();
                boss.phase = phase;
                // The phase indexes the names unclamped, unlike the looks, so it must be 0, 1 or
                // 2.
                boss.possibleNames = {kNames[static_cast<std::size_t>(phase)]};
                boss.vivozOrbPrefab = VivozOrbTemplate();
                boss.rodPrefab = ZirudRodTemplate();
                boss.venDronePrefab = VendettaDroneTemplate();
                vivoz_reborn_models::AddRebornLook(root, phase);
                vivoz_reborn_models::AddMainLaser(root, phase);
                // kRodPort already includes the boss's size; only the At conversion is left to
                // apply.
                root.CreateChild("RodFirePoint")
                    .transform()
                    .SetLocalPosition(enemy_look::At(vivoz_reborn_models::kRodPort));
            }};
}

engine::Prefab VivozRebornBrokenTemplate() {
    return {"VivozRebornBroken", [](engine::GameObject& root) {
                root.name = "VivozRebornBroken";
                root.AddComponent<Enm_VivozReBroken>().possibleNames = {"Vivoz, Broken"};
                vivoz_reborn_models::AddBrokenLook(root);
            }};
}

}  // namespace game
