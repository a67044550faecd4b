#pragma once
// Coarser copies of meshes for when they are small on screen: vertex clustering. The
// mesh's box is cut into cubes `cellsPerSide` to its longest side; the vertices in one
// cube that face the same way (the same dominant axis of the normal) become one vertex at
// their average, and triangles that lose a corner that way are dropped. Faces that point
// apart (the two sides of a thin wing, the faces at a hard edge) stay apart, so thin
// parts keep their shape and flat-shaded models their facets.
#include "engine/render/mesh.hpp"

namespace engine {

MeshPtr ClusterVertices(const Mesh& mesh, int cellsPerSide);

}  // namespace engine
