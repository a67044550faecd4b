// Vendetta is a carrier built to hunt: a narrow armoured spine ending in the laser's barrel,
// a crossbar with a hangar pod on each flank, and from each pod a blade that sweeps
// forward and in, so the two mandibles frame the beam. Its drones are four-bladed stars
// with a red eye, spinning in the play plane like thrown blades.
#include "game/enemies/vendetta_models.hpp"

#include <utility>
#include <vector>

#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/play_field.hpp"
#include "game/enemies/enemy_look.hpp"

namespace game::vendetta_models {

namespace {

using enemy_look::Place;
using engine::Color;
using engine::Vec3;
namespace gen = engine::gen;

const Color kPlate{0.85f, 0.82f, 0.84f, 1.0f};
const Color kSteel{0.45f, 0.45f, 0.52f, 1.0f};
const Color kDark{0.2f, 0.19f, 0.23f, 1.0f};
const Color kMaw{0.08f, 0.05f, 0.06f, 1.0f};
const Color kEye{1.0f, 0.12f, 0.08f, 1.0f};
const Color kHangarGlow{1.0f, 0.45f, 0.15f, 0.9f};
const Color kBeamCore{1.0f, 0.3f, 0.4f, 1.0f};
const Color kBeamTip{1.0f, 0.55f, 0.3f, 1.0f};

// The barrel's mouth, where the beam starts (authored).
const Vec3 kMuzzle{0.0f, 0.12f, 2.45f};

std::vector<gen::MeshPart> SpineParts() {
    std::vector<gen::MeshPart> parts{
        Place(gen::BevelledBox(Vec3{0.8f, 0.34f, 2.6f}, 0.1f), Vec3{0, 0, -0.2f}, Vec3{0.0f},
              Vec3{1.0f}, kPlate),
        Place(gen::Cone(0.42f, 1.1f, 4), Vec3{0, 0, 1.55f}, Vec3{90, 0, 45},
              Vec3{1.0f, 1.0f, 0.45f}, kPlate),
        Place(gen::Cylinder(0.11f, 1.0f, 12), Vec3{0, 0.12f, 1.9f}, Vec3{90, 0, 0}, Vec3{1.0f},
              kDark),
        Place(gen::Torus(0.17f, 0.05f, 20, 8), kMuzzle, Vec3{90, 0, 0}, Vec3{1.0f}, kSteel),
    };
    // A crest of low spikes along the back.
    for (float z : {0.75f, 0.05f, -0.65f})
        parts.push_back(Place(gen::Cone(0.13f, 0.4f, 4), Vec3{0, 0.3f, z}, Vec3{0.0f},
                              Vec3{0.6f, 1.0f, 1.8f}, kSteel));
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back(Place(gen::Cylinder(0.16f, 0.55f, 12), Vec3{0.3f * side, 0, -1.65f},
                              Vec3{90, 0, 0}, Vec3{1.0f}, kDark));
        parts.push_back(Place(gen::Cone(0.22f, 0.75f, 3), Vec3{0.58f * side, 0, -1.4f},
                              Vec3{-90, 18.0f * side, 0}, Vec3{1.0f, 1.0f, 0.35f}, kSteel));
    }
    return parts;
}

std::vector<gen::MeshPart> WingParts() {
    std::vector<gen::MeshPart> parts{
        Place(gen::BevelledBox(Vec3{3.4f, 0.26f, 0.7f}, 0.08f), Vec3{0, 0, -0.55f}, Vec3{0.0f},
              Vec3{1.0f}, kSteel),
    };
    for (float side : {-1.0f, 1.0f}) {
        // The hangar pod, its mouth opening sideways.
        parts.push_back(Place(gen::Cylinder(0.42f, 1.1f, 16), Vec3{1.9f * side, 0, -0.5f},
                              Vec3{90, 0, 0}, Vec3{1.0f, 1.0f, 0.7f}, kPlate));
        parts.push_back(Place(gen::Torus(0.28f, 0.07f, 20, 8), Vec3{2.12f * side, 0, -0.5f},
                              Vec3{0, 0, 90}, Vec3{1.0f}, kDark));
        parts.push_back(Place(gen::Sphere(0.26f, 16, 8), Vec3{2.05f * side, 0, -0.5f}, Vec3{0.0f},
                              Vec3{0.6f, 1.0f, 1.0f}, kMaw));
        // The mandible: forward from the pod, bending in toward the beam.
        parts.push_back(Place(gen::BevelledBox(Vec3{0.34f, 0.22f, 1.3f}, 0.06f),
                              Vec3{1.75f * side, 0, 0.55f}, Vec3{0, -6.0f * side, 0}, Vec3{1.0f},
                              kPlate));
        parts.push_back(Place(gen::BevelledBox(Vec3{0.28f, 0.2f, 1.0f}, 0.05f),
                              Vec3{1.47f * side, 0, 1.5f}, Vec3{0, -25.0f * side, 0}, Vec3{1.0f},
                              kSteel));
        parts.push_back(Place(gen::Cone(0.15f, 0.8f, 4), Vec3{1.16f * side, 0, 2.15f},
                              Vec3{90, -40.0f * side, 0}, Vec3{1.0f, 1.0f, 0.5f}, kDark));
    }
    return parts;
}

engine::LineRenderer& Beam(engine::GameObject& o, Vec3 end, Color core, Color tip, float glow) {
    auto& beam = o.AddComponent<engine::LineRenderer>();
    beam.useWorldSpace = false;
    beam.startWidth = beam.endWidth = 0.0f;
    beam.SetPositions({Vec3{0.0f}, end});
    beam.SetColors(core, tip);
    beam.SetSharedMaterial(enemy_look::GlowMaterial("VendettaBeam", Color{glow, glow, glow, 1.0f}));
    return beam;
}

}  // namespace

