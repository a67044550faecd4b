/*
 * Copies its arguments into the icosphere generator's settings and switches flat shading on, which
 * gives the ball its hard-edged facets; nothing is kept here between calls.
 */
#include "game/enemies/faceted_mesh.hpp"

#include "engine/render/gen/mesh_gen.hpp"

namespace game {

engine::MeshPtr FacetedMesh(float radius, int subdivisions, float noise, float noiseScale,
                            std::int32_t seed) {
    engine::gen::IcosphereSettings s;
    s.radius = radius;
    s.subdivisions = subdivisions;
    s.noiseAmount = noise;
    s.noiseScale = noiseScale;
    s.seed = seed;
    s.flatShaded = true;
    return engine::gen::Icosphere(s);
}

}  // namespace game
