#pragma once
// The templates of Vivoz's family: the boss itself, its orbs and the orbs' bullets.
#include "engine/scene/prefab.hpp"

namespace game {

// Enm_Vivoz: the boss with its model, the burning attack ("Fire") and its own audio source;
// its rings from VivozOrbTemplate.
engine::Prefab VivozTemplate();
// An Enm_VivozOrb with its trigger sphere and model; its bullets from VivozOrbBulletTemplate.
engine::Prefab VivozOrbTemplate();
// A VivozOrbBullet with its trigger sphere and model.
engine::Prefab VivozOrbBulletTemplate();

}  // namespace game
