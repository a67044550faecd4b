#pragma once
// The cargo hold's mineral pictures: a crystal cluster, a shard, a cut gem and a nugget of
// ore, drawn in greys (light faces to the upper left, dark to the lower right) on a clear
// ground so the slot tints each with its mineral's colour.
#include <vector>

#include "engine/render/texture.hpp"

namespace game {

std::vector<engine::TexturePtr> MineralSprites();

}  // namespace game
