// The satellites are built with their top (+Y) away from the planet, which is where the
// camera looks down on them from when a menu opens, and their front (+Z) along their orbit.
// Hull parts take the upgrade textures; cores, lamps and windows are effects and keep their
// glow, which is most of what reads at the size the home view shows them.
#include "game/progression/satellite_models.hpp"

#include <string>
#include <utility>
#include <vector>

#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/layers.hpp"
#include "game/defences/gun_models.hpp"
#include "game/progression/satellite.hpp"
#include "game/shell/basic_orbit.hpp"

namespace game::satellite_models {

namespace {

using engine::Color;
using engine::Vec3;
using gun_models::Across;
using gun_models::Around;
using gun_models::kArmour;
using gun_models::kDark;
using gun_models::kGunmetal;
using gun_models::kTrim;
using gun_models::Place;
using gun_models::Rod;
using Parts = std::vector<engine::gen::MeshPart>;
namespace gen = engine::gen;

const Color kHot{2.4f, 1.3f, 0.5f, 1.0f};        // the former's welding light
const Color kPlasma{0.6f, 1.5f, 2.1f, 1.0f};     // the reactor's core
const Color kBeacon{2.2f, 1.8f, 0.6f, 1.0f};     // the shipyard's lamps
const Color kWindows{0.8f, 0.62f, 0.36f, 1.0f};  // lit habitats
const Color kThrust{0.6f, 1.3f, 2.6f, 1.0f};     // the Ark's engines
const Color kPanel{0.22f, 0.3f, 0.52f, 1.0f};    // solar cells
const Color kPale{0.62f, 0.82f, 0.95f, 1.0f};    // the reactor's cooled metal

engine::MeshPtr Slab(Vec3 size, float bevel = 0.008f) {
    return gen::BevelledBox(size, bevel, 2);
}

// A ring about the Z axis (the Ark's habitats).
engine::gen::MeshPart RingAboutZ(float radius, float thickness, float z, Color tint) {
    return Place(gen::Torus(radius, thickness, 48, 10), Vec3{0.0f, 0.0f, z},
                 Vec3{90.0f, 0.0f, 0.0f}, Vec3{1.0f}, tint);
}

void Glow(engine::GameObject& part, const std::string& meshName, Parts parts, Color color) {
    gun_models::GlowPart(part, "Glow", meshName, parts, color);
}

void SetLayer(engine::GameObject& o, int layer) {
    o.layer = layer;
    for (engine::Transform* child : o.transform().Children()) SetLayer(child->gameObject(), layer);
}

struct Orbit {
    float distance;
    float speed;  // authored ten times over, as the orbit expects
};

// How a satellite is drawn: its parts, built about a core some 0.5 across, and the scale
// that frames it in a menu's close-up, where the camera stands 1 above it.
struct Look {
    void (*build)(std::array<engine::GameObject*, 4>&, engine::GameObject&);
    float scale;
    Color burst;  // the colour its sparks fade to when it breaks
};

// The root of a satellite: its orbit, its parts, its burst when it breaks and a faint trail.
engine::Prefab Build(std::string name, Orbit orbit, Look look) {
    return engine::Prefab{name, [name, orbit, look](engine::GameObject& root) {
                              root.name = name;
                              root.transform().SetLocalScale(Vec3{look.scale});
                              auto& basic = root.AddComponent<BasicOrbit>();
                              basic.orbitDist = orbit.distance;
                              basic.orbitSpeed = orbit.speed;
                              auto& sat = root.AddComponent<Satellite>();
                              std::array<engine::GameObject*, 4> parts{};
                              look.build(parts, root);
                              for (engine::GameObject* p : parts) sat.models.emplace_back(p);

                              sat.deathParticle = &gun_models::AddSparks(
                                  root, "DeathParticle",
                                  gun_models::SparkLook{Color{2.0f, 1.8f, 1.4f, 1.0f}, look.burst,
                                                        60, 3.5f, 0.3f, 0.9f});
                              gun_models::TrailLook trail;
                              trail.head = Color{0.4f, 0.55f, 0.75f, 0.2f};
                              trail.tail = Color{0.2f, 0.3f, 0.5f, 0.0f};
                              trail.rate = 24.0f;
                              trail.size = 0.08f;
                              trail.lifetime = 1.4f;
                              trail.speed = 0.02f;
                              trail.playOnAwake = false;
                              basic.prtTrail =
                                  &gun_models::AddTrail(root, "Trail", Vec3{0.0f}, trail);
                              SetLayer(root, kLayerScenery);
                          }};
}

// --- The former: a fabricator ------------------------------------------------------------

// One manipulator from the hub's rim at `side` (±1 in x): shoulder, upper arm, elbow,
// forearm reaching forward and a two-fingered claw.
void Arm(Parts& p, float side, Vec3 shoulder, Vec3 elbow, Vec3 wrist, Color tint) {
    shoulder.x *= side;
    elbow.x *= side;
    wrist.x *= side;
    p.push_back(Place(gen::Sphere(0.035f, 14, 8), shoulder, Vec3{0.0f}, Vec3{1.0f}, kGunmetal));
    p.push_back(Rod(0.022f, shoulder, elbow, tint));
    p.push_back(Place(gen::Sphere(0.03f, 14, 8), elbow, Vec3{0.0f}, Vec3{1.0f}, kTrim));
    p.push_back(Rod(0.017f, elbow, wrist, tint));
    p.push_back(
        Place(gen::Cylinder(0.026f, 0.03f, 12), wrist, Vec3{90.0f, 0.0f, 0.0f}, Vec3{1.0f}, kDark));
    const Vec3 along = engine::Normalized(wrist - elbow);
    for (float finger : {-1.0f, 1.0f}) {
        const Vec3 knuckle = wrist + along * 0.02f + Vec3{finger * 0.02f, 0.0f, 0.0f};
        const Vec3 tip = knuckle + along * 0.06f + Vec3{-finger * 0.012f, 0.0f, 0.0f};
        p.push_back(Rod(0.008f, knuckle, tip, kGunmetal, 8));
    }
}

void FormerParts(std::array<engine::GameObject*, 4>& parts, engine::GameObject& root) {
    // The hub: an octagonal drum with a dome and the fabrication eye underneath.
    engine::GameObject& core = gun_models::ArmourPart(
        root, "Core", "SatFormerCore",
        {Place(gen::Cylinder(0.17f, 0.14f, 8), Vec3{0.0f}, Vec3{0.0f, 22.5f, 0.0f}),
         Place(gen::Sphere(0.13f, 24, 12), Vec3{0.0f, 0.06f, 0.0f}, Vec3{0.0f},
               Vec3{1.0f, 0.55f, 1.0f}, kGunmetal),
         Place(gen::Torus(0.172f, 0.016f, 32, 8), Vec3{0.0f, 0.0f, 0.0f}, Vec3{0.0f}, Vec3{1.0f},
               kTrim),
         Place(gen::Cylinder(0.1f, 0.07f, 8), Vec3{0.0f, -0.1f, 0.0f}, Vec3{0.0f, 22.5f, 0.0f},
               Vec3{1.0f}, kDark),
         Place(Slab(Vec3{0.08f, 0.05f, 0.1f}), Vec3{0.0f, 0.12f, -0.05f}, Vec3{0.0f}, Vec3{1.0f},
               kArmour),
         Rod(0.006f, Vec3{0.0f, 0.14f, -0.07f}, Vec3{0.0f, 0.26f, -0.1f}, kGunmetal, 6)});
    Glow(core, "SatFormerEye",
         {Place(gen::Sphere(0.045f, 16, 8), Vec3{0.0f, 0.1f, 0.09f}, Vec3{0.0f},
                Vec3{1.0f, 0.6f, 1.0f})},
         kHot);
    gun_models::AddGlow(core, "Beacon", Vec3{0.0f, 0.27f, -0.1f}, kTrim, 0.14f);
    gun_models::AddGlow(core, "EyeLight", Vec3{0.0f, 0.1f, 0.09f}, kHot * 0.6f, 0.3f);

    // The first pair of arms, reaching forward round a part in the making.
    Parts arms;
    for (float side : {-1.0f, 1.0f})
        Arm(arms, side, Vec3{0.17f, 0.02f, 0.03f}, Vec3{0.33f, 0.1f, 0.1f},
            Vec3{0.26f, 0.05f, 0.3f}, kArmour);
    arms.push_back(Place(Slab(Vec3{0.09f, 0.07f, 0.09f}, 0.01f), Vec3{0.0f, 0.05f, 0.38f},
                         Vec3{20.0f, 35.0f, 10.0f}, Vec3{1.0f}, kGunmetal));
    engine::GameObject& e1 = gun_models::ArmourPart(root, "Extension1", "SatFormerArms", arms);

    // A second, heavier pair behind, with welding torches, and a rail round the hub.
    Parts heavy{Place(gen::Torus(0.24f, 0.012f, 40, 8), Vec3{0.0f, -0.03f, 0.0f}, Vec3{0.0f},
                      Vec3{1.0f}, kGunmetal)};
    for (float angle : {45.0f, 135.0f, 225.0f, 315.0f})
        heavy.push_back(
            Rod(0.01f, Around(0.16f, angle, -0.03f), Around(0.24f, angle, -0.03f), kDark, 8));
    for (float side : {-1.0f, 1.0f})
        Arm(heavy, side, Vec3{0.2f, -0.03f, -0.1f}, Vec3{0.4f, 0.06f, -0.02f},
            Vec3{0.36f, 0.1f, 0.22f}, kArmour);
    engine::GameObject& e2 = gun_models::ArmourPart(root, "Extension2", "SatFormerHeavy", heavy);
    for (float side : {-1.0f, 1.0f})
        gun_models::AddGlow(e2, side < 0.0f ? "TorchL" : "TorchR", Vec3{side * 0.36f, 0.1f, 0.3f},
                            kHot, 0.12f);

    // Solar wings fore and aft on a mast, and a dish on top.
    Parts wings{Rod(0.012f, Vec3{0.0f, 0.0f, -0.55f}, Vec3{0.0f, 0.0f, -0.16f}, kGunmetal),
                Place(gen::Cone(0.09f, 0.04f, 20), Vec3{0.0f, 0.2f, 0.02f},
                      Vec3{-20.0f, 0.0f, 0.0f}, Vec3{1.0f}, kArmour),
                Rod(0.008f, Vec3{0.0f, 0.1f, 0.0f}, Vec3{0.0f, 0.19f, 0.02f}, kGunmetal, 8)};
    for (float side : {-1.0f, 1.0f}) {
        wings.push_back(Place(Slab(Vec3{0.24f, 0.008f, 0.15f}, 0.003f),
                              Vec3{side * 0.15f, 0.0f, -0.42f}, Vec3{0.0f}, Vec3{1.0f}, kPanel));
        wings.push_back(Rod(0.006f, Vec3{side * 0.02f, 0.0f, -0.42f},
                            Vec3{side * 0.27f, 0.0f, -0.42f}, kArmour, 6));
    }
    engine::GameObject& e3 = gun_models::ArmourPart(root, "Extension3", "SatFormerWings", wings);
    parts = {&core, &e1, &e2, &e3};
}

// --- The reactor: a glowing core with radiators ------------------------------------------

void ReactorParts(std::array<engine::GameObject*, 4>& parts, engine::GameObject& root) {
    // The containment: caps above and below and a cage of struts round the glowing core.
    Parts cage{
        Place(gen::Cylinder(0.12f, 0.05f, 20), Vec3{0.0f, 0.15f, 0.0f}),
        Place(gen::Cylinder(0.12f, 0.05f, 20), Vec3{0.0f, -0.15f, 0.0f}),
        Place(gen::Cone(0.09f, 0.08f, 20), Vec3{0.0f, 0.215f, 0.0f}, Vec3{0.0f}, Vec3{1.0f},
              kGunmetal),
        Place(gen::Cone(0.09f, 0.08f, 20), Vec3{0.0f, -0.215f, 0.0f}, Vec3{180.0f, 0.0f, 0.0f},
              Vec3{1.0f}, kGunmetal),
        Place(gen::Torus(0.12f, 0.012f, 28, 8), Vec3{0.0f, 0.125f, 0.0f}, Vec3{0.0f}, Vec3{1.0f},
              kTrim),
        Place(gen::Torus(0.12f, 0.012f, 28, 8), Vec3{0.0f, -0.125f, 0.0f}, Vec3{0.0f}, Vec3{1.0f},
              kTrim),
    };
    for (float angle = 0.0f; angle < 360.0f; angle += 60.0f)
        cage.push_back(
            Rod(0.01f, Around(0.12f, angle, -0.13f), Around(0.12f, angle, 0.13f), kDark, 8));
    engine::GameObject& core = gun_models::ArmourPart(root, "Core", "SatReactorCage", cage);
    Glow(core, "SatReactorCore", {Place(gen::Sphere(0.09f, 24, 12), Vec3{0.0f})}, kPlasma);
    gun_models::AddGlow(core, "Halo", Vec3{0.0f}, Color{0.5f, 1.0f, 1.4f, 0.6f}, 0.6f);

    // Four radiator fins standing out from the cage.
    Parts fins;
    for (float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
        fins.push_back(Place(Slab(Vec3{0.012f, 0.24f, 0.18f}, 0.004f), Around(0.23f, angle, 0.0f),
                             Vec3{0.0f, 90.0f - angle, 0.0f}, Vec3{1.0f}, kPale));
        fins.push_back(
            Rod(0.01f, Around(0.12f, angle, 0.0f), Around(0.32f, angle, 0.0f), kGunmetal, 8));
    }
    engine::GameObject& e1 = gun_models::ArmourPart(root, "Extension1", "SatReactorFins", fins);

    // A ring round the middle on four spokes, with a glowing coolant line.
    Parts ring{
        Place(gen::Torus(0.36f, 0.024f, 56, 10), Vec3{0.0f}, Vec3{0.0f}, Vec3{1.0f}, kArmour)};
    for (float angle : {0.0f, 90.0f, 180.0f, 270.0f})
        ring.push_back(
            Rod(0.012f, Around(0.12f, angle, 0.0f), Around(0.35f, angle, 0.0f), kGunmetal, 8));
    engine::GameObject& e2 = gun_models::ArmourPart(root, "Extension2", "SatReactorRing", ring);
    Glow(e2, "SatReactorCoolant",
         {Place(gen::Torus(0.36f, 0.008f, 56, 6), Vec3{0.0f, 0.022f, 0.0f})},
         Color{0.25f, 0.7f, 1.1f, 1.0f});

    // Great radiator panels out past the ring, and a second, tilted ring.
    Parts panels{Place(gen::Torus(0.3f, 0.016f, 48, 8), Vec3{0.0f}, Vec3{0.0f, 0.0f, 90.0f},
                       Vec3{1.0f}, kGunmetal)};
    for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        panels.push_back(Place(Slab(Vec3{0.006f, 0.11f, 0.2f}, 0.002f), Around(0.49f, angle, 0.0f),
                               Vec3{0.0f, -angle, 0.0f}, Vec3{1.0f}, kDark));
        for (float y : {-0.05f, 0.0f, 0.05f})
            panels.push_back(
                Rod(0.005f, Around(0.38f, angle, y), Around(0.6f, angle, y), kPale, 6));
    }
    engine::GameObject& e3 = gun_models::ArmourPart(root, "Extension3", "SatReactorPanels", panels);
    parts = {&core, &e1, &e2, &e3};
}

// --- The shipyard: a dock frame -----------------------------------------------------------

// The open frame of a dock bay beside the spine at `x`: four rails and square ribs.
void DockFrame(Parts& p, float x) {
    const float half = 0.09f;
    for (float dx : {-half, half})
        for (float dy : {-half, half})
            p.push_back(Rod(0.009f, Vec3{x + dx, dy, -0.3f}, Vec3{x + dx, dy, 0.3f}, kArmour, 8));
    for (float z : {-0.3f, -0.1f, 0.1f, 0.3f}) {
        p.push_back(Rod(0.007f, Vec3{x - half, -half, z}, Vec3{x + half, -half, z}, kGunmetal, 6));
        p.push_back(Rod(0.007f, Vec3{x - half, half, z}, Vec3{x + half, half, z}, kGunmetal, 6));
        p.push_back(Rod(0.007f, Vec3{x - half, -half, z}, Vec3{x - half, half, z}, kGunmetal, 6));
        p.push_back(Rod(0.007f, Vec3{x + half, -half, z}, Vec3{x + half, half, z}, kGunmetal, 6));
    }
    const float inner = x - (x > 0.0f ? half : -half);
    for (float z : {-0.2f, 0.2f})
        p.push_back(
            Rod(0.012f, Vec3{x > 0.0f ? 0.06f : -0.06f, 0.0f, z}, Vec3{inner, 0.0f, z}, kDark, 8));
}

// A hull taking shape inside a bay: the body, a nose and stubby wings.
void HullInTheMaking(Parts& p, float x, bool finished) {
    p.push_back(Place(gen::Capsule(0.04f, finished ? 0.34f : 0.22f, 14, 6),
                      Vec3{x, 0.0f, finished ? 0.0f : -0.06f}, Vec3{90.0f, 0.0f, 0.0f}));
    if (finished) {
        p.push_back(Place(gen::Cone(0.04f, 0.1f, 14), Vec3{x, 0.0f, 0.21f}, Vec3{90.0f, 0.0f, 0.0f},
                          Vec3{1.0f}, kTrim));
        p.push_back(Place(Slab(Vec3{0.15f, 0.01f, 0.08f}, 0.003f), Vec3{x, 0.0f, -0.08f},
                          Vec3{0.0f}, Vec3{1.0f}, kGunmetal));
    }
}

void ShipyardParts(std::array<engine::GameObject*, 4>& parts, engine::GameObject& root) {
    // The spine with the control tower at its stern and a docking collar at its bow.
    engine::GameObject& core = gun_models::ArmourPart(
        root, "Core", "SatShipyardSpine",
        {Place(Slab(Vec3{0.12f, 0.1f, 0.62f}, 0.02f), Vec3{0.0f}, Vec3{0.0f}, Vec3{1.0f},
               kGunmetal),
         Place(Slab(Vec3{0.15f, 0.14f, 0.12f}, 0.02f), Vec3{0.0f, 0.09f, -0.24f}),
         Place(Slab(Vec3{0.1f, 0.04f, 0.08f}, 0.01f), Vec3{0.0f, 0.18f, -0.25f}, Vec3{0.0f},
               Vec3{1.0f}, kDark),
         Place(gen::Torus(0.07f, 0.016f, 24, 8), Vec3{0.0f, 0.0f, 0.32f}, Vec3{90.0f, 0.0f, 0.0f},
               Vec3{1.0f}, kTrim),
         Rod(0.006f, Vec3{0.0f, 0.2f, -0.25f}, Vec3{0.0f, 0.32f, -0.25f}, kGunmetal, 6)});
    Glow(core, "SatShipyardBridge",
         {Place(Slab(Vec3{0.1f, 0.025f, 0.01f}, 0.002f), Vec3{0.0f, 0.12f, -0.177f})}, kBeacon);
    gun_models::AddGlow(core, "Beacon", Vec3{0.0f, 0.33f, -0.25f}, kBeacon, 0.16f);

    // The first bay, to starboard.
    Parts bay;
    DockFrame(bay, 0.2f);
    engine::GameObject& e1 = gun_models::ArmourPart(root, "Extension1", "SatShipyardBay", bay);
    gun_models::AddGlow(e1, "BowLamp", Vec3{0.29f, 0.09f, 0.3f}, kBeacon, 0.07f);

    // A ship on the slip under a gantry with its welding light.
    Parts slip;
    HullInTheMaking(slip, 0.2f, true);
    for (float dx : {-0.1f, 0.1f})
        slip.push_back(
            Rod(0.008f, Vec3{0.2f + dx, 0.09f, 0.05f}, Vec3{0.2f + dx, 0.17f, 0.05f}, kTrim, 6));
    slip.push_back(Rod(0.012f, Vec3{0.09f, 0.17f, 0.05f}, Vec3{0.31f, 0.17f, 0.05f}, kTrim, 8));
    engine::GameObject& e2 = gun_models::ArmourPart(root, "Extension2", "SatShipyardSlip", slip);
    gun_models::AddGlow(e2, "Welder", Vec3{0.2f, 0.06f, 0.05f}, kHot, 0.1f);

    // A second bay to port with the next hull begun in it.
    Parts port;
    DockFrame(port, -0.2f);
    HullInTheMaking(port, -0.2f, false);
    engine::GameObject& e3 = gun_models::ArmourPart(root, "Extension3", "SatShipyardPort", port);
    gun_models::AddGlow(e3, "BowLamp", Vec3{-0.29f, 0.09f, 0.3f}, kBeacon, 0.07f);
    parts = {&core, &e1, &e2, &e3};
}

// --- The Ark: a colony ship ---------------------------------------------------------------

// A habitat ring round the hull at `z` on four spokes, its windows lit.
engine::GameObject& Habitat(engine::GameObject& root, const char* name, const char* meshName,
                            float z) {
    Parts ring{RingAboutZ(0.2f, 0.032f, z, kArmour),
               Place(gen::Cylinder(0.085f, 0.05f, 20), Vec3{0.0f, 0.0f, z}, Vec3{90.0f, 0.0f, 0.0f},
                     Vec3{1.0f}, kGunmetal)};
    for (float angle : {0.0f, 90.0f, 180.0f, 270.0f})
        ring.push_back(Rod(0.011f, Across(0.08f, angle + 45.0f, z), Across(0.18f, angle + 45.0f, z),
                           kDark, 8));
    engine::GameObject& part = gun_models::ArmourPart(root, name, meshName, ring);
    Glow(part, std::string(meshName) + "Windows",
         {RingAboutZ(0.2f, 0.005f, z + 0.032f, Color{1.0f}),
          RingAboutZ(0.2f, 0.005f, z - 0.032f, Color{1.0f})},
         kWindows);
    return part;
}

void ArkParts(std::array<engine::GameObject*, 4>& parts, engine::GameObject& root) {
    // The hull from the bridge at its bow to the engines at its stern.
    Parts hull{Place(gen::Capsule(0.07f, 0.92f, 20, 8), Vec3{0.0f}, Vec3{90.0f, 0.0f, 0.0f}),
               Place(gen::Cone(0.066f, 0.16f, 20), Vec3{0.0f, 0.0f, 0.52f}, Vec3{90.0f, 0.0f, 0.0f},
                     Vec3{1.0f}, kGunmetal),
               Place(Slab(Vec3{0.08f, 0.05f, 0.14f}, 0.012f), Vec3{0.0f, 0.07f, 0.33f}),
               Place(gen::Cylinder(0.1f, 0.12f, 20), Vec3{0.0f, 0.0f, -0.45f},
                     Vec3{90.0f, 0.0f, 0.0f}, Vec3{1.0f}, kDark),
               Place(gen::Torus(0.1f, 0.012f, 28, 8), Vec3{0.0f, 0.0f, -0.39f},
                     Vec3{90.0f, 0.0f, 0.0f}, Vec3{1.0f}, kTrim)};
    for (float angle : {0.0f, 120.0f, 240.0f})
        hull.push_back(Place(gen::Cone(0.04f, 0.07f, 14), Across(0.05f, angle, -0.54f),
                             Vec3{-90.0f, 0.0f, 0.0f}, Vec3{1.0f}, kGunmetal));
    engine::GameObject& core = gun_models::ArmourPart(root, "Core", "SatArkHull", hull);
    Glow(core, "SatArkBridge",
         {Place(Slab(Vec3{0.06f, 0.012f, 0.03f}, 0.003f), Vec3{0.0f, 0.09f, 0.4f})}, kWindows);
    for (float angle : {0.0f, 120.0f, 240.0f})
        gun_models::AddGlow(core, "Engine", Across(0.05f, angle, -0.6f), kThrust, 0.18f);

    engine::GameObject& e1 = Habitat(root, "Extension1", "SatArkRingFore", 0.16f);
    engine::GameObject& e2 = Habitat(root, "Extension2", "SatArkRingMid", -0.04f);
    engine::GameObject& e3 = Habitat(root, "Extension3", "SatArkRingAft", -0.24f);
    // The last stage also spreads solar sails ahead of the rings.
    Parts sails;
    for (float side : {-1.0f, 1.0f}) {
        sails.push_back(Rod(0.008f, Vec3{side * 0.06f, 0.0f, 0.36f},
                            Vec3{side * 0.44f, 0.0f, 0.36f}, kGunmetal, 6));
        sails.push_back(Place(Slab(Vec3{0.3f, 0.007f, 0.11f}, 0.003f),
                              Vec3{side * 0.29f, 0.0f, 0.36f}, Vec3{0.0f}, Vec3{1.0f}, kPanel));
    }
    gun_models::ArmourPart(e3, "Sails", "SatArkSails", sails);
    parts = {&core, &e1, &e2, &e3};
}

}  // namespace

engine::Prefab Former() {
    return Build("Former", Orbit{kInnermostOrbit, 60.0f}, Look{FormerParts, 0.6f, kHot});
}

engine::Prefab Reactor() {
    return Build("Reactor", Orbit{kOutermostSatelliteOrbit, 48.0f},
                 Look{ReactorParts, 0.55f, kPlasma});
}

engine::Prefab Shipyard() {
    return Build("Shipyard", Orbit{kInnermostOrbit + 0.2f, 54.0f},
                 Look{ShipyardParts, 0.8f, kBeacon});
}

engine::Prefab Ark() {
    return Build("Ark", Orbit{kOutermostSatelliteOrbit - 0.2f, 42.0f},
                 Look{ArkParts, 0.55f, kThrust});
}

std::array<engine::Prefab, 4> All() {
    return {Former(), Reactor(), Shipyard(), Ark()};
}

}  // namespace game::satellite_models
