/*
 * Builds meshes as plain vertex and index lists. Most generators push vertices with outward
 * normals, join them without caring about winding, and pass the mesh to Finish, which turns the
 * triangles to match the normals and fills in white colours. Icosphere takes a longer path of its
 * own: it subdivides, displaces by noise, colours by height and then mends the texture wrap, and
 * each of those steps relies on the one before. Merge only combines finished meshes. Positions,
 * normals, uvs and colours are parallel arrays, so they must end up equally long.
 */
#include "engine/render/gen/mesh_gen.hpp"

#include <algorithm>
#include <map>

#include "engine/render/gen/noise.hpp"

namespace engine::gen {
namespace {

// The corners must follow the outline of the quad, since it is split along a-c. Either direction
// round will do, because OrientToNormals corrects the winding later.
void Quad(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// Adds no colour, so a caller must either end with Finish or push one colour per vertex itself.
// The returned index is what the triangles refer to.
std::uint32_t Vertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Needs the normals in place, because the winding is decided from them. It overwrites any colours
// with white, so it does not suit a mesh that carries its own.
MeshPtr Finish(MeshPtr m) {
    OrientToNormals(*m);
    m->colors.assign(m->positions.size(), Color{1.0f});
    m->MarkChanged();
    return m;
}

// A disc of `segments` at height y facing up (+1) or down (-1).
void Cap(Mesh& m, float radius, float y, float facing, int segments) {
    // The cap has its own centre and rim vertices instead of sharing those of the side wall: their
    // normals point straight up or down, which keeps the edge sharp.
    const auto centre = Vertex(m, {0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(m.positions.size());
    // Runs to `segments` inclusive. The last rim vertex repeats the first position, so the fan
    // below can use i + 1 without wrapping.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 p{std::cos(a) * radius, y, std::sin(a) * radius};
        Vertex(m, p, {0, facing, 0}, {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
    }
    for (int i = 0; i < segments; ++i)
        m.indices.insert(m.indices.end(), {centre, first + static_cast<std::uint32_t>(i),
                                           first + static_cast<std::uint32_t>(i) + 1});
}

// Longitude wraps from u = 1 back to 0. A triangle across that line would interpolate
// through the whole map, so its vertices on the low side are replaced by twins at u + 1
// (one twin per vertex, shared by the triangles that need it). A vertex on a pole has no
// longitude of its own: each triangle gets a twin at the mean u of its other two corners.
void MendWrapSeam(Mesh& m) {
    // From an original vertex to its twin at u + 1. Pole twins are left out, as their u differs
    // from triangle to triangle.
    std::map<std::uint32_t, std::uint32_t> shifted;
    // Copies a vertex under a new uv. Colours and normals must already be filled for every vertex,
    // or the reads at v would run past their arrays.
    auto twin = [&m](std::uint32_t v, Vec2 uv) {
        m.positions.push_back(m.positions[v]);
        m.normals.push_back(m.normals[v]);
        m.colors.push_back(m.colors[v]);
        m.uvs.push_back(uv);
        return static_cast<std::uint32_t>(m.positions.size() - 1);
    };
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        // Stays valid through the loop body, since twin grows the vertex arrays but never the
        // indices.
        std::uint32_t* corner = &m.indices[i];
        bool pole[3];
        // Start values outside the range of u, so the first corner off the poles replaces both. If
        // all corners were poles, hi - lo would be negative and nothing would be shifted.
        float lo = 2.0f, hi = -1.0f;
        for (int k = 0; k < 3; ++k) {
            // Tested on the direction, not the position, so radius and displacement do not matter.
            pole[k] = std::abs(Normalized(m.positions[corner[k]]).y) > 1.0f - 1e-6f;
            if (pole[k]) continue;
            lo = std::min(lo, m.uvs[corner[k]].x);
            hi = std::max(hi, m.uvs[corner[k]].x);
        }
        // No small triangle spans half the map, so a wide spread means it crosses the wrap. With u
        // of 0.95, 0.98 and 0.02 the spread is 0.96; moving 0.02 to 1.02 reduces it to 0.07.
        if (hi - lo > 0.5f)
            for (int k = 0; k < 3; ++k) {
                const Vec2 uv = m.uvs[corner[k]];
                if (pole[k] || uv.x >= 0.5f) continue;
                // The 0 is a placeholder, overwritten at once when the entry is new. An existing
                // entry means an earlier triangle already made the twin.
                const auto [it, added] = shifted.try_emplace(corner[k], 0u);
                if (added) it->second = twin(corner[k], Vec2{uv.x + 1.0f, uv.y});
                corner[k] = it->second;
            }
        // Must follow the shift above, so the mean is taken from mended values: 0.98 and 1.02 give
        // 1.0, where 0.98 and 0.02 would have given 0.5, the opposite side of the map.
        for (int k = 0; k < 3; ++k) {
            if (!pole[k]) continue;
            float sum = 0.0f;
            int others = 0;
            for (int j = 0; j < 3; ++j)
                if (!pole[j]) {
                    sum += m.uvs[corner[j]].x;
                    ++others;
                }
            if (others > 0) corner[k] = twin(corner[k], Vec2{sum / static_cast<float>(others), m.uvs[corner[k]].y});
        }
    }
}

}  // namespace

// Compares the face direction given by the winding with the sum of the three corner normals, and
// swaps two indices if they oppose. Running it again changes nothing. A mesh without one normal
// per position is left as it is.
void OrientToNormals(Mesh& m) {
    if (m.normals.size() != m.positions.size()) return;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const auto a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        const Vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        // A triangle without area has a zero cross product, so the dot product is 0 and it is not
        // touched.
        if (glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]) < 0.0f) std::swap(m.indices[i + 1], m.indices[i + 2]);
    }
}

// A grid of rings + 1 rows from the top pole down, each with segments + 1 vertices; the defaults
// give 17 * 33 = 561. The extra column repeats the first position with u = 1, so the texture does
// not run backwards across the last strip.
MeshPtr Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    auto m = std::make_shared<Mesh>("Sphere");
    for (int i = 0; i <= rings; ++i) {
        const float theta = kPi * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            Vertex(*m, n * radius, n,
                   {static_cast<float>(j) / static_cast<float>(segments), 1.0f - static_cast<float>(i) / static_cast<float>(rings)});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    // Next to a pole two corners of each quad coincide, so one of its two triangles has
    // practically no area.
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            const auto a = static_cast<std::uint32_t>(i) * row + static_cast<std::uint32_t>(j);
            Quad(*m, a, a + row, a + row + 1, a + 1);
        }
    return Finish(m);
}

