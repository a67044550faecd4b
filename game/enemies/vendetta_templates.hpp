#pragma once
// The templates of the third story boss: Vendetta itself and the drone it (and Vivoz
// Reborn) sends out in waves.
#include "engine/scene/prefab.hpp"

namespace game {

// An Enm_VendettaDrone on its own meshed object, with its hit sphere, its trail and a
// constant spin.
engine::Prefab VendettaDroneTemplate();
// An Enm_Vendetta whose hull is in its children (so its colliders come from them), with
// its laser and the drone template.
engine::Prefab VendettaTemplate();

}  // namespace game
