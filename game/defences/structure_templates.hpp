#pragma once
// The eight structure kinds in the order the planet offers them, cheapest first; the index
// is the kind index (and the slot index) used everywhere. Each template builds the kind's
// model to the part paths its class looks up, with its projectile pool's template set.
#include <array>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/scene/prefab.hpp"

namespace game {
class Structure;
}

namespace game::structure_templates {

// The kinds' names as the player reads them, in kind order.
inline constexpr std::array<const char*, 8> kKindNames{
    "Machine Gun", "Photon Blaster", "Flak Cannon", "Missile Silo",
    "Tesla Array", "Hive",           "Laser Relay", "Tri-Beam"};

engine::Prefab MachineGun();     // kind 0
engine::Prefab PhotonBlaster();  // kind 1
engine::Prefab FlakCannon();     // kind 2
engine::Prefab MissileSilo();    // kind 3
engine::Prefab TeslaArray();     // kind 4
engine::Prefab Hive();           // kind 5
engine::Prefab LaserRelay();     // kind 6
engine::Prefab TriBeam();        // kind 7

// The kind's speech from the crew at its first level, when the catalogue has it.
void GiveLevelUpSpeech(Structure& s, int kind);

// All eight, in kind order.
std::vector<engine::Prefab> All();

// The eight kinds' shop pictures, in kind order, painted once.
const std::vector<engine::TexturePtr>& Thumbnails();

}  // namespace game::structure_templates
