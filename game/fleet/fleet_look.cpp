/*
 * Turns primitives and a few numbers into the meshes, materials and particle effects the fleet is
 * drawn with. Place wraps a primitive with its transform and MergedMesh bakes a list of such parts
 * into one mesh, kept by name for the rest of the run. AddGlow hangs its sprite on a new child
 * made by EffectChild, while AddFlame and AddSparks put their particle system directly on the
 * object they are given. These three each keep one static glow material, so a change to that
 * material shows on all users of it.
 */
#include "game/fleet/fleet_look.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"

namespace game::fleet_look {

// The matrix is translate * rotate * scale, so a vertex is scaled in the mesh's own axes, then
// turned, then moved. With no turn, scale 2 and position z = 1, a vertex at z = 1 goes to 2 and
// then to 3; moving first would give 4.
engine::gen::MeshPart Place(engine::MeshPtr mesh, engine::Vec3 position, engine::Vec3 euler,
                            engine::Vec3 scale, engine::Color tint) {
    engine::Mat4 m = glm::translate(engine::Mat4{1.0f}, position);
    m = m * glm::mat4_cast(engine::Euler(euler));
    m = glm::scale(m, scale);
    return engine::gen::MeshPart{std::move(mesh), m, tint};
}

engine::MeshPtr MergedMesh(const std::string& name,
                           const std::vector<engine::gen::MeshPart>& parts) {
    static std::map<std::string, engine::MeshPtr> cache;
    // The name alone is the key. A later call with the same name gets the first mesh back and its
    // parts are ignored, so a different shape needs a different name. A new name inserts a null
    // pointer, which the branch below fills through this reference.
    engine::MeshPtr& mesh = cache[name];
    if (!mesh) {
        mesh = engine::gen::Merge(parts, name);
        engine::gen::OrientToNormals(*mesh);
    }
    return mesh;
}

// Makes a new material on each call, so callers that want to share one hold it in a static.
engine::MaterialPtr GlowMaterial(const std::string& name, engine::Color color) {
    auto m = std::make_shared<engine::Material>(name, engine::ShadingModel::Unlit);
    m->blend = engine::BlendMode::Additive;
    m->doubleSided = true;
    m->SetColor(color);
    return m;
}

engine::GameObject& EffectChild(engine::GameObject& parent, const std::string& name,
                                engine::Vec3 localPosition) {
    engine::GameObject& o = parent.CreateChild(name);
    o.tag = "Effect";
    o.transform().SetLocalPosition(localPosition);
    return o;
}

void AddGlow(engine::GameObject& parent, const std::string& name, engine::Vec3 localPosition,
             engine::Color color, float size) {
    engine::GameObject& o = EffectChild(parent, name, localPosition);
    auto& dot = o.AddComponent<engine::SpriteRenderer>();
    dot.faceCamera = true;
    dot.size = engine::Vec2{size};
    dot.color = color;
    // The shared material stays white and the colour sits on the sprite, so dots of different
    // colours can use the same material.
    static const engine::MaterialPtr glow = GlowMaterial("FleetGlow", engine::Color{1.0f});
    dot.SetSharedMaterial(glow);
    dot.sortingOrder = 5;
}

engine::ParticleSystem& AddFlame(engine::GameObject& o, const FlameLook& look) {
    auto& flame = o.AddComponent<engine::ParticleSystem>();
    flame.rateOverTime = look.rate;
    // The look's lifetime, speed and size are upper bounds and the lower ones are fractions of
    // them: the default 0.25 s lifetime gives particles of 0.15 to 0.25 s.
    flame.startLifetime = engine::FloatRange{look.lifetime * 0.6f, look.lifetime};
    flame.startSpeed = engine::FloatRange{look.speed * 0.7f, look.speed};
    flame.startSize = engine::FloatRange{look.size * 0.7f, look.size};
    flame.shape = engine::ParticleSystem::ShapeType::Cone;
    flame.coneAngle = look.spread;
    flame.shapeRadius = look.size * 0.15f;
    flame.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    flame.startColor = look.color;
    flame.colorOverLifetimeEnabled = true;
    flame.colorOverLifetime.SetKeys({{engine::Color{1.0f}, 0.0f}, {look.tail, 1.0f}},
                                    {{1.0f, 0.0f}, {0.0f, 1.0f}});
    flame.endSizeMultiplier = 0.3f;
    // The default look has about 40 * 0.25 = 10 particles alive at once; a look whose rate times
    // lifetime passes 64 runs into this cap.
    flame.maxParticles = 64;
    static const engine::MaterialPtr material =
        GlowMaterial("FleetFlame", engine::Color{1.5f, 1.5f, 1.5f, 1.0f});
    flame.SetSharedMaterial(material);
    return flame;
}

engine::ParticleSystem& AddSparks(engine::GameObject& o, const SparkLook& look) {
    auto& sparks = o.AddComponent<engine::ParticleSystem>();
    sparks.playOnAwake = false;
    sparks.looping = false;
    // Slightly longer than the oldest spark lives: 0.45 s for the default 0.35 s.
    sparks.duration = look.lifetime + 0.1f;
    sparks.rateOverTime = 0.0f;
    // With the steady rate at zero, the sparks come from this burst alone. The integer half is
    // added for the upper count, so 12 gives 12 to 18 sparks.
    sparks.bursts = {engine::ParticleBurst{0.0f, look.count, look.count + look.count / 2, 1, 1.0f}};
    sparks.shape = engine::ParticleSystem::ShapeType::Sphere;
    sparks.shapeRadius = 0.04f;
    sparks.startLifetime = engine::FloatRange{look.lifetime * 0.5f, look.lifetime};
    sparks.startSpeed = engine::FloatRange{look.speed * 0.35f, look.speed};
    sparks.startSize = engine::FloatRange{look.size * 0.5f, look.size};
    sparks.damping = 0.85f;
    sparks.velocityStretch = 0.06f;
    sparks.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    sparks.startColor = look.a;
    sparks.startColorB = look.b;
    sparks.randomBetweenColors = true;
    sparks.colorOverLifetimeEnabled = true;
    sparks.colorOverLifetime.SetKeys({{engine::Color{1.0f}, 0.0f}, {look.b, 1.0f}},
                                     {{1.0f, 0.0f}, {0.0f, 1.0f}});
    // Twice the count leaves room for the largest single burst: 24 places for at most 18 sparks by
    // default.
    sparks.maxParticles = look.count * 2;
    static const engine::MaterialPtr material =
        GlowMaterial("FleetSparks", engine::Color{1.6f, 1.6f, 1.6f, 1.0f});
    sparks.SetSharedMaterial(material);
    return sparks;
}

}  // namespace game::fleet_look
