// Mesh bounds through transforms, the shape of every generated mesh, and coarse copies
// by vertex clustering (fewer triangles, the same shape within a cell, none collapsed,
// thin parts and hard edges kept) with the mesh's own cache of its coarse copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "engine/render/bounds_ops.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/mesh_simplify.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"

namespace {

using engine::Vec3;
namespace gen = engine::gen;

void ExpectVec(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(MeshBounds, FollowScaleRotationAndParent) {
    engine::Scene scene;
    engine::GameObject& parent = scene.CreateObject("Parent");
    parent.transform().SetPosition(Vec3{5, 0, 0});
    engine::GameObject& o = parent.CreateChild("Box");
    o.transform().SetLocalPosition(Vec3{0, 1, 0});
    o.transform().SetLocalScale(Vec3{2, 1, 1});
    // A quarter turn about Z lays the long side along Y.
    o.transform().SetLocalEulerAngles(Vec3{0, 0, 90});
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = gen::Box(Vec3{1, 2, 3});
    ExpectVec(r.mesh->Bounds().size, Vec3{1, 2, 3});
    const engine::Bounds b = r.Bounds();
    ExpectVec(b.center, Vec3{5, 1, 0});
    ExpectVec(b.size, Vec3{2, 2, 3});

    // 45 degrees about Y: a unit cube's footprint grows to the diagonal.
    o.transform().SetLocalScale(Vec3{1});
    o.transform().SetLocalEulerAngles(Vec3{0, 45, 0});
    r.mesh = gen::Box(Vec3{1});
    ExpectVec(r.Bounds().size, Vec3{std::sqrt(2.0f), 1.0f, std::sqrt(2.0f)});

    r.mesh.reset();
    ExpectVec(r.Bounds().size, Vec3{0});
}

TEST(MeshGenerators, AreClosedOutwardFacingAndSized) {
    struct Case {
        const char* name;
        std::function<engine::MeshPtr()> make;
        Vec3 size;
        bool convex;
    };
    gen::IcosphereSettings bumpy;
    bumpy.radius = 1.0f;
    bumpy.noiseAmount = 0.2f;
    bumpy.seed = 4;
    gen::IcosphereSettings faceted = bumpy;
    faceted.flatShaded = true;
    const Case cases[] = {
        {"sphere", [] { return gen::Sphere(1.0f); }, Vec3{2}, true},
        {"icosphere", [] { return gen::Icosphere({}); }, Vec3{1}, true},
        {"bumpy icosphere", [&] { return gen::Icosphere(bumpy); }, Vec3{0}, false},
        {"faceted icosphere", [&] { return gen::Icosphere(faceted); }, Vec3{0}, false},
        {"box", [] { return gen::Box(Vec3{1, 2, 3}); }, Vec3{1, 2, 3}, true},
        {"bevelled box", [] { return gen::BevelledBox(Vec3{2, 1, 1}, 0.2f, 2); }, Vec3{2, 1, 1}, true},
        {"cylinder", [] { return gen::Cylinder(0.5f, 2.0f); }, Vec3{1, 2, 1}, true},
        {"cone", [] { return gen::Cone(0.5f, 1.0f); }, Vec3{1, 1, 1}, true},
        {"capsule", [] { return gen::Capsule(0.5f, 3.0f); }, Vec3{1, 3, 1}, true},
        {"torus", [] { return gen::Torus(1.0f, 0.25f); }, Vec3{2.5f, 0.5f, 2.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::MeshPtr m = c.make();
        ASSERT_GT(m->TriangleCount(), 0u);
        ASSERT_EQ(m->normals.size(), m->positions.size());
        ASSERT_EQ(m->uvs.size(), m->positions.size());
        for (std::uint32_t i : m->indices) ASSERT_LT(i, m->positions.size());
        if (c.size != Vec3{0}) ExpectVec(m->Bounds().size, c.size, 0.02f);
        // Every face points along its vertex normals and, for convex shapes, away from the centre.
        int inward = 0;
        for (std::size_t i = 0; i < m->indices.size(); i += 3) {
            const Vec3 a = m->positions[m->indices[i]], b = m->positions[m->indices[i + 1]], d = m->positions[m->indices[i + 2]];
            const Vec3 face = glm::cross(b - a, d - a);
            if (glm::dot(face, face) < 1e-12f) continue;
            const Vec3 reference = c.convex ? (a + b + d) / 3.0f - m->Bounds().center
                                            : m->normals[m->indices[i]] + m->normals[m->indices[i + 1]] + m->normals[m->indices[i + 2]];
            if (glm::dot(face, reference) < 0.0f) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
}

TEST(MeshGenerators, NoiseIsRepeatableBySeed) {
    gen::IcosphereSettings s;
    s.noiseAmount = 0.3f;
    s.seed = 9;
    const auto a = gen::Icosphere(s), b = gen::Icosphere(s);
    s.seed = 10;
    const auto c = gen::Icosphere(s);
    EXPECT_EQ(a->positions, b->positions);
    EXPECT_NE(a->positions, c->positions);
}

// A map wrapped round an icosphere must not smear across the line where longitude wraps
// from 1 back to 0, nor pinch at the poles; the twins that mend it keep the shading.
TEST(MeshGenerators, IcosphereUvsWrapWithoutSeam) {
    for (const bool faceted : {false, true}) {
        SCOPED_TRACE(faceted ? "faceted" : "smooth");
        gen::IcosphereSettings s;
        s.subdivisions = 3;
        s.noiseAmount = 0.1f;
        s.flatShaded = faceted;
        const engine::MeshPtr m = gen::Icosphere(s);
        ASSERT_EQ(m->colors.size(), m->positions.size());
        float widest = 0.0f;
        for (std::size_t i = 0; i < m->indices.size(); i += 3) {
            float lo = 9.0f, hi = -9.0f;
            for (std::size_t k = 0; k < 3; ++k) {
                const float u = m->uvs[m->indices[i + k]].x;
                lo = std::min(lo, u);
                hi = std::max(hi, u);
            }
            widest = std::max(widest, hi - lo);
        }
        EXPECT_LT(widest, 0.3f);
        for (std::size_t i = 0; i < m->positions.size(); ++i) {
            const Vec3 n = engine::Normalized(m->positions[i]);
            const float v = 0.5f + std::asin(std::clamp(n.y, -1.0f, 1.0f)) / engine::kPi;
            EXPECT_NEAR(m->uvs[i].y, v, 1e-4f);
            if (std::abs(n.y) > 0.9999f) continue;
            const float u = 0.5f + std::atan2(n.z, n.x) / (2.0f * engine::kPi);
            EXPECT_NEAR(std::fmod(m->uvs[i].x, 1.0f), std::fmod(u, 1.0f), 1e-4f) << "vertex " << i;
        }
        if (faceted) continue;
        // Twins on the seam share their original's normal, so the lighting shows no line.
        std::map<std::tuple<float, float, float>, Vec3> normalAt;
        for (std::size_t i = 0; i < m->positions.size(); ++i) {
            const Vec3 p = m->positions[i];
            const auto [it, added] = normalAt.try_emplace({p.x, p.y, p.z}, m->normals[i]);
            if (!added) ExpectVec(m->normals[i], it->second, 1e-5f);
        }
    }
}

TEST(MeshGenerators, MergePlacesTintsAndKeepsWinding) {
    const auto cube = gen::Box(Vec3{1});
    const engine::Mat4 moved = glm::translate(engine::Mat4{1.0f}, Vec3{3, 0, 0});
    const engine::Mat4 mirrored = glm::scale(engine::Mat4{1.0f}, Vec3{-1, 1, 1});
    const auto merged = gen::Merge({{cube, engine::Mat4{1.0f}, engine::Color{1, 0, 0, 1}},
                                    {cube, moved, engine::Color{0, 1, 0, 1}},
                                    {cube, mirrored, engine::Color{1}}});
    EXPECT_EQ(merged->VertexCount(), cube->VertexCount() * 3);
    ExpectVec(merged->Bounds().center, Vec3{1.5f, 0, 0});
    ExpectVec(merged->Bounds().size, Vec3{4, 1, 1});
    EXPECT_EQ(merged->colors.front(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(merged->colors[cube->VertexCount()], (engine::Color{0, 1, 0, 1}));
    // The mirrored copy still faces outwards.
    const std::size_t first = cube->indices.size() * 2;
    for (std::size_t i = first; i < merged->indices.size(); i += 3) {
        const Vec3 a = merged->positions[merged->indices[i]], b = merged->positions[merged->indices[i + 1]],
                   d = merged->positions[merged->indices[i + 2]];
        EXPECT_GT(glm::dot(glm::cross(b - a, d - a), (a + b + d) / 3.0f), 0.0f);
    }
}

// The smallest distance from `p` to a vertex of `mesh`.
float NearestVertex(const engine::Mesh& mesh, Vec3 p) {
    float best = 1e9f;
    for (const Vec3& q : mesh.positions) best = std::min(best, glm::length(q - p));
    return best;
}

TEST(ClusterVertices, KeepsTheShapeWithFewerTrianglesAndNoneCollapsed) {
    gen::IcosphereSettings faceted;
    faceted.radius = 1.0f;
    faceted.subdivisions = 3;
    faceted.noiseAmount = 0.2f;
    faceted.flatShaded = true;
    struct Case {
        const char* name;
        engine::MeshPtr mesh;
        float mostKept;  // share of the triangles left at most
    };
    // Flat-shaded facets keep their own corners (each faces its own way), so a faceted
    // rock loses less than a smooth sphere.
    const Case cases[] = {
        {"smooth sphere", gen::Sphere(1.0f, 64, 32), 0.5f},
        {"faceted rock", gen::Icosphere(faceted), 0.8f},
        {"ship of merged parts",
         gen::Merge({{gen::Capsule(0.3f, 1.6f, 24, 8), glm::rotate(engine::Mat4{1.0f}, engine::kPi * 0.5f, engine::kRight)},
                     {gen::BevelledBox(Vec3{2.0f, 0.08f, 0.6f}, 0.03f, 2), engine::Mat4{1.0f}},
                     {gen::Torus(0.3f, 0.08f, 32, 12), glm::translate(engine::Mat4{1.0f}, Vec3{0, 0, -0.8f})}}),
         0.5f},
    };
    constexpr int kCells = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Mesh& source = *c.mesh;
        const engine::MeshPtr coarse = engine::ClusterVertices(source, kCells);
        EXPECT_GT(coarse->TriangleCount(), 0u);
        EXPECT_LT(static_cast<float>(coarse->TriangleCount()), static_cast<float>(source.TriangleCount()) * c.mostKept);
        ASSERT_EQ(coarse->normals.size(), coarse->positions.size());
        ASSERT_EQ(coarse->colors.size(), coarse->positions.size());
        for (std::size_t t = 0; t + 2 < coarse->indices.size(); t += 3) {
            const auto a = coarse->indices[t], b = coarse->indices[t + 1], d = coarse->indices[t + 2];
            ASSERT_TRUE(a != b && b != d && d != a) << "triangle " << t / 3 << " lost a corner";
            ASSERT_LT(std::max({a, b, d}), coarse->positions.size());
        }
        // Every coarse vertex is the average of source vertices in one cell, so it lies
        // within a cell's diagonal of one of them.
        const Vec3 extent = engine::BoundsMax(source.Bounds()) - engine::BoundsMin(source.Bounds());
        const float cell = std::max({extent.x, extent.y, extent.z}) / kCells;
        for (const Vec3& p : coarse->positions) ASSERT_LT(NearestVertex(source, p), cell * std::sqrt(3.0f));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(coarse->Bounds().size[axis], source.Bounds().size[axis], 2.0f * cell) << "axis " << axis;
        }
    }
}

TEST(ClusterVertices, ThinPlatesKeepBothFacesAndBoxesTheirCorners) {
    // A wing far thinner than a cell: its top and bottom fall into the same cells, but
    // they face apart and so are never merged into one sheet facing nowhere. Its edges,
    // slivers thinner than a cell, collapse and go.
    const engine::MeshPtr wing = engine::ClusterVertices(*gen::Box(Vec3{2.0f, 0.01f, 1.0f}), 8);
    bool up = false, down = false;
    for (const Vec3& n : wing->normals) {
        up = up || n.y > 0.9f;
        down = down || n.y < -0.9f;
    }
    EXPECT_TRUE(up);
    EXPECT_TRUE(down);
    EXPECT_EQ(wing->TriangleCount(), 4u) << "top and bottom, two triangles each";
    EXPECT_EQ(engine::ClusterVertices(*gen::Box(Vec3{1.0f}), 8)->TriangleCount(), 12u) << "a cube has nothing to lose";
}

TEST(MeshCoarse, MadeOnceOnlyWhenItPaysAndAgainAfterAChange) {
    engine::MeshPtr small = gen::Box(Vec3{1.0f});
    EXPECT_EQ(small->Coarse(), nullptr) << "twelve triangles are not worth a copy";

    engine::MeshPtr sphere = gen::Sphere(1.0f, 128, 64);
    engine::Mesh* coarse = sphere->Coarse();
    ASSERT_NE(coarse, nullptr);
    EXPECT_LT(coarse->TriangleCount() * 3, sphere->TriangleCount() * 2);
    EXPECT_EQ(sphere->Coarse(), coarse) << "kept, not rebuilt every frame";

    // Grown to twice the size: the copy is made again from the new positions.
    for (Vec3& p : sphere->positions) p *= 2.0f;
    sphere->MarkChanged();
    const engine::Mesh* remade = sphere->Coarse();
    ASSERT_NE(remade, nullptr);
    EXPECT_NEAR(remade->Bounds().size.x, sphere->Bounds().size.x, sphere->Bounds().size.x * 0.1f);
}

}  // namespace
