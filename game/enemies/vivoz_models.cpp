/*
 * Builds the look of Vivoz, its fire, its orbs and its orb bullets out of generated meshes,
 * sprites, particles, lines and trails. Solid parts are gathered in a list and become one hull
 * mesh, while glowing parts are added as separate effect children. The boss is authored at unit
 * size and enlarged by one constant, which the hull applies to its finished parts and the effects
 * apply to their own positions, so both must use the same value. The fire is a separate branch
 * that starts switched off.
 */
#include "game/enemies/vivoz_models.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/play_field.hpp"
#include "game/enemies/enemy_look.hpp"
#include "game/enemies/faceted_mesh.hpp"

namespace game::vivoz_models {

namespace {

using enemy_look::Place;
using engine::Color;
using engine::Vec3;
namespace gen = engine::gen;

// Vivoz's energy: a hot magenta that blooms.
const Color kOrbGlow{1.6f, 0.35f, 1.3f, 1.0f};
const Color kOrbHalo{0.95f, 0.3f, 0.85f, 0.55f};
const Color kCrystal{0.75f, 0.7f, 0.95f, 1.0f};
const Color kBand{0.35f, 0.32f, 0.42f, 1.0f};
const Color kCarapace{0.42f, 0.36f, 0.36f, 1.0f};
const Color kBone{0.85f, 0.8f, 0.72f, 1.0f};
const Color kBrow{0.55f, 0.2f, 0.16f, 1.0f};
const Color kEmber{1.0f, 0.45f, 0.15f, 1.0f};
const Color kFlameHot{2.4f, 1.7f, 0.7f, 1.0f};

// Vivoz is drawn larger than the ordinary ships' parts, as large as keeps its mandibles
// clear of its own ring of orbs.
constexpr float kVivozSize = 1.3f;
// Where the mandibles meet, as authored; the fire leaves from here.
const Vec3 kMaw = Vec3{0.0f, 0.0f, 1.45f} * kVivozSize;

// Adds one square glow sprite that turns to the camera. The material is plain white, so the tint
// comes from the color argument, and order decides which of several stacked halos is drawn over
// the others.
void Halo(engine::GameObject& parent, Color color, float size, int order) {
    engine::GameObject& o = enemy_look::EffectChild(parent, "Halo", Vec3{0.0f});
    auto& halo = o.AddComponent<engine::SpriteRenderer>();
    halo.faceCamera = true;
    halo.size = engine::Vec2{size};
    halo.color = color;
    halo.SetSharedMaterial(enemy_look::GlowMaterial("VivozHalo", Color{1.0f}));
    halo.sortingOrder = order;
}

// Motes drifting off the orb, so a ring reads as alive even while it holds still.
void Motes(engine::GameObject& parent) {
    engine::GameObject& o = enemy_look::EffectChild(parent, "Motes", Vec3{0.0f});
    auto& p = o.AddComponent<engine::ParticleSystem>();
    p.rateOverTime = 10.0f;
    p.shape = engine::ParticleSystem::ShapeType::Sphere;
    p.shapeRadius = 0.35f;
    p.startLifetime = engine::FloatRange{0.6f, 1.1f};
    p.startSpeed = engine::FloatRange{0.15f, 0.45f};
    p.startSize = engine::FloatRange{0.06f, 0.13f};
    p.startColor = kOrbGlow;
    p.startColorB = Color{0.6f, 0.5f, 1.6f, 1.0f};
    p.randomBetweenColors = true;
    // Motes live in world space, so those already released stay behind when the orb moves instead
    // of being carried along with it.
    p.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    p.colorOverLifetimeEnabled = true;
    p.colorOverLifetime.SetKeys({{Color{1.0f}, 0.0f}, {Color{0.6f, 0.3f, 1.0f, 1.0f}, 1.0f}},
                                {{0.0f, 0.0f}, {1.0f, 0.2f}, {0.0f, 1.0f}});
    p.endSizeMultiplier = 0.3f;
    // At 10 motes a second living at most 1.1 seconds, about 11 exist at once, so the cap of 16
    // leaves room and does not cut the stream.
    p.maxParticles = 16;
    p.SetSharedMaterial(enemy_look::GlowMaterial("VivozMotes", Color{1.4f, 1.4f, 1.4f, 1.0f}));
}

std::vector<gen::MeshPart> OrbShell() {
    std::vector<gen::MeshPart> parts{
        Place(FacetedMesh(0.3f, 1, 0.08f, 2.0f, 311), Vec3{0.0f}, Vec3{0.0f}, Vec3{1.0f}, kCrystal),
        Place(gen::Torus(0.34f, 0.04f, 28, 6), Vec3{0.0f}, Vec3{90, 0, 0}, Vec3{1.0f}, kBand),
    };
    // Six spikes along the axes, the two in the band's plane longest.
    const Vec3 spikes[] = {{90, 0, 0},  {-90, 0, 0}, {0, 0, 90},
                           {0, 0, -90}, {0, 0, 0},   {180, 0, 0}};
    for (int i = 0; i < 6; ++i) {
        // The first four entries point along the Z and X axes and get 0.34; the last two point up
        // and down and get 0.24. Adding half the length to 0.3 starts each spike at the shell's
        // radius: a long one is centred at 0.47 and a short one at 0.42.
        const float length = i < 4 ? 0.34f : 0.24f;
        const engine::Quat turn = engine::Euler(spikes[i]);
        parts.push_back(Place(gen::Cone(0.07f, length, 6),
                              turn * Vec3{0.0f, 0.3f + length * 0.5f, 0.0f}, spikes[i], Vec3{1.0f},
                              kCrystal));
    }
    return parts;
}

std::vector<gen::MeshPart> VivozHull() {
    std::vector<gen::MeshPart> parts{
        Place(FacetedMesh(0.8f, 2, 0.07f, 2.0f, 977), Vec3{0.0f}, Vec3{0.0f},
              Vec3{1.25f, 0.5f, 1.0f}, kCarapace),
        // The low brow over the eye.
        Place(gen::Sphere(0.32f, 20, 10), Vec3{0.0f, 0.2f, 0.42f}, Vec3{0.0f},
              Vec3{1.3f, 0.5f, 1.0f}, kBrow),
        // The ring it shares with its orbs, tilted a little so it reads as a halo.
        Place(gen::Torus(1.3f, 0.06f, 48, 8), Vec3{0.0f}, Vec3{8.0f, 0.0f, 0.0f}, Vec3{1.0f},
              kBand),
        Place(gen::BevelledBox(Vec3{3.0f, 0.1f, 0.42f}, 0.04f), Vec3{0.0f, -0.05f, -0.2f},
              Vec3{0.0f}, Vec3{1.0f}, kCarapace),
    };
    // Multiplying both the X offset and the sideways angle by side mirrors each part. Changing the
    // sign of only one of them would make a pair lean the same way instead of facing each other.
    for (float side : {-1.0f, 1.0f}) {
        // Mandibles: thick hooked horns reaching for the planet, curving in toward the maw.
        parts.push_back(Place(gen::Cone(0.27f, 1.25f, 8), Vec3{side * 0.66f, 0.0f, 0.8f},
                              Vec3{90.0f, -side * 16.0f, 0.0f}, Vec3{1.0f, 0.65f, 1.0f}, kBone));
        parts.push_back(Place(gen::Cone(0.14f, 0.6f, 8), Vec3{side * 0.4f, 0.0f, 1.45f},
                              Vec3{90.0f, -side * 50.0f, 0.0f}, Vec3{1.0f, 0.65f, 1.0f}, kBone));
        // Claws swept back from the ends of the wing bar.
        parts.push_back(Place(gen::Cone(0.24f, 1.2f, 4), Vec3{side * 1.45f, 0.0f, -0.6f},
                              Vec3{-90.0f, side * 28.0f, 0.0f}, Vec3{1.0f, 0.4f, 1.0f}, kBone));
        parts.push_back(Place(gen::Cone(0.14f, 0.7f, 4), Vec3{side * 1.05f, 0.0f, -0.75f},
                              Vec3{-90.0f, side * 14.0f, 0.0f}, Vec3{1.0f, 0.4f, 1.0f}, kCarapace));
        // The nozzle is centred at -0.78 and 0.3 long, so it ends at -0.93; AddVivozModel puts its
        // flames at -0.95, just behind. Move the two together.
        parts.push_back(Place(gen::Cylinder(0.14f, 0.3f, 10), Vec3{side * 0.34f, 0.0f, -0.78f},
                              Vec3{90, 0, 0}, Vec3{1.0f}, kBand));
    }
    // The crest: spines fanning out behind, the middle one longest.
    for (int i = -2; i <= 2; ++i) {
        const float fan = static_cast<float>(i) * 20.0f;
        // For i from -2 to 2 the lengths are 0.85, 1.05, 1.25, 1.05 and 0.85, at angles from -40
        // to 40 degrees. The offset below includes half the length, so all five spines start 0.7
        // behind the centre however long they are.
        const float length = 1.25f - 0.2f * static_cast<float>(i < 0 ? -i : i);
        const engine::Quat turn = engine::Euler(0.0f, fan, 0.0f);
        parts.push_back(Place(gen::Cone(0.11f, length, 6),
                              turn * Vec3{0.0f, 0.12f, -0.7f - length * 0.5f},
                              Vec3{-90.0f, fan, 0.0f}, Vec3{1.0f, 0.6f, 1.0f}, kBone));
    }
    // The scale is multiplied on the left, so it enlarges the distances between parts as well as
    // the parts themselves. On the right it would swell each part in place and make them overlap.
    for (gen::MeshPart& part : parts)
        part.matrix = glm::scale(engine::Mat4{1.0f}, Vec3{kVivozSize}) * part.matrix;
    return parts;
}

// Flame particles streaming along +Z from the maw.
engine::ParticleSystem& Flames(engine::GameObject& fire, const char* name, float reach, float rate,
                               float size, Color start, Color end) {
    engine::GameObject& o = enemy_look::EffectChild(fire, name, Vec3{0.0f});
    auto& p = o.AddComponent<engine::ParticleSystem>();
    // Speed is derived from this lifetime so that the flames end at the target: the fastest,
    // longest-lived particle covers exactly reach, and the slowest, shortest-lived one 0.95 × 0.9,
    // about 86% of it.
    const float seconds = 0.7f;
    p.rateOverTime = rate;
    p.startLifetime = engine::FloatRange{seconds * 0.9f, seconds};
    p.startSpeed = engine::FloatRange{reach / seconds * 0.95f, reach / seconds};
    p.startSize = engine::FloatRange{size * 0.6f, size};
    p.coneAngle = 3.0f;
    p.shapeRadius = 0.12f;
    p.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    p.startColor = start;
    p.colorOverLifetimeEnabled = true;
    p.colorOverLifetime.SetKeys(
        {{Color{1.0f}, 0.0f}, {end, 0.7f}, {Color{0.4f, 0.1f, 0.05f, 1.0f}, 1.0f}},
        {{0.0f, 0.0f}, {1.0f, 0.08f}, {0.8f, 0.75f}, {0.0f, 1.0f}});
    p.endSizeMultiplier = 2.2f;
    // Half as many again as can be alive at once: at 140 a second for 0.7 seconds that is 98
    // particles, with a cap of 147.
    p.maxParticles = static_cast<int>(rate * seconds * 1.5f);
    // The name goes into the material's name too, so the jet and the core each ask for their own.
    p.SetSharedMaterial(
        enemy_look::GlowMaterial(std::string("Vivoz") + name, Color{1.5f, 1.5f, 1.5f, 1.0f}));
    return p;
}

}  // namespace

void AddVivozModel(engine::GameObject& root) {
    engine::GameObject& hull = root.CreateChild("Hull");
    enemy_look::AddHullMesh(hull, VivozHull(), "Vivoz");
    // Two dots make the eye: a wide orange glow and, slightly higher and further forward, a small,
    // brighter pupil.
    enemy_look::AddGlowDot(root, Vec3{0.0f, 0.42f, 0.52f} * kVivozSize,
                           Color{1.6f, 0.5f, 0.2f, 1.0f}, 1.1f);
    enemy_look::AddGlowDot(root, Vec3{0.0f, 0.5f, 0.55f} * kVivozSize,
                           Color{2.0f, 1.6f, 1.2f, 1.0f}, 0.4f);
    for (float side : {-1.0f, 1.0f})
        enemy_look::AddFlame(root, Vec3{side * 0.34f, 0.0f, -0.95f} * kVivozSize, kEmber, 0.4f);
}

// Everything hangs under one object placed at the maw, so the caller can show or hide the jet, the
// beam and the embers together. All of them use the same reach and so end at the same point.
engine::GameObject& AddFireEffect(engine::GameObject& root) {
    engine::GameObject& fire = enemy_look::EffectChild(root, "Fire", kMaw);
    // From the maw at the boss's orbit to the planet's surface.
    const float reach = kBossOrbit - enemy_look::At(kMaw).z - kHomePlanetRadius;
    Flames(fire, "FlameJet", reach, 140.0f, 0.45f, kFlameHot, kEmber);
    Flames(fire, "FlameCore", reach, 60.0f, 0.2f, Color{2.5f, 2.3f, 1.8f, 1.0f},
           Color{1.6f, 0.8f, 0.3f, 1.0f});
    engine::GameObject& beamObject = enemy_look::EffectChild(fire, "Beam", Vec3{0.0f});
    auto& beam = beamObject.AddComponent<engine::LineRenderer>();
    // Local space makes the beam turn with the boss, and lets its end be given simply as reach
    // along Z. The flame particles are in world space and keep their course once released.
    beam.useWorldSpace = false;
    beam.startWidth = 0.1f;
    beam.endWidth = 0.32f;
    beam.SetPositions({Vec3{0.0f}, Vec3{0.0f, 0.0f, reach}});
    beam.SetColors(Color{2.4f, 2.0f, 1.4f, 1.0f}, Color{1.8f, 0.6f, 0.15f, 0.7f});
    beam.SetSharedMaterial(enemy_look::GlowMaterial("VivozBeam", Color{1.0f}));
    engine::GameObject& strike = enemy_look::EffectChild(fire, "Embers", Vec3{0.0f});
    // The strike point is set directly on the transform because reach is already a final distance,
    // worked out from the maw's position after At.
    strike.transform().SetLocalPosition(Vec3{0.0f, 0.0f, reach});
    auto& embers = strike.AddComponent<engine::ParticleSystem>();
    embers.rateOverTime = 45.0f;
    embers.shape = engine::ParticleSystem::ShapeType::Sphere;
    embers.shapeRadius = 0.2f;
    embers.startLifetime = engine::FloatRange{0.3f, 0.6f};
    embers.startSpeed = engine::FloatRange{1.0f, 2.8f};
    embers.startSize = engine::FloatRange{0.06f, 0.14f};
    embers.damping = 0.8f;
    embers.velocityStretch = 0.05f;
    embers.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    embers.startColor = kFlameHot;
    embers.startColorB = kEmber;
    embers.randomBetweenColors = true;
    embers.maxParticles = 40;
    embers.SetSharedMaterial(
        enemy_look::GlowMaterial("VivozEmbers", Color{1.6f, 1.6f, 1.6f, 1.0f}));
    // The fire is built inactive, so nothing shows until the caller activates the returned object.
    fire.SetActive(false);
    return fire;
}

// The solid shell goes on a child of its own, while the halos and motes hang from the root. The
// wide, faint halo has order 4 and the small, hot one order 6, so the core is drawn over the haze.
void AddOrbModel(engine::GameObject& root) {
    engine::GameObject& model = root.CreateChild("Model");
    enemy_look::AddHullMesh(model, OrbShell(), "VivozOrb");
    Halo(root, kOrbHalo, 1.8f, 4);
    Halo(root, kOrbGlow, 0.55f, 6);
    Motes(root);
}

void AddOrbBulletModel(engine::GameObject& root) {
    // Built on the first call and then shared by every orb bullet, so firing does not generate a
    // new mesh each time. Changing this mesh would change all bullets.
    static const engine::MeshPtr bead = gen::Sphere(0.5f, 16, 8);
    auto& r = root.AddComponent<engine::MeshRenderer>();
    r.mesh = bead;
    r.SetSharedMaterial(enemy_look::HullMaterial());
    // Brighter than the orbs' own: small and dark-skinned, it must still read at a glance.
    Halo(root, Color{1.3f, 0.4f, 1.1f, 0.8f}, 3.4f, 5);
    Halo(root, Color{2.0f, 0.7f, 1.7f, 1.0f}, 1.7f, 6);
    engine::GameObject& tail = enemy_look::EffectChild(root, "Trail", Vec3{0.0f});
    auto& trail = tail.AddComponent<engine::TrailRenderer>();
    trail.time = 1.2f;
    trail.startWidth = 0.2f;
    trail.endWidth = 0.0f;
    trail.minVertexDistance = 0.04f;
    // The trail fades to zero alpha as it narrows to zero width, so its end vanishes without a
    // visible edge.
    trail.SetColors(Color{1.3f, 0.35f, 1.1f, 0.8f}, Color{0.4f, 0.15f, 0.9f, 0.0f});
    trail.SetSharedMaterial(enemy_look::GlowMaterial("VivozTrail", Color{1.0f}));
}

}  // namespace game::vivoz_models
