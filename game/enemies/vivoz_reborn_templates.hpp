#pragma once
// The story boss templates of Vivoz Reborn: one per fight (phase 0 orb rings, 1 with rods,
// 2 with rods and drones) and the broken boss it ends as.
#include "engine/scene/prefab.hpp"

namespace game {

engine::Prefab VivozRebornTemplate(int phase);
engine::Prefab VivozRebornBrokenTemplate();

}  // namespace game
