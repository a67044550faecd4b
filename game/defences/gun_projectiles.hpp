#pragma once
// The projectiles of the gun structures, one template per kind: each is pooled by its
// structure and carries the kind's fire and hit sounds, its flight look and its impact.
#include "engine/scene/prefab.hpp"

namespace game::gun_projectiles {

// Bull_SimpleProjectile: an orange tracer with a short streak.
engine::Prefab MachineGunBullet();
// Bull_Photon: a cyan ball of light shedding a glow, with its hum.
engine::Prefab Photon();
// Bull_Flak: a hot pellet flying under physics.
engine::Prefab FlakPellet();
// Bull_Missile: a small missile in the armour of its silo, with its motor's trail and hum.
engine::Prefab Missile();

}  // namespace game::gun_projectiles
