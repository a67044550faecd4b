// Mesh bounds through transforms, and the shape of every generated mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "engine/render/gen/mesh_gen.hpp"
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

}  // namespace
