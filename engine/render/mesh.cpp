/*
 * Keeps triangle geometry in plain arrays and copies it to GL buffers only when it is drawn. Edits
 * change the arrays; BindForDraw then uploads if the mesh is dirty, or makes new buffers if the
 * context has been replaced. Bounds and the coarse copy are derived from the same arrays, so code
 * that moves vertices directly has to call MarkChanged.
 */
#include "engine/render/mesh.hpp"
#include "engine/render/bounds_ops.hpp"

#include <epoxy/gl.h>

#include "engine/core/log.hpp"
#include "engine/render/gl_context.hpp"
#include "engine/render/mesh_simplify.hpp"

namespace engine {

// Copies the geometry but not the GL names, which both destructors would otherwise delete. The
// coarse copy is not taken over either.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      colors(other.colors),
      indices(other.indices),
      bounds_(other.bounds_) {}

Mesh::~Mesh() { ReleaseGpu(); }

void Mesh::ReleaseGpu() {
    // Names from an older generation may by now belong to other objects in the new context, so
    // they are dropped without being deleted.
    if (gl::ContextAlive() && generation_ == gl::Generation()) {
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (ibo_) glDeleteBuffers(1, &ibo_);
        if (vao_) glDeleteVertexArrays(1, &vao_);
    }
    vao_ = vbo_ = ibo_ = 0;
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds_ = {};
        return;
    }
    Vec3 lo = positions[0], hi = positions[0];
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_ = BoundsFromMinMax(lo, hi);
}

// Sums the face normals at each vertex and normalises at the end. The cross product is as long as
// twice the triangle's area, so large faces weigh more, and vertices shared by faces come out
// smooth.
void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3{0.0f});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Clockwise triangles face the viewer in the left-handed frame.
        const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) n = Normalized(n);
    Changed();
}

void Mesh::MarkChanged() {
    RecalculateBounds();
    Changed();
}

// Makes the simplified copy on first use and returns it, or null if it is not worth having. The
// mesh keeps ownership of the result.
Mesh* Mesh::Coarse() {
    // Below a few hundred triangles there is little to gain; 16 cells to the longest side
    // are about three pixels for a model at the renderer's coarse-copy height, and finer
    // the smaller it is drawn.
    constexpr std::size_t kWorthIt = 300;
    constexpr int kCells = 16;
    if (!coarseMade_) {
        // Set before the attempt, so a mesh that turns out unsuitable is not simplified again on
        // each call.
        coarseMade_ = true;
        coarse_.reset();
        if (TriangleCount() >= kWorthIt) {
            MeshPtr coarse = ClusterVertices(*this, kCells);
            // Kept only if at least a third of the triangles go: from 300, at most 200 may remain.
            if (coarse->TriangleCount() * 3 <= TriangleCount() * 2) coarse_ = std::move(coarse);
        }
    }
    return coarse_.get();
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, Color tint) {
    // Offset for the appended indices: with 8 vertices already here, index 2 of the other mesh
    // becomes 10.
    const auto base = static_cast<std::uint32_t>(positions.size());
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. It
    // needs a matrix that can be inverted.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(matrix)));
    // Fill the optional arrays so every vertex keeps its attribute after merging.
    if (normals.size() < positions.size()) {
        if (normals.empty() && !positions.empty()) RecalculateNormals();
        normals.resize(positions.size(), Vec3{0, 1, 0});
    }
    uvs.resize(positions.size(), Vec2{0.0f});
    colors.resize(positions.size(), Color{1.0f});

    // Working on a copy lets missing normals be computed without touching `other`, and lets a mesh
    // be appended to itself while its arrays grow.
    Mesh source = other;
    if (source.normals.size() != source.positions.size()) source.RecalculateNormals();
    for (std::size_t i = 0; i < source.positions.size(); ++i) {
        positions.push_back(Vec3(matrix * Vec4(source.positions[i], 1.0f)));
        normals.push_back(Normalized(normalMatrix * source.normals[i]));
        uvs.push_back(i < source.uvs.size() ? source.uvs[i] : Vec2{0.0f});
        colors.push_back((i < source.colors.size() ? source.colors[i] : Color{1.0f}) * tint);
    }
    // A mirroring matrix flips the winding; keep the triangles facing outwards.
    const bool flip = glm::determinant(Mat3(matrix)) < 0.0f;
    // When flipped, a triangle 0, 1, 2 is stored as 0, 2, 1.
    for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) {
        indices.push_back(base + source.indices[i]);
        indices.push_back(base + source.indices[flip ? i + 2 : i + 1]);
        indices.push_back(base + source.indices[flip ? i + 1 : i + 2]);
    }
    MarkChanged();
}

void Mesh::SetColor(Color c) {
    colors.assign(positions.size(), c);
    Changed();
}

// Binds the vertex array, uploading first if needed, and returns the number of indices to draw. A
// context must be current, and the vertex array stays bound for the caller.
int Mesh::BindForDraw() {
    if (generation_ != gl::Generation()) {
        vao_ = vbo_ = ibo_ = 0;  // names of a context that is gone
        generation_ = gl::Generation();
        Changed();
    }
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        Changed();
    }
    glBindVertexArray(vao_);
    if (!dirty_) return gpuIndexCount_;
    dirty_ = false;

    if (normals.size() != positions.size()) RecalculateNormals();
    struct Vertex {
        Vec3 p;
        Vec3 n;
        Vec2 uv;
        Color c;
    };
    std::vector<Vertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        vertices[i] = {positions[i], normals[i], i < uvs.size() ? uvs[i] : Vec2{0.0f},
                       i < colors.size() ? colors[i] : Color{1.0f}};
    // Indices past the vertices would make the GPU read outside the buffer, so such triangles are
    // left out of the upload while the array itself keeps them.
    std::vector<std::uint32_t> valid;
    valid.reserve(indices.size());
    std::size_t dropped = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] < positions.size() && indices[i + 1] < positions.size() && indices[i + 2] < positions.size()) {
            valid.insert(valid.end(), {indices[i], indices[i + 1], indices[i + 2]});
        } else {
            ++dropped;
        }
    }
    if (dropped) Log::Warning("mesh '", name, "': ", dropped, " triangles with indices past the vertices dropped");

    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be bound before this point.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(valid.size() * sizeof(std::uint32_t)),
                 valid.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // Locations 0 to 3 are position, normal, texture coordinate and colour; the shaders' inputs
    // must use the same numbers.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, p)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, n)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, c)));
    // Counts only what was uploaded: 10 triangles with 2 dropped give 24, which later calls return
    // without another upload.
    gpuIndexCount_ = static_cast<int>(valid.size());
    return gpuIndexCount_;
}

}  // namespace engine
