#pragma once
// Zirud's look: a surveyor of the dark. The boss is a hexagonal hull held inside a
// graduated ring, with two long caliper arms reaching for the planet and a rack of rods on
// its back; its rods are slim graduated pylons with an emitter at the tip. Authored nose
// along +Z (toward the planet) with the top (+Y) toward the camera, at the enemies' model
// size.
#include <vector>

#include "engine/render/gen/mesh_gen.hpp"

namespace game::zirud_models {

// The boss's hull: core, arms, rod rack and laser emitter (one mesh, the skin's).
std::vector<engine::gen::MeshPart> HullParts();
// The graduated ring that turns slowly about the hull.
std::vector<engine::gen::MeshPart> HaloParts();
// A rod: the graduated shaft, its tail vanes and the emitter at its tip (+Z).
std::vector<engine::gen::MeshPart> RodParts();

// Authored lengths the templates place their ports and colliders by.
inline constexpr float kRodHalfLength = 0.65f;
inline constexpr float kHullNose = 1.05f;

}  // namespace game::zirud_models
