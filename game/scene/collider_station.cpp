#include "game/scene/collider_station.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/layers.hpp"
#include "game/defences/gun_models.hpp"
#include "game/fleet/fleet_look.hpp"
#include "game/shell/constant_rotate.hpp"

namespace game {

namespace {

using engine::Color;
using engine::Vec3;
namespace gen = engine::gen;

// Small enough that the close-up, one unit off, frames it whole beside the menu.
constexpr float kRingRadius = 0.28f;
// The beam runs just inside the tube, where it shows.
constexpr float kBeamRadius = kRingRadius - 0.055f;
const Color kHull{0.78f, 0.82f, 0.9f, 1.0f};
const Color kDetector{1.0f, 0.62f, 0.25f, 1.0f};

engine::MaterialPtr HullMaterial() {
    static const engine::MaterialPtr hull = [] {
        auto m = std::make_shared<engine::Material>("ColliderHull");
        m->SetColor(Color{1.0f});
        m->SetColor("_RimColor", Color{0.4f, 0.7f, 1.0f, 0.5f});
        return m;
    }();
    return hull;
}

// The ring in its own XZ plane about Y: the tube, two detector blocks astride it, a hub
// and four spokes.
std::vector<gen::MeshPart> HullParts() {
    std::vector<gen::MeshPart> parts;
    parts.push_back(gun_models::Place(gen::Torus(kRingRadius, 0.035f, 56, 10), Vec3{0.0f},
                                      Vec3{0.0f}, Vec3{1.0f}, kHull));
    for (const float side : {1.0f, -1.0f})
        parts.push_back(gun_models::Place(gen::BevelledBox(Vec3{0.07f, 0.12f, 0.14f}, 0.02f),
                                          Vec3{side * kRingRadius, 0.0f, 0.0f}, Vec3{0.0f},
                                          Vec3{1.0f}, kDetector));
    parts.push_back(gun_models::Place(gen::Sphere(0.065f, 20, 10), Vec3{0.0f}, Vec3{0.0f},
                                      Vec3{1.0f}, gun_models::kGunmetal));
    for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const float r = angle * engine::kDeg2Rad;
        parts.push_back(gun_models::Rod(0.009f, Vec3{0.0f},
                                        Vec3{std::cos(r), 0.0f, std::sin(r)} * kRingRadius,
                                        gun_models::kGunmetal, 8));
    }
    return parts;
}

// A bunch of particles riding the beam at `speed` degrees a second from `start` degrees.
void Bunch(engine::GameObject& model, const char* name, float start, float speed, Color color) {
    engine::GameObject& pivot = fleet_look::EffectChild(model, name);
    pivot.transform().SetLocalRotation(engine::Euler(0.0f, start, 0.0f));
    pivot.AddComponent<ConstantRotate>().m_update = Vec3{0.0f, speed, 0.0f};
    fleet_look::AddGlow(pivot, "Glow", Vec3{kBeamRadius, 0.0f, 0.0f}, color, 0.09f);
}

}  // namespace

engine::GameObject& BuildColliderStation(engine::Scene& scene) {
    engine::GameObject& station = scene.CreateObject("ColliderStation");
    station.layer = kLayerDefault;
    station.transform().SetPosition(kColliderStationPosition);
    // The close-up looks at its point from the point's up and right: leaning both toward
    // the viewer puts the camera straight in front with the world's up kept up.
    station.transform().SetRotation(
        engine::LookRotation(Vec3{1.0f, 0.0f, 0.0f}, Vec3{0.0f, 0.6f, -0.8f}));

    engine::GameObject& model = station.CreateChild("Model");
    // The ring's axis toward the viewer, tipped back and aside so it reads as a ring.
    model.transform().SetRotation(engine::Euler(-65.0f, 0.0f, 18.0f));
    model.AddComponent<ConstantRotate>().m_update = Vec3{0.0f, 6.0f, 0.0f};
    auto& hull = model.AddComponent<engine::MeshRenderer>();
    hull.mesh = fleet_look::MergedMesh("ColliderStation", HullParts());
    hull.SetSharedMaterial(HullMaterial());

    // The beam's faint glow along the tube, and the two bunches that collide in it.
    engine::GameObject& beam = fleet_look::EffectChild(model, "Beam");
    auto& beamRenderer = beam.AddComponent<engine::MeshRenderer>();
    beamRenderer.mesh = gen::Ring(kBeamRadius - 0.012f, kBeamRadius + 0.012f, 64);
    beamRenderer.SetSharedMaterial(
        fleet_look::GlowMaterial("ColliderBeam", Color{0.12f, 0.35f, 0.6f, 1.0f}));
    Bunch(model, "BunchA", 0.0f, 150.0f, Color{0.5f, 0.9f, 1.6f, 1.0f});
    Bunch(model, "BunchB", 180.0f, -150.0f, Color{1.6f, 0.6f, 1.2f, 1.0f});
    return station;
}

}  // namespace game
