#pragma once
// The enemy bullet templates the wing sets load into their pools.
#include "engine/scene/prefab.hpp"

namespace game::enemy_bullets {

// A glowing bolt: the plain projectile.
engine::Prefab Bolt();
// A small hot pellet of the shotgun burst.
engine::Prefab Pellet();
// A quick tracer round of the gatling, put away three seconds after firing.
engine::Prefab GatRound();
// The homing missile with its smoke trail.
engine::Prefab Missile();
// Zirud's gun: a long green bolt.
engine::Prefab ZirudBolt();

}  // namespace game::enemy_bullets
