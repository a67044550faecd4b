#pragma once
// Templates of boss Zirud and of its rods.
#include "engine/scene/prefab.hpp"

namespace game {

// A rod: ZirudRod with its body capsule and core sphere, the spinning model, the laser,
// the beam trigger (ZirudRodBeam) with its guide line, the glow of a lit rod.
engine::Prefab ZirudRodTemplate();
// Zirud: the boss with its hull and ring, its gun (ZirudWing), the main laser and the point
// its rods are released from.
engine::Prefab ZirudTemplate();

}  // namespace game
