/*
 * Assembles the hulls of the three fights, the main laser and the broken hull from merged mesh
 * parts, glow dots, lines and particles. AddRebornLook and AddMainLaser read the same PhaseLook
 * row, which keeps hull and beam in matching colours. Shapes are authored at ship-part size and
 * enlarged by kRebornSize inside Part, GlowDot, Seam and Drift, whereas kMuzzle already contains
 * that factor. AddBrokenLook takes no phase and uses fixed colours.
 */
#include "game/enemies/vivoz_reborn_models.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/enemy_look.hpp"

namespace game::vivoz_reborn_models {

namespace {

using enemy_look::At;
using engine::Color;
using engine::Vec3;
namespace gen = engine::gen;

const Color kDark{0.16f, 0.14f, 0.18f, 1.0f};

// A piece as authored, at the boss's size.
gen::MeshPart Part(engine::MeshPtr mesh, Vec3 position, Vec3 euler = Vec3{0.0f},
                   Vec3 scale = Vec3{1.0f}, Color tint = Color{1.0f}) {
    // Position and scale grow by the same factor, so the pieces keep their fit to each other.
    return enemy_look::Place(std::move(mesh), position * kRebornSize, euler, scale * kRebornSize,
                             tint);
}

void GlowDot(engine::GameObject& root, Vec3 position, Color color, float size) {
    enemy_look::AddGlowDot(root, position * kRebornSize, color, size * kRebornSize);
}

// What sets one fight's shell apart from the one before it.
struct PhaseLook {
    float tint;         // the skin is multiplied by this: darker each fight
    int blades;         // blades of the crown around the core
    float bladeLength;  // of the long blades; every other one is shorter
    float roughness;    // how jagged the core is
    int seams;          // glowing cracks across the hull
    Color eye;          // the eye, the seams and the embers
    float glow;         // light the hull gives off itself
    float embers;       // embers shed per second
    Color beamStart, beamEnd;
};

// One row per fight, indexed by phase. The values are positional, so a field added to PhaseLook
// must be added at the same place in each row.
const std::array<PhaseLook, 3> kLooks{{
    {0.8f, 6, 0.85f, 0.12f, 2, Color{0.85f, 0.4f, 1.0f, 1.0f}, 0.0f, 0.0f,
     Color{1.0f, 0.7f, 1.0f, 1.0f}, Color{0.65f, 0.25f, 1.0f, 0.9f}},
    {0.5f, 8, 1.15f, 0.2f, 4, Color{1.0f, 0.35f, 0.85f, 1.0f}, 0.08f, 10.0f,
     Color{1.0f, 0.75f, 0.95f, 1.0f}, Color{1.0f, 0.2f, 0.7f, 0.9f}},
    {0.32f, 10, 1.35f, 0.28f, 7, Color{1.0f, 0.25f, 0.35f, 1.0f}, 0.16f, 26.0f,
     Color{1.0f, 0.85f, 0.8f, 1.0f}, Color{1.0f, 0.15f, 0.25f, 0.9f}},
}};

// The clamp makes phase -1 read the first row and phase 5 the last. It guards the table only:
// AddRebornLook also uses the raw phase for seeds, widths and extra parts.
const PhaseLook& Look(int phase) {
    return kLooks[static_cast<std::size_t>(std::clamp(phase, 0, 2))];
}

// Alpha is left alone, so a shaded colour gets darker without getting more transparent.
Color Shade(Color c, float f) {
    return Color{c.r * f, c.g * f, c.b * f, c.a};
}

// Callers pass a different seed for each core, 40 to 42 for the fights and 71 to 73 for the broken
// pieces, so the lumps differ between them.
engine::MeshPtr Core(float radius, float roughness, int seed) {
    gen::IcosphereSettings s;
    s.radius = radius;
    s.subdivisions = 2;
    s.noiseAmount = roughness;
    s.noiseScale = 2.5f;
    s.seed = seed;
    s.flatShaded = true;
    return gen::Icosphere(s);
}

// A blade of the crown pointing out from the core at `bearing` degrees from the nose.
gen::MeshPart Blade(float bearing, float length, float width, Color tint) {
    // Sine goes to x and cosine to z, so bearing 0 is the nose at +Z and 90 is the +X side.
    const float a = glm::radians(bearing);
    // A longer blade is also placed farther out, so that it doesn't grow into the core: length
    // 0.85 sits at 1.13 from the centre, length 1.35 at 1.36.
    const float from = 0.75f + length * 0.45f;
    return Part(gen::Cone(width, length, 4), Vec3{std::sin(a) * from, 0.0f, std::cos(a) * from},
                Vec3{90.0f, bearing, 0.0f}, Vec3{1.0f, 1.0f, 0.35f}, tint);
}

// The skinnable hull with its own light: the rim and the glow grow with the fight.
engine::MaterialPtr RebornHull(int phase) {
    // One material per phase, made on first use and kept for the rest of the run. Bosses of the
    // same phase share it, so a later change to its colours shows on all of them.
    static std::array<engine::MaterialPtr, 3> hulls;
    engine::MaterialPtr& m = hulls[static_cast<std::size_t>(std::clamp(phase, 0, 2))];
    if (!m) {
        const PhaseLook& look = Look(phase);
        // A copy, so the colours set below don't land on the material that HullMaterial returned.
        m = std::make_shared<engine::Material>(*enemy_look::HullMaterial());
        m->name = "VivozRebornHull" + std::to_string(phase);
        m->SetColor("_RimColor", Color{look.eye.r, look.eye.g, look.eye.b,
                                       0.3f + 0.05f * static_cast<float>(phase)});
        // Glow 0 in the first fight gives black, which is no light at all; in the last, a red of
        // 1.0 at glow 0.16 gives 0.16.
        m->SetColor("_EmissionColor", Shade(look.eye, look.glow));
    }
    return m;
}

// A glowing line in the object's own space, as authored.
engine::LineRenderer& Seam(engine::GameObject& root, const std::string& name,
                           const std::vector<Vec3>& authored, Color a, Color b, float width) {
    engine::GameObject& o = enemy_look::EffectChild(root, name, Vec3{0.0f});
    auto& line = o.AddComponent<engine::LineRenderer>();
    // Local space makes the seam move and turn with the hull.
    line.useWorldSpace = false;
    std::vector<Vec3> points;
    // The points go through the boss's size and then At, but the width does not: callers give it
    // as it will be used.
    for (Vec3 p : authored) points.push_back(At(p * kRebornSize));
    line.SetPositions(points);
    line.startWidth = width;
    line.endWidth = width * 0.4f;
    line.SetColors(a, b);
    line.SetSharedMaterial(
        enemy_look::GlowMaterial("VivozRebornSeam", Color{1.8f, 1.8f, 1.8f, 1.0f}));
    return line;
}

engine::ParticleSystem& Drift(engine::GameObject& root, const std::string& name, float rate,
                              Color a, Color b, engine::FloatRange size,
                              engine::FloatRange lifetime) {
    engine::GameObject& o =
        enemy_look::EffectChild(root, name, Vec3{0.0f, 0.3f * kRebornSize, 0.0f});
    auto& p = o.AddComponent<engine::ParticleSystem>();
    p.rateOverTime = rate;
    p.shape = engine::ParticleSystem::ShapeType::Sphere;
    // At takes a vector, so the radius is put in all three components and read back from x.
    p.shapeRadius = At(Vec3{0.9f * kRebornSize}).x;
    p.startLifetime = lifetime;
    p.startSpeed = engine::FloatRange{0.15f, 0.6f};
    p.startSize = size;
    p.startColor = a;
    p.startColorB = b;
    p.randomBetweenColors = true;
    // In world space, particles already shed stay behind when the boss moves on.
    p.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    p.colorOverLifetimeEnabled = true;
    // Alpha starts at 0, is full at a fifth of the lifetime and returns to 0, so particles neither
    // pop in nor vanish abruptly.
    p.colorOverLifetime.SetKeys({{Color{1.0f}, 0.0f}, {b, 1.0f}},
                                {{0.0f, 0.0f}, {1.0f, 0.2f}, {0.0f, 1.0f}});
    // Room for two seconds of emission plus 8. Rate 26 gives 60, while a lifetime of at most 1.3 s
    // keeps about 34 alive. A caller with much longer lifetimes would run into this cap and see
    // gaps.
    p.maxParticles = static_cast<int>(rate * 2.0f) + 8;
    p.SetSharedMaterial(enemy_look::GlowMaterial(name, Color{1.5f, 1.5f, 1.5f, 1.0f}));
    return p;
}

}  // namespace

void AddRebornLook(engine::GameObject& root, int phase) {
    const PhaseLook& look = Look(phase);
    const Color hull = Shade(Color{1.0f}, look.tint);
    // The dark parts lose less light than the hull from fight to fight: tint 0.8 gives a factor of
    // 1.0 and tint 0.32 still gives 0.76.
    const Color dark = Shade(kDark, 0.6f + look.tint * 0.5f);

    std::vector<gen::MeshPart> parts{
        Part(Core(0.8f, look.roughness, 40 + phase), Vec3{0.0f}, Vec3{0.0f},
             Vec3{1.25f, 0.6f, 1.05f}, hull),
        // The jaws around the muzzle.
        Part(gen::Cone(0.16f, 0.9f, 5), Vec3{0.38f, 0.0f, 0.85f}, Vec3{90.0f, -14.0f, 0.0f},
             Vec3{1.0f, 1.0f, 0.5f}, dark),
        Part(gen::Cone(0.16f, 0.9f, 5), Vec3{-0.38f, 0.0f, 0.85f}, Vec3{90.0f, 14.0f, 0.0f},
             Vec3{1.0f, 1.0f, 0.5f}, dark),
        // The spine along its back.
        Part(gen::BevelledBox(Vec3{0.28f, 0.22f, 1.0f}, 0.06f), Vec3{0.0f, 0.3f, -0.45f},
             Vec3{0.0f}, Vec3{1.0f}, dark),
        Part(gen::Cone(0.12f, 0.5f, 4), Vec3{0.0f, 0.36f, -1.05f}, Vec3{-90.0f, 0.0f, 0.0f},
             Vec3{1.0f, 1.0f, 0.6f}, dark),
    };
    // The crown: blades all round but in front, where the laser leaves.
    for (int i = 0; i < look.blades; ++i) {
        // Dividing by blades - 1 puts a blade on both ends of the arc: six stand at 45, 99, 153,
        // 207, 261 and 315 degrees, leaving 90 degrees open round the nose. A row therefore needs
        // at least two blades.
        const float bearing =
            45.0f + 270.0f * static_cast<float>(i) / static_cast<float>(look.blades - 1);
        // Even indices are long. The counts in the table are even, so the blade at 45 degrees is
        // long and its opposite at 315 is short.
        const float length = i % 2 == 0 ? look.bladeLength : look.bladeLength * 0.65f;
        parts.push_back(Blade(bearing, length, 0.14f + 0.02f * static_cast<float>(phase), dark));
    }
    // At 28 degrees either side of the nose the tusks stand inside the opening the crown leaves.
    if (phase >= 1) {
        // Tusks beside the jaws.
        parts.push_back(Blade(28.0f, 0.7f, 0.1f, dark));
        parts.push_back(Blade(-28.0f, 0.7f, 0.1f, dark));
    }
    if (phase >= 2) {
        // A torn halo outside the crown.
        parts.push_back(Part(gen::Torus(1.75f, 0.05f, 40, 6), Vec3{0.0f, -0.1f, -0.1f}, Vec3{0.0f},
                             Vec3{1.0f}, dark));
    }
    enemy_look::AddHullMesh(root, parts, "VivozRebornHull" + std::to_string(phase));
    // The renderer is used without a null check, so AddHullMesh has to run first.
    root.GetComponent<engine::MeshRenderer>()->SetSharedMaterial(RebornHull(phase));

    // Cracks in the shell with the core's light behind them, more each fight.
    for (int i = 0; i < look.seams; ++i) {
        // Here the arc is divided by the full count, so the last seam stops one step short of 240
        // degrees: four seams lie at -60, 15, 90 and 165.
        const float a = glm::radians(-60.0f + 300.0f * static_cast<float>(i) /
                                                  static_cast<float>(std::max(1, look.seams)));
        const Vec3 out{std::sin(a), 0.0f, std::cos(a)};
        // A quarter turn from out within the hull's plane. Offsetting the middle point one way and
        // the end point the other gives the crack its kink.
        const Vec3 side{out.z, 0.0f, -out.x};
        const Vec3 lift{0.0f, 0.52f, 0.0f};
        Seam(root, "Seam",
             {lift + out * 0.15f, lift + out * 0.5f + side * 0.12f,
              lift * 0.9f + out * 0.85f - side * 0.05f},
             look.eye, Shade(look.eye, 0.6f), 0.05f + 0.015f * static_cast<float>(phase));
    }
    GlowDot(root, Vec3{0.0f, 0.5f, 0.55f}, look.eye, 0.55f + 0.2f * static_cast<float>(phase));
    GlowDot(root, Vec3{0.0f, 0.2f, 1.05f}, Shade(look.eye, 0.8f), 0.3f);
    if (phase >= 1)
        for (float side : {-1.0f, 1.0f})
            GlowDot(root, Vec3{side * 0.3f, 0.45f, 0.4f}, look.eye, 0.22f);
    // The first fight has an ember rate of 0 and gets no particle system, so there is no "Embers"
    // child to find on it.
    if (look.embers > 0.0f)
        Drift(root, "Embers", look.embers, look.eye, Shade(look.eye, 0.4f),
              engine::FloatRange{0.05f, 0.12f}, engine::FloatRange{0.7f, 1.3f});
}

engine::LineRenderer& AddMainLaser(engine::GameObject& root, int phase) {
    const PhaseLook& look = Look(phase);
    // kMuzzle is already at the boss's size and must not be multiplied by kRebornSize again.
    engine::GameObject& o = enemy_look::EffectChild(root, "MainLaser", kMuzzle);
    auto& beam = o.AddComponent<engine::LineRenderer>();
    beam.useWorldSpace = false;
    // From the muzzle to the planet's surface: the boss circles at about 10.5 and faces the
    // planet, whose body ends at 1.9.
    const float reach = 10.5f - At(kMuzzle).z - 1.9f;
    // The length is fixed here. It fits only while the boss keeps its orbit distance and faces the
    // planet.
    beam.SetPositions({Vec3{0.0f}, Vec3{0.0f, 0.0f, reach}});
    // The line exists from the start but can't be seen until whoever holds the returned reference
    // widens it.
    beam.startWidth = beam.endWidth = 0.0f;
    beam.SetColors(look.beamStart, look.beamEnd);
    beam.SetSharedMaterial(
        enemy_look::GlowMaterial("VivozRebornLaser", Color{2.4f, 2.4f, 2.4f, 1.0f}));
    enemy_look::AddSparks(o, "LaserFlash", look.beamStart, look.beamEnd, 30, 4.0f, 0.12f);
    engine::ParticleSystem& impact =
        enemy_look::AddSparks(o, "LaserImpact", look.beamStart, look.eye, 40, 5.0f, 0.14f);
    // The beam runs along local +Z from its object's origin, so this puts the impact sparks at its
    // far end.
    impact.transform().SetLocalPosition(Vec3{0.0f, 0.0f, reach});
    return beam;
}

void AddBrokenLook(engine::GameObject& root) {
    const Color husk{0.36f, 0.34f, 0.36f, 1.0f};
    const Color charred{0.12f, 0.1f, 0.11f, 1.0f};
    // The core split in three, the pieces drifting apart; stumps where the crown was.
    std::vector<gen::MeshPart> parts{
        Part(Core(0.5f, 0.3f, 71), Vec3{-0.4f, 0.0f, 0.25f}, Vec3{10.0f, 25.0f, -8.0f},
             Vec3{1.2f, 0.65f, 1.0f}, husk),
        Part(Core(0.45f, 0.3f, 72), Vec3{0.45f, -0.05f, 0.15f}, Vec3{-6.0f, -30.0f, 12.0f},
             Vec3{1.1f, 0.6f, 1.1f}, husk),
        Part(Core(0.42f, 0.35f, 73), Vec3{0.05f, 0.05f, -0.5f}, Vec3{4.0f, 70.0f, 5.0f},
             Vec3{1.3f, 0.6f, 0.9f}, husk),
        // One jaw left, hanging askew.
        Part(gen::Cone(0.15f, 0.7f, 5), Vec3{-0.42f, -0.05f, 0.85f}, Vec3{90.0f, 32.0f, 18.0f},
             Vec3{1.0f, 1.0f, 0.5f}, charred),
        Part(gen::BevelledBox(Vec3{0.26f, 0.18f, 0.55f}, 0.05f), Vec3{0.1f, 0.22f, -0.85f},
             Vec3{0.0f, 18.0f, 6.0f}, Vec3{1.0f}, charred),
    };
    // The stumps use the same Blade placement as the crown, but at uneven bearings and only 0.35
    // long, so they read as broken off.
    for (float bearing : {70.0f, 140.0f, 205.0f, 290.0f})
        parts.push_back(Blade(bearing, 0.35f, 0.13f, charred));
    // The RebornHull material is not applied here, so the husk goes without the rim and glow
    // colours of the fights.
    enemy_look::AddHullMesh(root, parts, "VivozRebornBrokenHull");

    const Color ember{0.55f, 0.14f, 0.1f, 1.0f};
    Seam(root, "Crack",
         {Vec3{-0.1f, 0.4f, 0.45f}, Vec3{0.02f, 0.42f, 0.1f}, Vec3{-0.05f, 0.4f, -0.2f}}, ember,
         Shade(ember, 0.4f), 0.04f);
    Seam(root, "Crack", {Vec3{0.2f, 0.38f, -0.15f}, Vec3{0.4f, 0.4f, -0.3f}}, ember,
         Shade(ember, 0.4f), 0.035f);
    GlowDot(root, Vec3{-0.3f, 0.4f, 0.45f}, Color{0.5f, 0.16f, 0.2f, 0.55f}, 0.32f);
    engine::ParticleSystem& smoke =
        Drift(root, "Smoke", 7.0f, Color{0.3f, 0.28f, 0.3f, 0.5f}, Color{0.1f, 0.1f, 0.12f, 0.3f},
              engine::FloatRange{0.3f, 0.6f}, engine::FloatRange{1.4f, 2.2f});
    smoke.endSizeMultiplier = 2.2f;
    // This replaces the glow material Drift has just assigned, so it must follow that call. Alpha
    // blending lets the grey puffs cover what is behind them.
    smoke.SetSharedMaterial([] {
        auto m =
            std::make_shared<engine::Material>("VivozRebornSmoke", engine::ShadingModel::Unlit);
        m->blend = engine::BlendMode::Alpha;
        m->doubleSided = true;
        return m;
    }());
    engine::ParticleSystem& sparks =
        Drift(root, "Sparks", 3.0f, Color{1.0f, 0.7f, 0.4f, 1.0f}, Color{1.0f, 0.3f, 0.1f, 1.0f},
              engine::FloatRange{0.04f, 0.07f}, engine::FloatRange{0.2f, 0.4f});
    // Overrides Drift's slow 0.15 to 0.6. At speed 3.0 and a lifetime of 0.4 s a spark travels
    // about 1.2 units.
    sparks.startSpeed = engine::FloatRange{1.5f, 3.0f};
    sparks.velocityStretch = 0.05f;
}

}  // namespace game::vivoz_reborn_models
