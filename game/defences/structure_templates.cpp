#include "game/defences/structure_templates.hpp"

#include "game/defences/beam_icons.hpp"
#include "game/defences/gun_icons.hpp"

namespace game::structure_templates {

std::vector<engine::Prefab> All() {
    return {MachineGun(), PhotonBlaster(), FlakCannon(), MissileSilo(),
            TeslaArray(), Hive(),          LaserRelay(), TriBeam()};
}

const std::vector<engine::TexturePtr>& Thumbnails() {
    static const std::vector<engine::TexturePtr> pictures = {
        gun_icons::MachineGun(),  gun_icons::PhotonBlaster(), gun_icons::FlakCannon(),
        gun_icons::MissileSilo(), beam_icons::TeslaArray(),   beam_icons::Hive(),
        beam_icons::LaserRelay(), beam_icons::TriBeam()};
    return pictures;
}

}  // namespace game::structure_templates
