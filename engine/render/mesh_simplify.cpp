/*
 * Builds a coarse mesh by sorting each vertex into a cluster keyed by its grid cell and normal
 * direction, summing the vertex data as it goes. Each cluster then becomes one output vertex, in
 * the order the clusters were made, so a cluster's number doubles as the new vertex index when the
 * triangles are rewritten.
 */
#include "engine/render/mesh_simplify.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/render/bounds_ops.hpp"

namespace engine {
namespace {

// Which of the six axis directions a normal is closest to (0 to 5).
int FacingOf(Vec3 n) {
    // Ties go to x, then y, so a normal with three equal positive parts gives 0.
    const Vec3 a = glm::abs(n);
    if (a.x >= a.y && a.x >= a.z) return n.x >= 0.0f ? 0 : 1;
    if (a.y >= a.z) return n.y >= 0.0f ? 2 : 3;
    return n.z >= 0.0f ? 4 : 5;
}

// Running sums of the vertices that joined. A cluster is only made for a vertex about to join it,
// so members is at least 1 when it is divided by.
struct Cluster {
    Vec3 position{0.0f};
    Vec3 normal{0.0f};
    Vec2 uv{0.0f};
    Color color{0.0f, 0.0f, 0.0f, 0.0f};
    int members = 0;
};

}  // namespace

MeshPtr ClusterVertices(const Mesh& source, int cellsPerSide) {
    // A copy, so missing normals can be made without touching the const source.
    Mesh mesh = source;
    if (mesh.normals.size() != mesh.positions.size()) mesh.RecalculateNormals();
    auto out = std::make_shared<Mesh>(source.name + " (coarse)");
    if (mesh.positions.empty()) return out;

    const Vec3 lo = BoundsMin(source.Bounds());
    const Vec3 extent = BoundsMax(source.Bounds()) - lo;
    const float longest = std::max({extent.x, extent.y, extent.z});
    // The far edge of the box lands on index cells itself, so 2047 is the largest value that fits
    // the key's factor of 2048; a higher one would mix neighbouring cells.
    const int cells = std::clamp(cellsPerSide, 1, 2047);
    const float cell = longest > 0.0f ? longest / static_cast<float>(cells) : 1.0f;
    const bool hasUvs = mesh.uvs.size() == mesh.positions.size();
    const bool hasColors = mesh.colors.size() == mesh.positions.size();

    std::unordered_map<std::uint64_t, std::uint32_t> clusterOfKey;
    std::vector<Cluster> clusters;
    std::vector<std::uint32_t> clusterOf(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 p = mesh.positions[i];
        auto index = [&](float v, float from) {
            return static_cast<std::uint64_t>(std::clamp(static_cast<int>((v - from) / cell), 0, cells));
        };
        const std::uint64_t key = ((index(p.x, lo.x) * 2048 + index(p.y, lo.y)) * 2048 + index(p.z, lo.z)) * 8 +
                                  static_cast<std::uint64_t>(FacingOf(mesh.normals[i]));
        const auto [it, added] = clusterOfKey.emplace(key, static_cast<std::uint32_t>(clusters.size()));
        if (added) clusters.emplace_back();
        Cluster& c = clusters[it->second];
        c.position += p;
        c.normal += mesh.normals[i];
        if (hasUvs) c.uv += mesh.uvs[i];
        if (hasColors) c.color = c.color + mesh.colors[i];
        ++c.members;
        clusterOf[i] = it->second;
    }

    for (const Cluster& c : clusters) {
        const float share = 1.0f / static_cast<float>(c.members);
        out->positions.push_back(c.position * share);
        out->normals.push_back(Normalized(c.normal));
        if (hasUvs) out->uvs.push_back(c.uv * share);
        if (hasColors) out->colors.push_back(c.color * share);
    }
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        // An index beyond the vertex array has no entry in clusterOf, so its triangle is dropped.
        if (a >= clusterOf.size() || b >= clusterOf.size() || c >= clusterOf.size()) continue;
        const std::uint32_t ca = clusterOf[a], cb = clusterOf[b], cc = clusterOf[c];
        if (ca == cb || cb == cc || cc == ca) continue;
        out->indices.insert(out->indices.end(), {ca, cb, cc});
    }
    out->MarkChanged();
    return out;
}

}  // namespace engine
