/*
 * Turns tinted primitives into drawable children of a game object. Callers gather placed mesh
 * parts in a list, and ArmourPart, Stage or GlowPart merges that list into one mesh and hangs it
 * on a renderer. The mesh name is the key to the shared mesh, so two different lists must not use
 * the same name. Armour goes on plain children with one common material, while glowing parts,
 * sparks and trails sit on effect children.
 */
#include "game/defences/gun_models.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <utility>

#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"

namespace game::gun_models {

namespace {

// The armour every structure part shares until the upgrade texture is set on it.
engine::MaterialPtr ArmourMaterial() {
    // Built on the first call and handed out by the later ones, so a change to this object shows
    // on every part that still uses it.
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
    return fleet_look::Place(std::move(mesh), position, euler, scale, tint);
}

engine::gen::MeshPart Rod(float radius, engine::Vec3 from, engine::Vec3 to, engine::Color tint,
                          int segments) {
    const engine::Vec3 along = to - from;
    const float length = engine::Magnitude(along);
    // The matrix works from right to left: a cylinder of height 1 is stretched along Y only, which
    // keeps its radius, then turned from up onto the rod's direction, then moved to the midpoint.
    // From (0,0,0) to (0,0,2) gives length 2, up turned to +Z and centre (0,0,1). The ends must
    // differ, as their difference is the direction.
    engine::Mat4 m = glm::translate(engine::Mat4{1.0f}, (from + to) * 0.5f);
    m = m * glm::mat4_cast(engine::FromToRotation(engine::kUp, along));
    m = glm::scale(m, engine::Vec3{1.0f, length, 1.0f});
    return engine::gen::MeshPart{engine::gen::Cylinder(radius, 1.0f, segments), m, tint};
}

engine::Vec3 Around(float radius, float degrees, float y) {
    const float a = degrees * engine::kDeg2Rad;
    return engine::Vec3{std::cos(a) * radius, y, std::sin(a) * radius};
}

engine::Vec3 Across(float radius, float degrees, float z) {
    const float a = degrees * engine::kDeg2Rad;
    return engine::Vec3{std::cos(a) * radius, std::sin(a) * radius, z};
}

void Pair(std::vector<engine::gen::MeshPart>& parts, engine::MeshPtr mesh, engine::Vec3 position,
          engine::Vec3 euler, engine::Vec3 scale, engine::Color tint) {
    // The first copy keeps the mesh alive for the second, which may then take it over. Position
    // (0.3, 0, 0) with angles (0, 20, 10) is repeated at (-0.3, 0, 0) with (0, -20, -10). Only the
    // placement is mirrored, not the vertices, so the mesh itself has to be symmetric left to
    // right.
    parts.push_back(Place(mesh, position, euler, scale, tint));
    parts.push_back(Place(std::move(mesh), engine::Vec3{-position.x, position.y, position.z},
                          engine::Vec3{euler.x, -euler.y, -euler.z}, scale, tint));
}

engine::GameObject& ArmourPart(engine::GameObject& parent, const std::string& name,
                               const std::string& meshName,
                               const std::vector<engine::gen::MeshPart>& parts) {
    engine::GameObject& o = parent.CreateChild(name);
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = fleet_look::MergedMesh(meshName, parts);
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

engine::GameObject& GlowPart(engine::GameObject& parent, const std::string& name,
                             const std::string& meshName,
                             const std::vector<engine::gen::MeshPart>& parts, engine::Color color) {
    engine::GameObject& o = EffectChild(parent, name);
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = fleet_look::MergedMesh(meshName, parts);
    r.SetSharedMaterial(GlowMaterial(meshName, color));
    return o;
}

engine::ParticleSystem& AddSparks(engine::GameObject& parent, const std::string& name,
                                  const SparkLook& look) {
    return fleet_look::AddSparks(EffectChild(parent, name), look);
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
    // In world space the particles stay where they were shed; in local space they would travel
    // along with the object and leave no trail.
    trail.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    trail.startColor = look.head;
    trail.colorOverLifetimeEnabled = true;
    // The white first key leaves the head colour as it is, and the second list fades the alpha
    // from 1 at birth to 0 at death.
    trail.colorOverLifetime.SetKeys({{engine::Color{1.0f}, 0.0f}, {look.tail, 1.0f}},
                                    {{1.0f, 0.0f}, {0.0f, 1.0f}});
    trail.endSizeMultiplier = 1.8f;
    // Rate times lifetime is how many particles live at once, plus 8 to spare: the defaults give
    // 40 * 0.4 + 8 = 24. The cap is fixed here from look.rate, so raising rateOverTime beyond that
    // later can run into it.
    trail.maxParticles = static_cast<int>(look.rate * look.lifetime) + 8;
    // One neutral material serves all trails; their colours come from the particles, so a tint
    // here would show on every kind.
    static const engine::MaterialPtr material =
        GlowMaterial("StructureTrail", engine::Color{1.3f, 1.3f, 1.3f, 1.0f});
    trail.SetSharedMaterial(material);
    return trail;
}

}  // namespace game::gun_models