// Order matters here: noise is sampled while the vertices still lie on the unit sphere, then they
// are scaled to the radius, and the mesh is built from the displaced points in a flat or a smooth
// variant.
MeshPtr Icosphere(const IcosphereSettings& s) {
    // The golden ratio: with it the twelve points below are the corners of a regular icosahedron
    // with 20 faces.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vec3> verts{{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                            {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (Vec3& v : verts) v = glm::normalize(v);
    std::vector<std::uint32_t> tris{0, 11, 5, 0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                                    4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3, 9,  4, 3,  4,  2, 3, 2, 6, 3,
                                    6, 8, 3,  8, 9, 4, 9, 5, 2, 4, 11, 6, 2, 10, 8,  6, 7, 9, 8, 1};
    // Each level multiplies the triangles by four: 3 levels give 1,280 and the limit of 6 gives
    // 81,920.
    const int subdivisions = std::clamp(s.subdivisions, 0, 6);
    for (int level = 0; level < subdivisions; ++level) {
        // Lets the two triangles on an edge share one midpoint. Without it the vertices would
        // double up, and smooth shading would break along the edges. It is new for each level
        // because the edges are.
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
        auto mid = [&](std::uint32_t a, std::uint32_t b) {
            // Neighbours walk a shared edge in opposite directions, so the key is sorted: 11-5 in
            // one face and 5-11 in the next both become (5, 11).
            const auto key = std::minmax(a, b);
            const auto it = midpoints.find(key);
            if (it != midpoints.end()) return it->second;
            // Normalizing pushes the midpoint out to the unit sphere; left on the chord,
            // subdivision would only split the flat faces.
            verts.push_back(glm::normalize(verts[a] + verts[b]));
            const auto index = static_cast<std::uint32_t>(verts.size() - 1);
            midpoints.emplace(key, index);
            return index;
        };
        std::vector<std::uint32_t> next;
        next.reserve(tris.size() * 4);
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const auto a = tris[i], b = tris[i + 1], c = tris[i + 2];
            const auto ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
            // Three corner triangles and the middle one, all wound like their parent.
            next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        tris = std::move(next);
    }

    // Heights from noise on the unit sphere, then the sea flattened.
    const Noise3 noise(s.seed);
    std::vector<float> heights(verts.size(), 0.0f);
    float lo = 1e9f, hi = -1e9f;
    for (std::size_t i = 0; i < verts.size(); ++i) {
        heights[i] = s.noiseAmount != 0.0f ? noise.Fbm(verts[i] * s.noiseScale, s.octaves) : 0.0f;
        lo = std::min(lo, heights[i]);
        hi = std::max(hi, heights[i]);
    }
    // A fixed range replaces the measured one, so heights outside it are possible; the clamp on
    // the shares below takes care of them.
    if (s.heightHigh > s.heightLow) {
        lo = s.heightLow;
        hi = s.heightHigh;
    }
    // Equal heights, as with no noise at all, would otherwise divide by zero.
    const float range = hi - lo > 1e-6f ? hi - lo : 1.0f;
    const float sea = Clamp01(s.seaLevel);
    std::vector<float> shares(verts.size());
    for (std::size_t i = 0; i < verts.size(); ++i) {
        // The share is kept without the sea level, so colours still vary with the depth of the sea
        // bed while the surface there is flat.
        shares[i] = Clamp01((heights[i] - lo) / range);
        const float displaced = std::max(shares[i], sea);
        // Displacement centred so the mean radius stays near `radius`.
        const float offset = s.noiseAmount * (displaced - 0.5f) * 2.0f;
        // With noiseAmount 0.1, share 0 lands at 0.9 of the radius, 0.5 at exactly the radius and
        // 1 at 1.1. A seaLevel of 0.5 therefore puts the sea at the radius itself.
        verts[i] *= s.radius * (1.0f + offset);
    }

    auto m = std::make_shared<Mesh>("Icosphere");
    auto colorAt = [&](std::size_t i) { return s.heightColors ? s.heightColors->Evaluate(shares[i]) : Color{1.0f}; };
    // Longitude maps to u and latitude to v, 0 at the bottom pole and 1 at the top. The clamp
    // keeps a y rounded just past 1 from making asin return NaN.
    auto uvOf = [](Vec3 p) {
        const Vec3 n = Normalized(p);
        return Vec2{0.5f + std::atan2(n.z, n.x) / (2.0f * kPi), 0.5f + std::asin(Clamp(n.y, -1.0f, 1.0f)) / kPi};
    };
    // Each triangle gets three vertices of its own, as a shared vertex could hold only one normal;
    // 1,280 triangles become 3,840 vertices.
    if (s.flatShaded) {
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const Vec3 a = verts[tris[i]], b = verts[tris[i + 1]], c = verts[tris[i + 2]];
            Vec3 n = Normalized(glm::cross(b - a, c - a));
            // a + b + c points from the origin towards the middle of the face, so a normal
            // opposing it faces inwards and is turned. The winding follows in the final
            // OrientToNormals.
            if (glm::dot(n, a + b + c) < 0.0f) n = -n;
            for (int k = 0; k < 3; ++k) {
                const auto v = tris[i + static_cast<std::size_t>(k)];
                Vertex(*m, verts[v], n, uvOf(verts[v]));
                m->colors.push_back(colorAt(v));
            }
            const auto base = static_cast<std::uint32_t>(m->positions.size() - 3);
            m->indices.insert(m->indices.end(), {base, base + 1, base + 2});
        }
    } else {
        // The radial normals give OrientToNormals an outward direction to compare with before
        // RecalculateNormals runs.
        for (std::size_t i = 0; i < verts.size(); ++i) {
            Vertex(*m, verts[i], Normalized(verts[i]), uvOf(verts[i]));
            m->colors.push_back(colorAt(i));
        }
        m->indices = tris;
        OrientToNormals(*m);
        m->RecalculateNormals();
    }
    // Comes after normals and colours are final, because twins copy them. Recalculating normals
    // later would treat the two sides of the wrap as separate surfaces and could show a crease.
    MendWrapSeam(*m);
    OrientToNormals(*m);
    m->MarkChanged();
    return m;
}

