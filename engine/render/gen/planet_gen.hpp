#pragma once
// Planets whose colours lie in a map wrapped round the globe instead of in its vertices.
// A planet coloured per vertex needs a dense mesh for crisp coastlines, and every triangle
// costs; with the colours in a texture the mesh only has to carry the silhouette and the
// relief, a small share of the triangles.
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/texture.hpp"

namespace engine::gen {

struct MappedPlanet {
    MeshPtr mesh;         // white vertices, displaced by the same heights as the map
    TexturePtr surface;   // `mapWidth` x `mapWidth / 2` texels, longitude across, latitude up
};

// The icosphere of `settings` with its height colours (white without them) baked into an
// equirectangular map from the same noise, sharing one height range so that shore lines
// on the map meet the flattened sea of the mesh. `tint`, if given, is read at the same
// texture coordinates and multiplies the colours (bands of a gas giant). Widths are
// clamped to [16, 4096] and made even.
MappedPlanet MapPlanet(IcosphereSettings settings, int mapWidth, const Texture2D* tint = nullptr);

}  // namespace engine::gen
