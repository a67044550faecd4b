#pragma once
// The asteroids' rocks and the fragments they break into: faceted, noise-displaced
// icospheres in a grainy stone material that the level's colour tints.
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace game::asteroid_models {

// Whole rocks, each a distinct shape: a lumpy boulder, a long shard, a cratered chunk.
std::vector<engine::MeshPtr> Rocks();
// Sharp, small splinters.
std::vector<engine::MeshPtr> Fragments();
// Stone: grainy grey that the colour multiplies, a faint rim, ready for the white flash.
engine::MaterialPtr StoneMaterial();

}  // namespace game::asteroid_models
