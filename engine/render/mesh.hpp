#pragma once
// A triangle mesh on the CPU (positions, normals, uvs, colours, indices) with local
// bounds and an on-demand GPU copy that is refreshed after the data changed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/bounds.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string name = {}) : name(std::move(name)) {}
    ~Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;   // one per position, or empty (then made on upload)
    std::vector<Vec2> uvs;       // one per position, or empty (zeros)
    std::vector<Color> colors;   // one per position, or empty (white)
    std::vector<std::uint32_t> indices;  // triangles

    // Local bounds of the positions as of the last RecalculateBounds (or change through
    // this class's helpers). Empty meshes have zero bounds at the origin.
    const engine::Bounds& Bounds() const { return bounds_; }
    void RecalculateBounds();
    // Smooth normals from the triangles, weighted by area.
    void RecalculateNormals();
    // Call after editing the arrays directly: bounds are recomputed, the GPU copy refreshed.
    void MarkChanged();

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    // Appends `other` transformed by `matrix`, tinted by `tint` (vertex colours multiply).
    void Append(const Mesh& other, const Mat4& matrix = Mat4{1.0f}, Color tint = Color{1.0f});
    // Sets every vertex colour.
    void SetColor(Color c);

    // A coarser copy for when the mesh is small on screen (vertex clustering, see
    // mesh_simplify.hpp), made on first use and again after the mesh changed. Null when
    // the mesh is already small or clustering would not save at least a third of it.
    Mesh* Coarse();

    // GPU: binds the vertex array (uploading first when changed) and returns the index
    // count to draw. Needs a GL context. Bad indices are dropped on upload with a log line.
    int BindForDraw();

private:
    void ReleaseGpu();
    void Changed() {
        dirty_ = true;
        coarseMade_ = false;
    }

    engine::Bounds bounds_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    unsigned generation_ = 0;
    int gpuIndexCount_ = 0;
    bool dirty_ = true;
    std::shared_ptr<Mesh> coarse_;
    bool coarseMade_ = false;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
