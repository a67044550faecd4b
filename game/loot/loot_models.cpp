/*
 * Assembles the loot meshes from tinted primitives and sets up the materials they are drawn with.
 * Part places a primitive, gen::Merge joins the parts and Finish completes the result; the orb and
 * its halo are single primitives and skip those steps. Meshes and materials live in function-local
 * statics, built on the first call and handed out as shared pointers, so a change made through one
 * of them shows on every object using it.
 */
#include "game/loot/loot_models.hpp"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/game_object.hpp"

namespace game::loot_models {

namespace {

using engine::Color;
using engine::Vec3;
namespace gen = engine::gen;

gen::MeshPart Part(engine::MeshPtr mesh, Vec3 position, Vec3 euler = Vec3{0.0f},
                   Vec3 scale = Vec3{1.0f}, Color tint = Color{1.0f}) {
    // A vertex meets these in reverse: its own scale, then the rotation, the offset and last
    // kModelScale. Offsets therefore grow with the model, and a cap placed at y 0.1 ends up at
    // 0.18.
    engine::Mat4 m = glm::scale(engine::Mat4{1.0f}, Vec3{kModelScale});
    m = glm::translate(m, position);
    m = m * glm::mat4_cast(engine::Euler(euler));
    m = glm::scale(m, scale);
    return gen::MeshPart{std::move(mesh), m, tint};
}

engine::MeshPtr Finish(engine::MeshPtr mesh) {
    // Alters the mesh in place, so pass only a freshly merged one and not a mesh already in use
    // elsewhere.
    gen::OrientToNormals(*mesh);
    return mesh;
}

// A faceted crystal: an octahedron drawn out along Y.
engine::MeshPtr Shard() {
    // A radius of 0.5 makes the sphere around the shard one unit across, so the scale given to
    // Part is about the crystal's size: 0.38 becomes roughly 0.68 after kModelScale.
    gen::IcosphereSettings s;
    s.radius = 0.5f;
    s.subdivisions = 0;
    s.flatShaded = true;
    return gen::Icosphere(s);
}

engine::MaterialPtr Lit(const char* name, Color color, Color rim, Color emission) {
    auto m = std::make_shared<engine::Material>(name);
    m->SetColor(color);
    m->SetColor("_RimColor", rim);
    m->SetColor("_EmissionColor", emission);
    return m;
}

}  // namespace

engine::MeshPtr CoinMesh() {
    // A thick disc with a raised rim, stamped on both faces with a four-pointed star.
    static const engine::MeshPtr mesh = [] {
        const float radius = 0.17f;
        std::vector<gen::MeshPart> parts{
            Part(gen::Cylinder(radius, 0.05f, 28), Vec3{0.0f}),
            Part(gen::Torus(radius, 0.018f, 28, 6), Vec3{0.0f}, Vec3{0.0f}, Vec3{1.0f},
                 Color{1.08f, 1.05f, 0.95f, 1.0f}),
        };
        // Two bars crossed at 45 and 135 degrees give the four points. The disc's face is at 0.025
        // and a bar spans 0.022 to 0.034, so it is sunk slightly into the metal, leaving no gap,
        // and stands 0.009 proud.
        for (const float face : {0.028f, -0.028f})
            for (const float turn : {0.0f, 90.0f})
                parts.push_back(Part(gen::Box(Vec3{0.22f, 0.012f, 0.05f}), Vec3{0.0f, face, 0.0f},
                                     Vec3{0.0f, turn + 45.0f, 0.0f}, Vec3{1.0f},
                                     Color{1.15f, 1.12f, 1.0f, 1.0f}));
        return Finish(gen::Merge(parts, "LootCoin"));
    }();
    return mesh;
}

engine::MeshPtr MineralMesh() {
    // One tall crystal with two smaller ones grown out of its foot at odd angles.
    static const engine::MeshPtr mesh = [] {
        // One shard serves all three crystals; their scale, tilt and tint alone set them apart.
        const engine::MeshPtr shard = Shard();
        return Finish(gen::Merge(
            {
                Part(shard, Vec3{0.0f, 0.03f, 0.0f}, Vec3{0.0f, 20.0f, 8.0f},
                     Vec3{0.16f, 0.38f, 0.16f}),
                Part(shard, Vec3{0.07f, -0.06f, 0.02f}, Vec3{10.0f, 60.0f, -48.0f},
                     Vec3{0.1f, 0.24f, 0.1f}, Color{0.85f, 0.85f, 0.85f, 1.0f}),
                Part(shard, Vec3{-0.06f, -0.07f, -0.04f}, Vec3{-25.0f, 140.0f, 40.0f},
                     Vec3{0.09f, 0.2f, 0.09f}, Color{0.92f, 0.92f, 0.92f, 1.0f}),
            },
            "LootMineral"));
    }();
    return mesh;
}

engine::MeshPtr PowerCellMesh() {
    // A bright cell held in two crossed rings, a gyroscope that tumbles with it.
    static const engine::MeshPtr mesh = [] {
        return Finish(gen::Merge(
            {
                Part(gen::Capsule(0.06f, 0.22f, 14, 5), Vec3{0.0f}, Vec3{0.0f}, Vec3{1.0f},
                     Color{1.3f, 1.3f, 1.3f, 1.0f}),
                Part(gen::Torus(0.13f, 0.014f, 24, 6), Vec3{0.0f}, Vec3{90.0f, 0.0f, 0.0f}),
                Part(gen::Torus(0.13f, 0.014f, 24, 6), Vec3{0.0f}, Vec3{90.0f, 90.0f, 0.0f}),
                Part(gen::Cylinder(0.075f, 0.02f, 14), Vec3{0.0f, 0.1f, 0.0f}, Vec3{0.0f},
                     Vec3{1.0f}, Color{0.55f, 0.55f, 0.6f, 1.0f}),
                Part(gen::Cylinder(0.075f, 0.02f, 14), Vec3{0.0f, -0.1f, 0.0f}, Vec3{0.0f},
                     Vec3{1.0f}, Color{0.55f, 0.55f, 0.6f, 1.0f}),
            },
            "LootPowerCell"));
    }();
    return mesh;
}

engine::MeshPtr OrbMesh() {
    // Made without Part, so kModelScale does not apply. The orb grows through
    // AugmentOrb::kFullScale instead: 0.17 × 5 gives a radius of 0.85.
    static const engine::MeshPtr mesh = gen::Sphere(0.17f, 28, 14);
    return mesh;
}

engine::MeshPtr OrbHaloMesh() {
    // Its radius of 0.23 against the orb's 0.17 leaves a gap between ring and skin, and the two
    // keep that proportion as long as they are scaled together.
    static const engine::MeshPtr mesh = gen::Torus(0.23f, 0.01f, 48, 6);
    return mesh;
}

engine::MaterialPtr LitMaterial(Surface surface) {
    // Rim light and a faint glow of their own, so loot reads against the dark.
    static const std::array<engine::MaterialPtr, 4> materials{
        // Warm gold, its rim catching the light.
        Lit("LootCoin", Color{1.0f, 0.72f, 0.22f, 1.0f}, Color{1.0f, 0.85f, 0.45f, 0.8f},
            Color{0.3f, 0.18f, 0.02f, 1.0f}),
        // Crystal and cell take their kind's colour; a faint glow keeps it from going dark.
        Lit("LootMineral", Color{1.0f}, Color{1.0f, 1.0f, 1.0f, 0.9f},
            Color{0.18f, 0.18f, 0.18f, 1.0f}),
        Lit("LootPowerCell", Color{1.0f}, Color{1.0f, 1.0f, 1.0f, 0.7f},
            Color{0.12f, 0.12f, 0.12f, 1.0f}),
        Lit("AugmentOrb", Color{1.0f}, Color{0.8f, 0.95f, 1.0f, 1.0f},
            Color{0.3f, 0.3f, 0.35f, 1.0f}),
    };
    // The enum value is the index, with no range check: the array must keep the order of Surface,
    // and a new surface needs its entry at the matching place and a larger array size.
    return materials[static_cast<std::size_t>(surface)];
}

engine::MaterialPtr GlowMaterial() {
    static const engine::MaterialPtr m = [] {
        auto g = std::make_shared<engine::Material>("LootGlow", engine::ShadingModel::Unlit);
        g->blend = engine::BlendMode::Additive;
        // A trail is a flat ribbon, so both of its sides have to be drawn.
        g->doubleSided = true;
        g->SetColor(Color{1.4f, 1.4f, 1.4f, 1.0f});
        return g;
    }();
    return m;
}

void AddTrail(engine::GameObject& o, float width, float seconds) {
    // PickUpMan::Start finds this trail by searching the item's children, then sets its colours.
    engine::GameObject& holder = o.CreateChild("Trail");
    holder.tag = "Effect";
    auto& trail = holder.AddComponent<engine::TrailRenderer>();
    trail.time = seconds;
    trail.startWidth = width;
    trail.endWidth = 0.0f;
    trail.minVertexDistance = 0.06f;
    trail.SetSharedMaterial(GlowMaterial());
}

Color AugmentColour(int augIndex) {
    static constexpr std::array<Color, 4> kColours{
        Color{0.3f, 1.0f, 1.6f, 1.0f},   // pierce: a cold cyan lance
        Color{1.5f, 0.35f, 1.4f, 1.0f},  // split: magenta
        Color{1.6f, 1.2f, 0.3f, 1.0f},   // triple shot: gold
        Color{1.7f, 0.5f, 0.2f, 1.0f},   // burst on kill: ember orange
    };
    // Negative indices become 0 before the cast; cast directly, -1 would turn into a huge number
    // and pick entry 3. Indices past the end wrap round, so 5 gives entry 1.
    const auto i = static_cast<std::size_t>(augIndex < 0 ? 0 : augIndex) % kColours.size();
    return kColours[i];
}

}  // namespace game::loot_models
