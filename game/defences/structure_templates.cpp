#include "game/defences/structure_templates.hpp"

namespace game::structure_templates {

std::vector<engine::Prefab> All() {
    return {MachineGun(), PhotonBlaster(), FlakCannon(), MissileSilo(),
            TeslaArray(), Hive(),          LaserRelay(), TriBeam()};
}

}  // namespace game::structure_templates