VendettaParts AddVendettaModel(engine::GameObject& root) {
    // One mesh, so one collision box: a bullet meeting two boxes at once would count twice.
    std::vector<gen::MeshPart> hull = SpineParts();
    for (gen::MeshPart& part : WingParts()) hull.push_back(std::move(part));
    enemy_look::AddHullMesh(root.CreateChild("Hull"), hull, "Vendetta Hull");
    enemy_look::AddGlowDot(root, Vec3{0, 0.28f, 0.9f}, kEye, 0.45f);
    for (float side : {-1.0f, 1.0f}) {
        enemy_look::AddGlowDot(root, Vec3{2.2f * side, 0.05f, -0.5f}, kHangarGlow, 0.6f);
        enemy_look::AddFlame(root, Vec3{0.3f * side, 0, -1.95f}, Color{1.0f, 0.45f, 0.25f, 0.9f},
                             0.32f);
    }

    // The beam runs from the muzzle to just inside the planet's surface as seen from the
    // orbit Vendetta circles on.
    engine::GameObject& laser = enemy_look::EffectChild(root, "Laser", kMuzzle);
    const float reach =
        kBossOrbit - kHomePlanetRadius * 0.95f - laser.transform().LocalPosition().z;
    VendettaParts parts;
    parts.beam = &Beam(laser, Vec3{0, 0, reach}, kBeamCore, kBeamTip, 2.6f);
    engine::GameObject& glow = laser.CreateChild("Glow");
    glow.tag = "Effect";
    parts.beamGlow = &Beam(glow, Vec3{0, 0, reach}, Color{1.0f, 0.15f, 0.25f, 0.5f},
                           Color{1.0f, 0.35f, 0.2f, 0.35f}, 1.8f);
    engine::GameObject& impact = laser.CreateChild("Impact");
    impact.tag = "Effect";
    impact.transform().SetLocalPosition(Vec3{0, 0, reach});
    parts.impact = &enemy_look::AddSparks(impact, "Sparks", Color{1.0f, 0.8f, 0.5f, 1.0f},
                                          Color{1.0f, 0.2f, 0.2f, 1.0f}, 40, 4.0f, 0.14f);
    return parts;
}

engine::TrailRenderer& AddDroneModel(engine::GameObject& root) {
    std::vector<gen::MeshPart> parts{
        Place(gen::Icosphere({.radius = 0.26f, .subdivisions = 1, .flatShaded = true}), Vec3{0.0f},
              Vec3{0.0f}, Vec3{1.0f}, kPlate),
        Place(gen::Torus(0.39f, 0.045f, 24, 6), Vec3{0.0f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
    };
    // Four blades in the play plane, each with a hook trailing the spin.
    for (int i = 0; i < 4; ++i) {
        const float angle = 90.0f * static_cast<float>(i);
        const engine::Quat turn = engine::Euler(0.0f, 0.0f, angle);
        parts.push_back(Place(gen::Cone(0.17f, 0.58f, 4), turn * Vec3{0, 0.44f, 0},
                              Vec3{0, 0, angle}, Vec3{1.0f, 1.0f, 0.35f}, kSteel));
        parts.push_back(Place(gen::Cone(0.09f, 0.34f, 4), turn * Vec3{0.16f, 0.55f, 0},
                              Vec3{0, 0, angle - 60.0f}, Vec3{1.0f, 1.0f, 0.35f}, kDark));
    }
    enemy_look::AddHullMesh(root, parts, "Vendetta Drone");
    enemy_look::AddGlowDot(root, Vec3{0, 0, -0.31f}, kEye, 0.46f);

    engine::GameObject& ribbon = enemy_look::EffectChild(root, "Trail", Vec3{0.0f});
    auto& trail = ribbon.AddComponent<engine::TrailRenderer>();
    trail.time = 1.1f;
    trail.startWidth = 0.5f;
    trail.endWidth = 0.0f;
    trail.minVertexDistance = 0.05f;
    trail.colorGradient.SetKeys(
        {{Color{1.0f, 0.55f, 0.25f, 1.0f}, 0.0f}, {Color{0.9f, 0.1f, 0.1f, 1.0f}, 1.0f}},
        {{0.9f, 0.0f}, {0.0f, 1.0f}});
    trail.SetSharedMaterial(
        enemy_look::GlowMaterial("VendettaDroneTrail", Color{1.6f, 1.6f, 1.6f, 1.0f}));
    return trail;
}

}  // namespace game::vendetta_models