// Four vertices per side, 24 in all, so each side keeps its flat normal and a full 0 to 1 uv
// square.
MeshPtr Box(Vec3 size) {
    auto m = std::make_shared<Mesh>("Box");
    const Vec3 h = size * 0.5f;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float sign : {1.0f, -1.0f}) {
            const Vec3 n = axes[a] * sign;
            const Vec3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
            const auto base = static_cast<std::uint32_t>(m->positions.size());
            const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            // The sum is a corner of the cube from -1 to 1, scaled per axis by the half size. For
            // size (2, 4, 6), the first corner of the +X side is (1, -1, -1) * (1, 2, 3) = (1, -2,
            // -3).
            for (const Vec2& c : corners)
                Vertex(*m, (n + u * c.x + v * c.y) * h, n, (c + 1.0f) * 0.5f);
            Quad(*m, base, base + 1, base + 2, base + 3);
        }
    return Finish(m);
}

// Lays a grid over each of the six sides, then pulls every grid point to the distance `bevel` from
// an inner box. Neighbouring sides compute the same points and normals along their common edge, so
// the rounding closes without a visible join.
MeshPtr BevelledBox(Vec3 size, float bevel, int bevelSegments) {
    // The minimum keeps the uv division by h from dividing by zero on a flat box.
    const Vec3 h = glm::max(size * 0.5f, Vec3{1e-4f});
    bevel = Clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}));
    bevelSegments = std::clamp(bevelSegments, 1, 8);
    const Vec3 inner = h - Vec3{bevel};
    // Grid coordinates of a face in [-1, 1] of the half size: dense across the bevel.
    auto coords = [&](float half, float in) {
        // With half 0.5, in 0.4 and 2 segments: -0.5, -0.45, -0.4, 0.4, 0.45, 0.5. The flat middle
        // is a single wide step.
        std::vector<float> c;
        for (int k = 0; k <= bevelSegments; ++k) c.push_back(-half + (half - in) * static_cast<float>(k) / static_cast<float>(bevelSegments));
        for (int k = 0; k <= bevelSegments; ++k) c.push_back(in + (half - in) * static_cast<float>(k) / static_cast<float>(bevelSegments));
        return c;
    };
    auto m = std::make_shared<Mesh>("BevelledBox");
    for (int a = 0; a < 3; ++a)
        for (float sign : {1.0f, -1.0f}) {
            const int ua = (a + 1) % 3, va = (a + 2) % 3;
            const std::vector<float> cu = coords(h[ua], inner[ua]), cv = coords(h[va], inner[va]);
            const auto base = static_cast<std::uint32_t>(m->positions.size());
            for (float v : cv)
                for (float u : cu) {
                    Vec3 q{0.0f};
                    q[a] = h[a] * sign;
                    q[ua] = u;
                    q[va] = v;
                    // The nearest point of the inner box. For q = (0.5, 0.5, 0) and bevel 0.1 it
                    // is (0.4, 0.4, 0); the normal is the diagonal and the vertex lands near
                    // (0.471, 0.471, 0).
                    const Vec3 core = glm::clamp(q, -inner, inner);
                    Vec3 n = q - core;
                    n = glm::dot(n, n) > 1e-12f ? glm::normalize(n) : Vec3{0.0f};
                    // With bevel 0 the point coincides with its core and has no direction, so the
                    // normal of the side is used and the box keeps sharp edges.
                    if (n == Vec3{0.0f}) n[a] = sign;
                    Vertex(*m, core + n * bevel, n, {(u / h[ua] + 1.0f) * 0.5f, (v / h[va] + 1.0f) * 0.5f});
                }
            const auto w = static_cast<std::uint32_t>(cu.size());
            for (std::uint32_t y = 0; y + 1 < cv.size(); ++y)
                for (std::uint32_t x = 0; x + 1 < w; ++x) {
                    const auto i = base + y * w + x;
                    Quad(*m, i, i + 1, i + w + 1, i + w);
                }
        }
    return Finish(m);
}

