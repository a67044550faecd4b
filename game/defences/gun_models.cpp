#include "game/defences/gun_models.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"

namespace game::gun_models {

namespace {

engine::MeshPtr Merged(const std::string& name, const std::vector<engine::gen::MeshPart>& parts) {
    // Every structure and projectile of a kind shares its part meshes.
    static std::map<std::string, engine::MeshPtr> cache;
    engine::MeshPtr& mesh = cache[name];
    if (!mesh) {
        mesh = engine::gen::Merge(parts, name);
        engine::gen::OrientToNormals(*mesh);
    }
    return mesh;
}

// The armour every structure part shares until the upgrade texture is set on it.
engine::MaterialPtr ArmourMaterial() {
    static const engine::MaterialPtr armour = [] {
        auto m = std::make_shared<engine::Material>("StructureArmour");
        m->SetColor(engine::Color{1.0f});
        m->SetColor("_RimColor", engine::Color{0.45f, 0.75f, 1.0f, 0.45f});
        m->SetColor("_WhiteOut", engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
        return m;
    }();
    return armour;
}

}  // namespace

engine::gen::MeshPart Place(engine::MeshPtr mesh, engine::Vec3 position, engine::Vec3 euler,
                            engine::Vec3 scale, engine::Color tint) {
    engine::Mat4 m = glm::translate(engine::Mat4{1.0f}, position);
    m = m * glm::mat4_cast(engine::Euler(euler));
    m = glm::scale(m, scale);
    return engine::gen::MeshPart{std::move(mesh), m, tint};
}

engine::gen::MeshPart Rod(float radius, engine::Vec3 from, engine::Vec3 to, engine::Color tint,
                          int segments) {
    const engine::Vec3 along = to - from;
    const float length = engine::Magnitude(along);
    engine::Mat4 m = glm::translate(engine::Mat4{1.0f}, (from + to) * 0.5f);
    m = m * glm::mat4_cast(engine::FromToRotation(engine::kUp, along));
    m = glm::scale(m, engine::Vec3{1.0f, length, 1.0f});
    return engine::gen::MeshPart{engine::gen::Cylinder(radius, 1.0f, segments), m, tint};
}

void Pair(std::vector<engine::gen::MeshPart>& parts, engine::MeshPtr mesh, engine::Vec3 position,
          engine::Vec3 euler, engine::Vec3 scale, engine::Color tint) {
    parts.push_back(Place(mesh, position, euler, scale, tint));
    parts.push_back(Place(std::move(mesh), engine::Vec3{-position.x, position.y, position.z},
                          engine::Vec3{euler.x, -euler.y, -euler.z}, scale, tint));
}

engine::MaterialPtr GlowMaterial(const std::string& name, engine::Color color) {
    auto m = std::make_shared<engine::Material>(name, engine::ShadingModel::Unlit);
    m->blend = engine::BlendMode::Additive;
    m->doubleSided = true;
    m->SetColor(color);
    return m;
}

engine::GameObject& ArmourPart(engine::GameObject& parent, const std::string& name,
                               const std::string& meshName,
                               const std::vector<engine::gen::MeshPart>& parts) {
    engine::GameObject& o = parent.CreateChild(name);
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = Merged(meshName, parts);
    r.SetSharedMaterial(ArmourMaterial());
    return o;
}

engine::GameObject& Stage(engine::GameObject& parent, const std::string& name,
                          const std::string& meshName,
                          const std::vector<engine::gen::MeshPart>& parts) {
    engine::GameObject& o = ArmourPart(parent, name, meshName, parts);
    o.SetActive(false);
    return o;
}

engine::GameObject& EffectChild(engine::GameObject& parent, const std::string& name,
                                engine::Vec3 localPosition) {
    engine::GameObject& o = parent.CreateChild(name);
    o.tag = "Effect";
    o.transform().SetLocalPosition(localPosition);
    return o;
}

engine::GameObject& GlowPart(engine::GameObject& parent, const std::string& name,
                             const std::string& meshName,
                             const std::vector<engine::gen::MeshPart>& parts, engine::Color color) {
    engine::GameObject& o = EffectChild(parent, name);
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = Merged(meshName, parts);
    r.SetSharedMaterial(GlowMaterial(meshName, color));
    return o;
}

void AddGlowDot(engine::GameObject& parent, const std::string& name, engine::Vec3 localPosition,
                engine::Color color, float size) {
    engine::GameObject& o = EffectChild(parent, name, localPosition);
    auto& dot = o.AddComponent<engine::SpriteRenderer>();
    dot.faceCamera = true;
    dot.size = engine::Vec2{size};
    dot.color = color;
    static const engine::MaterialPtr glow = GlowMaterial("StructureGlowDot", engine::Color{1.0f});
    dot.SetSharedMaterial(glow);
    dot.sortingOrder = 4;
}

engine::ParticleSystem& AddSparks(engine::GameObject& parent, const std::string& name,
                                  const SparkLook& look) {
    engine::GameObject& o = EffectChild(parent, name);
    auto& sparks = o.AddComponent<engine::ParticleSystem>();
    sparks.playOnAwake = false;
    sparks.looping = false;
    sparks.duration = look.lifetime + 0.1f;
    sparks.rateOverTime = 0.0f;
    sparks.bursts = {engine::ParticleBurst{0.0f, look.count, look.count + look.count / 2, 1, 1.0f}};
    sparks.shape = engine::ParticleSystem::ShapeType::Sphere;
    sparks.shapeRadius = 0.03f;
    sparks.startLifetime = engine::FloatRange{look.lifetime * 0.5f, look.lifetime};
    sparks.startSpeed = engine::FloatRange{look.speed * 0.35f, look.speed};
    sparks.startSize = engine::FloatRange{look.size * 0.5f, look.size};
    sparks.damping = 0.85f;
    sparks.velocityStretch = 0.05f;
    sparks.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    sparks.startColor = look.a;
    sparks.startColorB = look.b;
    sparks.randomBetweenColors = true;
    sparks.colorOverLifetimeEnabled = true;
    sparks.colorOverLifetime.SetKeys({{engine::Color{1.0f}, 0.0f}, {look.b, 1.0f}},
                                     {{1.0f, 0.0f}, {0.0f, 1.0f}});
    sparks.maxParticles = look.count * 2;
    static const engine::MaterialPtr material =
        GlowMaterial("StructureSparks", engine::Color{1.6f, 1.6f, 1.6f, 1.0f});
    sparks.SetSharedMaterial(material);
    return sparks;
}

engine::ParticleSystem& AddTrail(engine::GameObject& parent, const std::string& name,
                                 engine::Vec3 localPosition, const TrailLook& look) {
    engine::GameObject& o = EffectChild(parent, name, localPosition);
    auto& trail = o.AddComponent<engine::ParticleSystem>();
    trail.playOnAwake = look.playOnAwake;
    trail.rateOverTime = look.rate;
    trail.shape = engine::ParticleSystem::ShapeType::Sphere;
    trail.shapeRadius = look.size * 0.25f;
    trail.startSpeed = engine::FloatRange{0.0f, look.speed};
    trail.startLifetime = engine::FloatRange{look.lifetime * 0.6f, look.lifetime};
    trail.startSize = engine::FloatRange{look.size * 0.7f, look.size};
    trail.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    trail.startColor = look.head;
    trail.colorOverLifetimeEnabled = true;
    trail.colorOverLifetime.SetKeys({{engine::Color{1.0f}, 0.0f}, {look.tail, 1.0f}},
                                    {{1.0f, 0.0f}, {0.0f, 1.0f}});
    trail.endSizeMultiplier = 1.8f;
    trail.maxParticles = static_cast<int>(look.rate * look.lifetime) + 8;
    static const engine::MaterialPtr material =
        GlowMaterial("StructureTrail", engine::Color{1.3f, 1.3f, 1.3f, 1.0f});
    trail.SetSharedMaterial(material);
    return trail;
}

}  // namespace game::gun_models
