/*
 * Builds the asteroid meshes and their stone material on the first call and keeps them in function
 * statics, so later calls reuse them. Rocks and Fragments hand out a copy of the list, but its
 * pointers lead to the same meshes, and the material is shared too: a change made through one
 * pointer reaches every user.
 */
#include "game/enemies/asteroid_models.hpp"

#include <memory>

#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/gen/texture_gen.hpp"
#include "game/enemies/enemy_look.hpp"
#include "game/enemies/faceted_mesh.hpp"

namespace game::asteroid_models {

namespace {

using engine::Color;
using engine::Vec3;
namespace gen = engine::gen;

// `mesh` stretched (and turned, so a stretched rock is not lined up with its axes).
engine::MeshPtr Stretched(engine::MeshPtr mesh, Vec3 stretch, Vec3 euler, const char* name) {
    // Dividing by kModelScale cancels the scale that Place works in, so a stretch of 1.5 means one
    // and a half times the mesh's own size.
    return gen::Merge(
        {enemy_look::Place(std::move(mesh), Vec3{0.0f}, euler, stretch / enemy_look::kModelScale)},
        name);
}

}  // namespace

std::vector<engine::MeshPtr> Rocks() {
    static const std::vector<engine::MeshPtr> rocks{
        Stretched(FacetedMesh(0.75f, 2, 0.32f, 1.6f, 4101), Vec3{1.0f, 0.85f, 0.95f}, Vec3{0.0f},
                  "Boulder"),
        Stretched(FacetedMesh(0.7f, 2, 0.25f, 2.4f, 4202), Vec3{1.5f, 0.7f, 0.75f}, Vec3{0, 0, 25},
                  "Shard"),
        // Many small features read as craters at this size.
        Stretched(FacetedMesh(0.72f, 3, 0.22f, 4.5f, 4303), Vec3{1.05f, 1.0f, 0.8f},
                  Vec3{15, 30, 0}, "Cratered"),
    };
    return rocks;
}

std::vector<engine::MeshPtr> Fragments() {
    // The first piece goes in as FacetedMesh made it, with neither a stretch nor a name given
    // here.
    static const std::vector<engine::MeshPtr> pieces{
        FacetedMesh(0.5f, 0, 0.3f, 1.5f, 4411),
        Stretched(FacetedMesh(0.45f, 1, 0.35f, 2.0f, 4422), Vec3{1.6f, 0.6f, 0.8f}, Vec3{0.0f},
                  "Splinter"),
        Stretched(FacetedMesh(0.5f, 1, 0.2f, 3.0f, 4433), Vec3{1.0f, 0.55f, 1.1f}, Vec3{0, 40, 0},
                  "Flake"),
    };
    return pieces;
}

engine::MaterialPtr StoneMaterial() {
    static const engine::MaterialPtr stone = [] {
        auto m = std::make_shared<engine::Material>("AsteroidStone");
        m->SetMainTexture(gen::NoiseTexture(128, 4500, Color{0.95f, 0.93f, 0.9f, 1.0f},
                                            Color{0.45f, 0.43f, 0.42f, 1.0f}, 6, 5));
        m->SetColor(Color{1.0f});
        m->SetColor("_RimColor", Color{1.0f, 0.85f, 0.7f, 0.25f});
        m->SetColor("_WhiteOut", Color{0.0f, 0.0f, 0.0f, 1.0f});
        return m;
    }();
    return stone;
}

}  // namespace game::asteroid_models