MeshPtr Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    auto m = std::make_shared<Mesh>("Cylinder");
    const float y = height * 0.5f;
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 n{std::cos(a), 0, std::sin(a)};
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        Vertex(*m, n * radius + Vec3{0, -y, 0}, n, {u, 0});
        Vertex(*m, n * radius + Vec3{0, y, 0}, n, {u, 1});
    }
    // The wall vertices come in pairs, bottom at even and top at odd indices, so the first quad is
    // 0, 2, 3, 1.
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) Quad(*m, i * 2, i * 2 + 2, i * 2 + 3, i * 2 + 1);
    Cap(*m, radius, y, 1.0f, segments);
    Cap(*m, radius, -y, -1.0f, segments);
    return Finish(m);
}

MeshPtr Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    auto m = std::make_shared<Mesh>("Cone");
    const float y = height * 0.5f;
    // The upward part of the side normal. The side runs by (-radius, height) from base to tip, and
    // (1, radius / height) is perpendicular to it. The minimum avoids dividing by a zero height.
    const float slope = radius / std::max(height, 1e-4f);
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const float am = (a0 + a1) * 0.5f;
        auto normal = [&](float a) { return glm::normalize(Vec3{std::cos(a), slope, std::sin(a)}); };
        const float u0 = static_cast<float>(i) / static_cast<float>(segments);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        const auto b0 = Vertex(*m, {std::cos(a0) * radius, -y, std::sin(a0) * radius}, normal(a0), {u0, 0});
        const auto b1 = Vertex(*m, {std::cos(a1) * radius, -y, std::sin(a1) * radius}, normal(a1), {u1, 0});
        // One tip vertex per segment, with the normal and u of the segment's middle; a single
        // shared tip could hold only one direction.
        const auto tip = Vertex(*m, {0, y, 0}, normal(am), {(u0 + u1) * 0.5f, 1});
        m->indices.insert(m->indices.end(), {b0, tip, b1});
    }
    Cap(*m, radius, -y, -1.0f, segments);
    return Finish(m);
}

