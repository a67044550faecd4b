#pragma once
// A faceted, noise-displaced ball, the base of rocks, crystals and carapaces.
#include <cstdint>

#include "engine/render/mesh.hpp"

namespace game {

// `noise` is the share of the radius the surface is pushed in or out, `noiseScale` how many
// features cross it.
engine::MeshPtr FacetedMesh(float radius, int subdivisions, float noise, float noiseScale,
                            std::int32_t seed);

}  // namespace game
