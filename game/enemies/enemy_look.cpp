/*
 * Supplies the shared building blocks for enemy visuals. Hull shapes are assembled from parts
 * positioned by Place, merged by AddHullMesh and drawn with a single hull material, so ships of a
 * kind share both mesh and material. Flames, glows and sparks are separate children made through
 * EffectChild, whose "Effect" tag keeps them out of Enemy's white flash. The mesh caches are
 * static and keep their entries for the whole run.
 */
#include "game/enemies/enemy_look.hpp"

#include <map>
#include <memory>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"

namespace game::enemy_look {

// A vertex is scaled, rotated, moved and finally multiplied by kModelScale, so `position` is in
// model units too. A point at x = 1 with scale 2, no rotation and position 3 ends at 5 ×
// kModelScale.
engine::gen::MeshPart Place(engine::MeshPtr mesh, engine::Vec3 position, engine::Vec3 euler, engine::Vec3 scale,
                            engine::Color tint) {
    engine::Mat4 m = glm::scale(engine::Mat4{1.0f}, engine::Vec3{kModelScale});
    m = glm::translate(m, position);
    m = m * glm::mat4_cast(engine::Euler(euler));
    m = glm::scale(m, scale);
    return engine::gen::MeshPart{std::move(mesh), m, tint};
}

engine::MaterialPtr HullMaterial() {
    // Created on first use and then shared by every hull, so a colour changed on this object would
    // show on all of them.
    static const engine::MaterialPtr hull = [] {
        auto m = std::make_shared<engine::Material>("EnemyHull");
        m->SetColor(engine::Color{1.0f});
        m->SetColor("_RimColor", engine::Color{1.0f, 0.42f, 0.3f, 0.55f});
        // Black means no flash; this is the property Enemy's whiteout fade reads as its starting
        // value and then drives.
        m->SetColor("_WhiteOut", engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
        return m;
    }();
    return hull;
}

// Makes a new material on every call, so a caller may change its copy without touching other
// effects.
engine::MaterialPtr GlowMaterial(const std::string& name, engine::Color color) {
    auto m = std::make_shared<engine::Material>(name, engine::ShadingModel::Unlit);
    m->blend = engine::BlendMode::Additive;
    m->doubleSided = true;
    m->SetColor(color);
    return m;
}

void AddHullMesh(engine::GameObject& o, const std::vector<engine::gen::MeshPart>& parts, const std::string& name) {
    // Every ship of a kind shares its part meshes, so they draw as one batch.
    static std::map<std::string, engine::MeshPtr> cache;
    // The name alone is the key. After the first call with a name, `parts` is ignored, so two
    // different shapes under one name would both show the first.
    engine::MeshPtr& mesh = cache[name];
    if (!mesh) {
        mesh = engine::gen::Merge(parts, name);
        // Done once, before the mesh is shared, so later users get it already oriented.
        engine::gen::OrientToNormals(*mesh);
    }
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = mesh;
    r.SetSharedMaterial(HullMaterial());
}

engine::GameObject& EffectChild(engine::GameObject& parent, const std::string& name, engine::Vec3 localPosition) {
    engine::GameObject& o = parent.CreateChild(name);
    o.tag = "Effect";
    o.transform().SetLocalPosition(At(localPosition));
    return o;
}

engine::ParticleSystem& AddFlame(engine::GameObject& parent, engine::Vec3 localPosition, engine::Color color,
                                 float size) {
    engine::GameObject& o = EffectChild(parent, "Flame", localPosition);
    // Turns the emitter's forward axis backwards, so the flame streams out behind the part it
    // hangs on.
    o.transform().SetLocalRotation(engine::LookRotation(engine::kBack));
    auto& flame = o.AddComponent<engine::ParticleSystem>();
    // At 55 particles per second living at most 0.32 s, about 18 exist at once, well under the
    // limit of 40.
    flame.rateOverTime = 55.0f;
    flame.startLifetime = engine::FloatRange{0.18f, 0.32f};
    flame.startSpeed = engine::FloatRange{1.6f, 2.6f};
    flame.startSize = engine::FloatRange{size * 0.7f, size};
    flame.coneAngle = 6.0f;
    flame.shapeRadius = size * 0.2f;
    // Particles stay where they were emitted, so a moving ship draws its flame out into a trail.
    flame.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    flame.startColor = color;
    flame.colorOverLifetimeEnabled = true;
    flame.colorOverLifetime.SetKeys({{engine::Color{1.0f}, 0.0f}, {engine::Color{1.0f, 0.35f, 0.25f, 1.0f}, 1.0f}},
                                    {{1.0f, 0.0f}, {0.0f, 1.0f}});
    flame.endSizeMultiplier = 0.25f;
    flame.maxParticles = 40;
    flame.SetSharedMaterial(GlowMaterial("EnemyFlame", engine::Color{1.4f, 1.4f, 1.4f, 1.0f}));
    return flame;
}

void AddGlowDot(engine::GameObject& parent, engine::Vec3 localPosition, engine::Color color, float size) {
    engine::GameObject& o = EffectChild(parent, "Glow", localPosition);
    auto& dot = o.AddComponent<engine::SpriteRenderer>();
    dot.faceCamera = true;
    dot.size = engine::Vec2{size};
    dot.color = color;
    dot.SetSharedMaterial(GlowMaterial("EnemyGlow", engine::Color{1.0f}));
    dot.sortingOrder = 5;
}

engine::ParticleSystem& AddSparks(engine::GameObject& parent, const std::string& name, engine::Color a, engine::Color b,
                                  int count, float speed, float size) {
    engine::GameObject& o = EffectChild(parent, name, engine::Vec3{0.0f});
    auto& sparks = o.AddComponent<engine::ParticleSystem>();
    // Nothing is emitted until the caller plays the returned system. It does not loop, so each
    // play gives one burst: a count of 10 yields 10 to 15 sparks.
    sparks.playOnAwake = false;
    sparks.looping = false;
    sparks.duration = 0.6f;
    sparks.rateOverTime = 0.0f;
    sparks.bursts = {engine::ParticleBurst{0.0f, count, count + count / 2, 1, 1.0f}};
    sparks.shape = engine::ParticleSystem::ShapeType::Sphere;
    sparks.shapeRadius = 0.05f;
    sparks.startLifetime = engine::FloatRange{0.2f, 0.45f};
    // The spread keeps sparks from moving as one shell: a speed of 5 gives 2 to 5.
    sparks.startSpeed = engine::FloatRange{speed * 0.4f, speed};
    sparks.startSize = engine::FloatRange{size * 0.5f, size};
    sparks.damping = 0.9f;
    sparks.velocityStretch = 0.05f;
    sparks.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    sparks.startColor = a;
    sparks.startColorB = b;
    sparks.randomBetweenColors = true;
    sparks.colorOverLifetimeEnabled = true;
    sparks.colorOverLifetime.SetKeys({{engine::Color{1.0f}, 0.0f}, {b, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    sparks.maxParticles = count * 2;
    sparks.SetSharedMaterial(GlowMaterial("EnemySparks", engine::Color{1.6f, 1.6f, 1.6f, 1.0f}));
    return sparks;
}

// Mirroring an object with a negative scale turns its triangles inside out; reversing their
// winding makes them face outward again. Call it once per object: a second call would reverse the
// already reversed mesh.
void MirrorWinding(engine::GameObject& o) {
    auto* r = o.GetComponent<engine::MeshRenderer>();
    if (!r || !r->mesh) return;
    static std::map<const engine::Mesh*, std::pair<std::weak_ptr<engine::Mesh>, engine::MeshPtr>> cache;
    auto& entry = cache[r->mesh.get()];
    // The key is a bare address, which another mesh may reuse once the original is freed. The weak
    // pointer reveals that, and the copy is then rebuilt.
    if (entry.first.expired() || !entry.second) {
        // A copy is changed because the original is shared with objects that are not mirrored.
        auto flipped = std::make_shared<engine::Mesh>(*r->mesh);
        flipped->name = r->mesh->name + " (mirrored)";
        // Triangle 0, 1, 2 becomes 0, 2, 1. The bound leaves an incomplete group at the end
        // untouched.
        for (std::size_t i = 0; i + 2 < flipped->indices.size(); i += 3)
            std::swap(flipped->indices[i + 1], flipped->indices[i + 2]);
        flipped->MarkChanged();
        entry = {r->mesh, flipped};
    }
    r->mesh = entry.second;
}

}  // namespace game::enemy_look