MeshPtr Capsule(float radius, float height, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);  // per hemisphere
    // Half the length of the straight part. A height below two radii gives 0, so the result is a
    // sphere of the full radius, taller than asked.
    const float shift = std::max(0.0f, height * 0.5f - radius);
    auto m = std::make_shared<Mesh>("Capsule");
    const int total = rings * 2 + 1;  // rows; the equator is doubled for the straight part
    for (int i = 0; i <= total; ++i) {
        // With 8 rings, rows 8 and 9 both use ring 8, the equator: one is shifted up and one down,
        // and the quads between them form the straight wall.
        const int ring = i <= rings ? i : i - 1;
        const float theta = kPi * 0.5f * static_cast<float>(ring) / static_cast<float>(rings);
        const float yOffset = i <= rings ? shift : -shift;
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            const Vec3 p = n * radius + Vec3{0, yOffset, 0};
            // v follows the actual height, so the texture runs evenly over wall and hemispheres.
            Vertex(*m, p, n, {static_cast<float>(j) / static_cast<float>(segments), 0.5f + p.y / std::max(height, 1e-4f)});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int i = 0; i < total; ++i)
        for (int j = 0; j < segments; ++j) {
            const auto a = static_cast<std::uint32_t>(i) * row + static_cast<std::uint32_t>(j);
            Quad(*m, a, a + row, a + row + 1, a + 1);
        }
    return Finish(m);
}

MeshPtr Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    majorSegments = std::max(majorSegments, 3);
    minorSegments = std::max(minorSegments, 3);
    auto m = std::make_shared<Mesh>("Torus");
    for (int i = 0; i <= majorSegments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(majorSegments);
        const Vec3 centre{std::cos(a) * majorRadius, 0, std::sin(a) * majorRadius};
        const Vec3 out{std::cos(a), 0, std::sin(a)};
        for (int j = 0; j <= minorSegments; ++j) {
            const float b = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(minorSegments);
            // Points away from the centre of the tube: outwards at b = 0, straight up at a quarter
            // turn.
            const Vec3 n = out * std::cos(b) + Vec3{0, std::sin(b), 0};
            Vertex(*m, centre + n * minorRadius, n,
                   {static_cast<float>(i) / static_cast<float>(majorSegments), static_cast<float>(j) / static_cast<float>(minorSegments)});
        }
    }
    // Rows run round the tube here, so the stride comes from minorSegments. Both directions repeat
    // their first vertex at the end to close the uvs.
    const auto row = static_cast<std::uint32_t>(minorSegments + 1);
    for (int i = 0; i < majorSegments; ++i)
        for (int j = 0; j < minorSegments; ++j) {
            const auto a = static_cast<std::uint32_t>(i) * row + static_cast<std::uint32_t>(j);
            Quad(*m, a, a + row, a + row + 1, a + 1);
        }
    return Finish(m);
}

MeshPtr Ring(float innerRadius, float outerRadius, int segments) {
    segments = std::max(segments, 3);
    auto m = std::make_shared<Mesh>("Ring");
    // Each side has its own vertices with opposite normals. Both are indexed in the same order,
    // and Finish turns the one that disagrees.
    for (float facing : {1.0f, -1.0f}) {
        const auto base = static_cast<std::uint32_t>(m->positions.size());
        for (int i = 0; i <= segments; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            const Vec3 d{std::cos(a), 0, std::sin(a)};
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            Vertex(*m, d * innerRadius, {0, facing, 0}, {u, 0});
            Vertex(*m, d * outerRadius, {0, facing, 0}, {u, 1});
        }
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            const auto a = base + i * 2;
            Quad(*m, a, a + 1, a + 3, a + 2);
        }
    }
    return Finish(m);
}

// Parts without a mesh are skipped, and an empty list gives an empty mesh. Finish is not used,
// since it would paint everything white.
MeshPtr Merge(const std::vector<MeshPart>& parts, std::string name) {
    auto m = std::make_shared<Mesh>(std::move(name));
    for (const MeshPart& part : parts)
        if (part.mesh) m->Append(*part.mesh, part.matrix, part.tint);
    m->MarkChanged();
    return m;
}

}  // namespace engine::gen
