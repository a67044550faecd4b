// The energy structures, kinds 4 to 7: the tesla array, the hive, the laser relay and the
// tri-beam, with the tesla's ball of lightning and the hive's drone. Each is built with its
// up (+Y) away from the planet and its aim along +Z; the turret kinds stand on a mast that
// stays upright while their heads turn. Armour parts take the upgrade textures; the tints
// colour them and every glow, beam and spark is an effect the textures leave alone.
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "game/defences/beam_icons.hpp"
#include "game/defences/beam_models.hpp"
#include "game/defences/bull_hive.hpp"
#include "game/defences/bull_tesla.hpp"
#include "game/defences/gun_models.hpp"
#include "game/defences/str_hive.hpp"
#include "game/defences/str_laser_relay.hpp"
#include "game/defences/str_tesla_array.hpp"
#include "game/defences/str_tri_beam.hpp"
#include "game/defences/structure_templates.hpp"
#include "game/defences/upright_part.hpp"

namespace game::structure_templates {

namespace {

using engine::Color;
using engine::Vec3;
using gun_models::Across;
using gun_models::ArmourPart;
using gun_models::Around;
using gun_models::EffectChild;
using gun_models::GlowPart;
using gun_models::kArmour;
using gun_models::kDark;
using gun_models::kGunmetal;
using gun_models::kTrim;
using gun_models::Place;
using gun_models::Rod;
using gun_models::Stage;
using Parts = std::vector<engine::gen::MeshPart>;
namespace gen = engine::gen;
namespace look = beam_models;

// Rings about the aim axis (+Z) rather than about up.
constexpr Vec3 kFacingForward{90.0f, 0.0f, 0.0f};

// Scales the colour channels without clamping and leaves alpha alone: 0.8 gives the darker honey
// of the hive's ridges, while 1.6 can lift a channel above 1 for a glow.
Color Bright(Color c, float k) {
    return Color{c.r * k, c.g * k, c.b * k, c.a};
}

// The four builders at the end fill this by position. The two floats sit side by side, so swapping
// them would still compile.
struct KindText {
    const char* name;
    const char* desc;
    float reloadTime;  // ticks
    float payoutTime;  // seconds
    int achievement;   // granted at a level change, as the gun kinds do
};

// Has to run before a builder copies structureName into root.name, which would otherwise take the
// default text. levelUpAchis becomes a one-entry list because OnLevelUp unlocks entry 0.
void Describe(Structure& s, const KindText& text, engine::TexturePtr thumbnail) {
    s.structureName = text.name;
    s.structureDesc = text.desc;
    s.reloadTime = text.reloadTime;
    s.payoutTime = text.payoutTime;
    s.levelUpAchis = {text.achievement};
    s.thumbnail = std::move(thumbnail);
}

// The mast from the slot's pad up to a turret head raised `height` above it.
void Mast(engine::GameObject& root, Structure& s, const std::string& meshName, float height,
          Color collar) {
    // The root's origin is at the turret head, so the pad lies at -height and the foot 0.03 above
    // it. For a height of 0.3 the foot is at -0.27 and the shaft runs from there to -0.06; a
    // height of 0.09 or less would leave no shaft.
    const float foot = -height + 0.03f;
    Parts parts{Place(gen::Cone(0.105f, 0.07f, 20), Vec3{0.0f, foot + 0.035f, 0.0f}, Vec3{0.0f},
                      Vec3{1.0f}, kGunmetal),
                Rod(0.032f, Vec3{0.0f, foot, 0.0f}, Vec3{0.0f, -0.06f, 0.0f}, kArmour, 16),
                Place(gen::Torus(0.05f, 0.016f, 20, 8), Vec3{0.0f, -0.075f, 0.0f}, Vec3{0.0f},
                      Vec3{1.0f}, collar),
                Place(gen::Cylinder(0.062f, 0.02f, 20), Vec3{0.0f, -0.055f, 0.0f}, Vec3{0.0f},
                      Vec3{1.0f}, kDark)};
    // Three braces at 30, 150 and 270 degrees lean in from radius 0.085 to 0.03. The shaft's
    // radius is 0.032, so their upper ends are buried in it and show no gap.
    for (int i = 0; i < 3; ++i) {
        const float a = 120.0f * static_cast<float>(i) + 30.0f;
        parts.push_back(Rod(0.011f, Around(0.085f, a, foot + 0.01f),
                            Around(0.03f, a, foot + height * 0.55f), kDark, 8));
    }
    engine::GameObject& mast = ArmourPart(root, "Mast", meshName, parts);
    // As a child of the root the mast inherits its rotation; this part, given the structure as
    // owner, is what keeps it upright.
    mast.AddComponent<UprightPart>().owner = s;
}

// Gives the sound an effect child of its own, so a structure with two sounds has two sources. No
// clip is set here; the builders store it on the structure.
engine::AudioSource& SoundChild(engine::GameObject& root, const std::string& name) {
    return EffectChild(root, name).AddComponent<engine::AudioSource>();
}

// --- Tesla array ----------------------------------------------------------------------------

constexpr float kCrown = Str_TeslaArray::kCrownHeight;

// The shaft, collar and dark cap are placed from kCrown and follow it when it changes. The foot
// and the coils keep fixed heights, so a lower crown means checking the coils too.
Parts TeslaTower() {
    Parts p{
        Place(gen::Cylinder(0.1f, 0.04f, 24), Vec3{0.0f, 0.045f, 0.0f}, Vec3{0.0f}, Vec3{1.0f},
              kGunmetal),
        Place(gen::Cone(0.075f, 0.1f, 24), Vec3{0.0f, 0.1f, 0.0f}, Vec3{0.0f}, Vec3{1.0f}, kArmour),
        Rod(0.026f, Vec3{0.0f, 0.08f, 0.0f}, Vec3{0.0f, kCrown - 0.04f, 0.0f}, kArmour, 16),
        Place(gen::Torus(0.045f, 0.011f, 20, 8), Vec3{0.0f, kCrown - 0.045f, 0.0f}, Vec3{0.0f},
              Vec3{1.0f}, kGunmetal),
        Place(gen::Cone(0.04f, 0.035f, 16), Vec3{0.0f, kCrown - 0.03f, 0.0f},
              Vec3{180.0f, 0.0f, 0.0f}, Vec3{1.0f}, kDark)};
    // Three copper coils, narrowing up the column.
    const float coils[] = {0.07f, 0.06f, 0.05f};
    // The centres come out at y = 0.16, 0.225 and 0.29. Stretching y by 1.3 makes the wire taller
    // without widening the coil.
    for (int i = 0; i < 3; ++i)
        p.push_back(Place(gen::Torus(coils[i], 0.017f, 24, 10),
                          Vec3{0.0f, 0.16f + 0.065f * static_cast<float>(i), 0.0f}, Vec3{0.0f},
                          Vec3{1.0f, 1.3f, 1.0f}, look::kCopper));
    return p;
}

// Level 20: three lightning rods stand round the tower on struts.
Parts TeslaRods(std::vector<Vec3>& tips) {
    Parts p;
    // The rods stand at 90, 210 and 330 degrees, 0.12 from the axis. A strut slopes from the tower
    // down to y = 0.09 and meets its upright inside the span of 0.04 to 0.27.
    for (int i = 0; i < 3; ++i) {
        const float a = 120.0f * static_cast<float>(i) + 90.0f;
        p.push_back(Rod(0.012f, Around(0.03f, a, 0.13f), Around(0.12f, a, 0.09f), kGunmetal, 8));
        p.push_back(Rod(0.011f, Around(0.12f, a, 0.04f), Around(0.12f, a, 0.27f), kArmour, 8));
        p.push_back(Place(gen::Cylinder(0.024f, 0.03f, 12), Around(0.12f, a, 0.05f), Vec3{0.0f},
                          Vec3{1.0f}, kGunmetal));
        p.push_back(Place(gen::Torus(0.018f, 0.007f, 12, 6), Around(0.12f, a, 0.21f), Vec3{0.0f},
                          Vec3{1.0f}, look::kCopper));
        p.push_back(Place(gen::Sphere(0.019f, 12, 8), Around(0.12f, a, 0.28f), Vec3{0.0f},
                          Vec3{1.0f}, look::kCopper));
        // The caller hangs a glow on each tip, so this has to match the ball's centre above. Tips
        // are appended, so the list should arrive empty.
        tips.push_back(Around(0.12f, a, 0.28f));
    }
    return p;
}

// A halo ring that floats over the crown on three fine spokes.
Parts TeslaHalo() {
    Parts p{Place(gen::Torus(0.1f, 0.009f, 32, 6), Vec3{0.0f, kCrown + 0.06f, 0.0f}, Vec3{0.0f},
                  Vec3{1.0f}, look::kCopper)};
    // Each spoke ends 0.03 out from the crown's centre and 0.02 below it. That is about 0.036
    // away, inside the crown's 0.042 sphere, so the joint is hidden.
    for (int i = 0; i < 3; ++i)
        p.push_back(Rod(0.005f, Around(0.1f, 120.0f * static_cast<float>(i), kCrown + 0.06f),
                        Around(0.03f, 120.0f * static_cast<float>(i), kCrown - 0.02f), kGunmetal,
                        6));
    return p;
}

// The prefab pairs a name with the function that dresses a new root. InitBullets asks the root
// itself for its bullet component, so Bull_Tesla has to be added there and not on a child.
engine::Prefab TeslaBall() {
    return engine::Prefab{
        "TeslaBall", [](engine::GameObject& root) {
            root.name = "TeslaBall";
            auto& col = root.AddComponent<engine::SphereCollider>();
            col.radius = 0.09f;
            col.isTrigger = true;
            auto& ball = root.AddComponent<Bull_Tesla>();
            ball.speed = 3.2f;
            ball.col = col;
            ball.soundFire = SoundRef("tesla_shot");
            ball.soundHit = SoundRef("tesla_hit");

            engine::ParticleSystem& core =
                look::AddGlowCore(root, "Main", Bright(look::kTeslaBlue, 1.3f), 0.24f);
            // Balls wait in a pool, so the core, arcs and trail leave playOnAwake off and do not
            // start merely because a ball is switched on. partMain hands Bull_Tesla the core that
            // the other two hang from.
            core.playOnAwake = false;
            look::CrackleLook arcs;
            arcs.a = Color{0.85f, 0.95f, 1.0f, 1.0f};
            arcs.b = look::kTeslaBlue;
            arcs.radius = 0.03f;
            arcs.reach = 1.5f;
            arcs.size = 0.035f;
            arcs.rate = 90.0f;
            arcs.playOnAwake = false;
            look::AddCrackle(core.gameObject(), "Arcs", Vec3{0.0f}, arcs);
            gun_models::TrailLook trail;
            trail.head = Color{0.6f, 0.85f, 1.0f, 0.8f};
            trail.tail = Color{0.2f, 0.35f, 1.0f, 1.0f};
            trail.rate = 60.0f;
            trail.size = 0.07f;
            trail.lifetime = 0.35f;
            trail.speed = 0.1f;
            trail.playOnAwake = false;
            gun_models::AddTrail(core.gameObject(), "Trail", Vec3{0.0f}, trail);
            ball.partMain = core;

            gun_models::SparkLook sparks;
            sparks.a = Color{0.9f, 0.97f, 1.0f, 1.0f};
            sparks.b = look::kTeslaBlue;
            sparks.count = 16;
            sparks.speed = 2.4f;
            sparks.size = 0.05f;
            // The burst hangs from the root, apart from the core, so the flight effect can be
            // switched off without taking the burst along.
            engine::ParticleSystem& death = gun_models::AddSparks(root, "Death", sparks);
            look::AddFlash(death.gameObject(), "Flash", Bright(look::kTeslaBlue, 1.2f), 0.4f);
            ball.partDeath = death;
        }};
}

// --- Hive -------------------------------------------------------------------------------

// A woven skep lying along the aim, its mouth in front.
Parts HiveBody() {
    // The skep is a sphere of radius 0.13 stretched by 1.1 along the aim and centred at -0.01, so
    // it ends at about z = 0.133 in front and -0.153 behind. The mouth ring at 0.13 and the plug
    // at -0.15 sit on those ends and have to move with it.
    Parts p{Place(gen::Sphere(0.13f, 28, 16), Vec3{0.0f, 0.0f, -0.01f}, Vec3{0.0f},
                  Vec3{0.92f, 0.85f, 1.1f}, look::kHoney),
            Place(gen::Cylinder(0.05f, 0.03f, 20), Vec3{0.0f, 0.0f, -0.15f}, kFacingForward,
                  Vec3{1.0f}, kGunmetal),
            Place(gen::Torus(0.055f, 0.018f, 24, 8), Vec3{0.0f, 0.0f, 0.13f}, kFacingForward,
                  Vec3{1.0f}, kDark),
            Place(gen::Cylinder(0.045f, 0.02f, 20), Vec3{0.0f, 0.0f, 0.125f}, kFacingForward,
                  Vec3{1.0f}, kDark)};
    // Woven ridges round the skep, widest in the middle.
    const float ridges[][2] = {
        {-0.09f, 0.095f}, {-0.03f, 0.118f}, {0.03f, 0.118f}, {0.09f, 0.095f}};
    // r[0] is the place along the aim and r[1] the ring's radius.
    for (const auto& r : ridges)
        p.push_back(Place(gen::Torus(r[1], 0.014f, 28, 8), Vec3{0.0f, 0.0f, r[0]}, kFacingForward,
                          Vec3{1.0f, 1.0f, 0.9f}, Bright(look::kHoney, 0.8f)));
    p.push_back(Place(gen::BevelledBox(Vec3{0.05f, 0.02f, 0.12f}, 0.008f),
                      Vec3{0.0f, 0.112f, -0.01f}, Vec3{0.0f}, Vec3{1.0f}, kTrim));
    return p;
}

// Level 20: brood pods on both flanks and a pair of feelers.
Parts HivePods() {
    Parts p;
    for (float side : {-1.0f, 1.0f}) {
        p.push_back(Place(gen::Sphere(0.055f, 18, 10), Vec3{side * 0.13f, -0.03f, -0.04f},
                          Vec3{0.0f}, Vec3{0.8f, 0.75f, 1.1f}, look::kHoney));
        p.push_back(Place(gen::Torus(0.04f, 0.009f, 18, 6), Vec3{side * 0.13f, -0.03f, -0.01f},
                          kFacingForward, Vec3{1.0f}, Bright(look::kHoney, 0.75f)));
        // The strut starts inside the skep, whose half width is about 0.12, and ends at x = 0.11
        // inside the pod, whose inner face is at 0.13 - 0.055 × 0.8 = 0.086. Both joints are
        // hidden.
        p.push_back(Rod(0.01f, Vec3{side * 0.07f, -0.02f, -0.04f},
                        Vec3{side * 0.11f, -0.03f, -0.04f}, kGunmetal, 8));
        p.push_back(Rod(0.006f, Vec3{side * 0.03f, 0.1f, 0.05f}, Vec3{side * 0.07f, 0.17f, 0.1f},
                        kDark, 6));
        p.push_back(Place(gen::Sphere(0.012f, 10, 6), Vec3{side * 0.07f, 0.17f, 0.1f}, Vec3{0.0f},
                          Vec3{1.0f}, kTrim));
    }
    return p;
}

// A crown of comb cells along the back of the skep.
Parts HiveComb() {
    Parts p;
    for (int i = 0; i < 5; ++i) {
        // z runs from -0.08 to 0.08. Six sides make the cylinder a hexagonal cell, 0.044 across
        // its corners and about 0.038 across its flats, so neighbours all but touch at a spacing
        // of 0.04.
        const float z = -0.08f + 0.04f * static_cast<float>(i);
        p.push_back(Place(gen::Cylinder(0.022f, 0.035f, 6), Vec3{0.0f, 0.125f, z},
                          Vec3{0.0f, 30.0f, 0.0f}, Vec3{1.0f}, look::kHoney));
    }
    return p;
}

// Unlike the ball of lightning, the drone gets no collider here, and its trail keeps the default
// playOnAwake. The nose is on +Z, with the eye's glow at z = 0.045 and the trail starting behind
// the body at -0.05.
engine::Prefab HiveDrone() {
    return engine::Prefab{
        "HiveDrone", [](engine::GameObject& root) {
            root.name = "HiveDrone";
            auto& drone = root.AddComponent<Bull_Hive>();
            drone.soundFire = SoundRef("hive_launch");
            drone.soundHit = SoundRef("hive_zap");
            ArmourPart(root, "Body", "Str Hive Drone",
                       {Place(gen::Sphere(0.03f, 14, 8), Vec3{0.0f, 0.0f, -0.012f}, Vec3{0.0f},
                              Vec3{0.85f, 0.8f, 1.5f}, look::kHoney),
                        Place(gen::Torus(0.025f, 0.008f, 14, 6), Vec3{0.0f, 0.0f, -0.02f},
                              kFacingForward, Vec3{1.0f}, kDark),
                        Place(gen::Sphere(0.018f, 12, 8), Vec3{0.0f, 0.0f, 0.03f}, Vec3{0.0f},
                              Vec3{1.0f}, kDark)});
            GlowPart(root, "Wings", "Str Hive Wings",
                     {Place(gen::Sphere(0.03f, 12, 6), Vec3{0.035f, 0.012f, -0.005f},
                            Vec3{0.0f, 20.0f, 0.0f}, Vec3{1.4f, 0.12f, 0.7f}),
                      Place(gen::Sphere(0.03f, 12, 6), Vec3{-0.035f, 0.012f, -0.005f},
                            Vec3{0.0f, -20.0f, 0.0f}, Vec3{1.4f, 0.12f, 0.7f})},
                     Color{0.9f, 0.8f, 0.5f, 0.55f});
            gun_models::AddGlow(root, "Eye", Vec3{0.0f, 0.0f, 0.045f},
                                Color{1.0f, 0.75f, 0.25f, 0.9f}, 0.09f);
            gun_models::TrailLook trail;
            trail.head = Color{1.0f, 0.75f, 0.3f, 0.6f};
            trail.tail = Color{1.0f, 0.4f, 0.1f, 1.0f};
            trail.rate = 30.0f;
            trail.size = 0.035f;
            trail.lifetime = 0.3f;
            trail.speed = 0.05f;
            gun_models::AddTrail(root, "Trail", Vec3{0.0f, 0.0f, -0.05f}, trail);

            // The sting: a line along the drone's nose, a stub at rest and a lash when it zaps.
            engine::GameObject& zap = EffectChild(root, "Zap", Vec3{0.0f, 0.0f, 0.04f});
            // The line is drawn along local +Y, so this turn lays it along the nose.
            zap.transform().SetLocalRotation(engine::FromToRotation(engine::kUp, engine::kForward));
            // Shrinks the line to a quarter, so at rest it shows 0.25 × defaultLaserSize. It works
            // because the positions are local, not world ones.
            zap.transform().SetLocalScale(Vec3{0.25f});
            auto& line = zap.AddComponent<engine::LineRenderer>();
            line.useWorldSpace = false;
            line.startWidth = 0.03f;
            line.endWidth = 0.012f;
            line.SetPositions({Vec3{0.0f}, Vec3{0.0f, Bull_Hive::defaultLaserSize, 0.0f}});
            line.SetColors(Color{1.0f, 0.95f, 0.7f, 1.0f}, look::kHiveAmber);
            line.SetSharedMaterial(
                look::BeamMaterial("Beam HiveZap", Color{2.2f, 2.0f, 1.6f, 1.0f}));
            line.sortingOrder = 6;
            drone.lRend = line;
        }};
}

// --- Laser relay ----------------------------------------------------------------------------

// A long lens housing along the aim.
Parts RelayHead() {
    // The capsule is 0.3 long and centred at z = -0.02, so it spans -0.17 to 0.13. The dark tail
    // cap sits on the rear end and LaserRelay puts the glowing lens on the front one; a longer
    // housing needs both moved.
    return {Place(gen::Capsule(0.07f, 0.3f, 24, 8), Vec3{0.0f, 0.0f, -0.02f}, kFacingForward,
                  Vec3{1.0f}, kArmour),
            Place(gen::Cylinder(0.085f, 0.06f, 24), Vec3{0.0f, 0.0f, 0.1f}, kFacingForward,
                  Vec3{1.0f}, kGunmetal),
            Place(gen::Torus(0.075f, 0.012f, 24, 8), Vec3{0.0f, 0.0f, -0.02f}, kFacingForward,
                  Vec3{1.0f}, kTrim),
            Place(gen::Cylinder(0.04f, 0.05f, 16), Vec3{0.0f, 0.0f, -0.17f}, kFacingForward,
                  Vec3{1.0f}, kDark),
            Place(gen::BevelledBox(Vec3{0.05f, 0.03f, 0.14f}, 0.008f), Vec3{0.0f, 0.075f, -0.03f},
                  Vec3{0.0f}, Vec3{1.0f}, kGunmetal)};
}

// The focusing ring in front of the lens with three claws that point into the beam.
Parts RelayFocus() {
    Parts p{Place(gen::Torus(0.07f, 0.011f, 24, 8), Vec3{0.0f, 0.0f, 0.19f}, kFacingForward,
                  Vec3{1.0f}, kGunmetal)};
    // At 90, 210 and 330 degrees an arm reaches from the housing's collar to the ring at z = 0.19,
    // then a claw bends inward from radius 0.07 to 0.035. The two rods share their point on the
    // ring, so that point has to change in both.
    for (int i = 0; i < 3; ++i) {
        const float a = 120.0f * static_cast<float>(i) + 90.0f;
        p.push_back(Rod(0.009f, Across(0.08f, a, 0.12f), Across(0.07f, a, 0.19f), kDark, 8));
        p.push_back(Rod(0.008f, Across(0.07f, a, 0.19f), Across(0.035f, a, 0.24f), kTrim, 8));
    }
    return p;
}

// Level 20: four heat-sink fins along the housing.
Parts RelayFins() {
    Parts p;
    for (int i = 0; i < 4; ++i) {
        // Starting at 45 degrees leaves the top free, where the housing's box sits.
        const float a = 90.0f * static_cast<float>(i) + 45.0f;
        const Vec3 at = Across(0.085f, a, -0.04f);
        // Turning the box by a about the aim points its x side outward. The inner slab covers
        // radii 0.06 to 0.11 and the outer one 0.1 to 0.13, so they overlap and read as one
        // stepped fin.
        p.push_back(Place(gen::BevelledBox(Vec3{0.05f, 0.008f, 0.16f}, 0.003f), at,
                          Vec3{0.0f, 0.0f, a}, Vec3{1.0f}, kGunmetal));
        p.push_back(Place(gen::BevelledBox(Vec3{0.03f, 0.008f, 0.12f}, 0.003f),
                          Across(0.115f, a, -0.04f), Vec3{0.0f, 0.0f, a}, Vec3{1.0f}, kDark));
    }
    return p;
}

// Capacitor cans slung under the housing.
Parts RelayCapacitors() {
    Parts p;
    // A can's axis is about 0.092 from the housing's. Less its own radius of 0.025 that is 0.067,
    // just inside the housing's 0.07, so the can touches it and does not float.
    for (float side : {-1.0f, 1.0f})
        p.push_back(Place(gen::Capsule(0.025f, 0.12f, 12, 4), Vec3{side * 0.06f, -0.07f, -0.06f},
                          kFacingForward, Vec3{1.0f}, kTrim));
    return p;
}

// --- Tri-beam ------------------------------------------------------------------------------

constexpr int kTriBeams = 3;
// The prongs, their glowing tips and the starts of the beams are placed from these two values, so
// a change here moves them together.
constexpr float kProngRadius = 0.085f;
constexpr float kProngTip = 0.2f;

// Prongs 0, 1 and 2 stand at 90, 210 and 330 degrees. Index 3 gives 450, the direction of prong 0
// again, which TriBrace relies on to close its triangle.
float ProngAngle(int i) {
    return 90.0f + 120.0f * static_cast<float>(i);
}

Parts TriHub() {
    Parts p{Place(gen::Sphere(0.085f, 24, 14), Vec3{0.0f, 0.0f, -0.02f}, Vec3{0.0f},
                  Vec3{1.0f, 1.0f, 1.15f}, kArmour),
            Place(gen::Torus(0.08f, 0.014f, 24, 8), Vec3{0.0f, 0.0f, 0.02f}, kFacingForward,
                  Vec3{1.0f}, kGunmetal),
            Place(gen::Cone(0.05f, 0.07f, 16), Vec3{0.0f, 0.0f, 0.08f}, kFacingForward, Vec3{1.0f},
                  kDark)};
    // Prongs flare from radius 0.05 to 0.085 and stop 0.02 short of kProngTip, which leaves room
    // for the emitter sphere of radius 0.02 that TriBeam centres on the tip.
    for (int i = 0; i < kTriBeams; ++i) {
        const float a = ProngAngle(i);
        p.push_back(Rod(0.02f, Across(0.05f, a, 0.0f), Across(kProngRadius, a, kProngTip - 0.02f),
                        kGunmetal, 10));
        p.push_back(Place(gen::Cylinder(0.026f, 0.035f, 12),
                          Across(kProngRadius, a, kProngTip - 0.03f), kFacingForward, Vec3{1.0f},
                          kTrim));
    }
    return p;
}

// Level 20: a triangular brace that ties the prongs together.
Parts TriBrace() {
    Parts p;
    // At z = 0.11 a prong has flared to about 0.05 + 0.035 × 0.11 / 0.18 = 0.071, and 0.085 × 0.85
    // is 0.072, so the bars' corners meet the prongs.
    for (int i = 0; i < kTriBeams; ++i)
        p.push_back(Rod(0.01f, Across(kProngRadius * 0.85f, ProngAngle(i), 0.11f),
                        Across(kProngRadius * 0.85f, ProngAngle(i + 1), 0.11f), kArmour, 8));
    return p;
}

// Three capacitor pods behind the hub, one feeding each prong.
Parts TriPods() {
    Parts p;
    // The extra 60 degrees puts the pods at 150, 270 and 30 degrees, in the gaps between the
    // prongs.
    for (int i = 0; i < kTriBeams; ++i)
        p.push_back(Place(gen::Capsule(0.022f, 0.09f, 12, 4),
                          Across(0.07f, ProngAngle(i) + 60.0f, -0.08f), kFacingForward, Vec3{1.0f},
                          kGunmetal));
    return p;
}

// An antenna spike out of the back of the hub.
Parts TriSpike() {
    // The turn is the reverse of kFacingForward, so the cone points along -Z. Centred at -0.17 and
    // 0.12 long, it has its base at -0.11, just inside the hub, whose back is at about -0.118.
    return {Place(gen::Cone(0.018f, 0.12f, 10), Vec3{0.0f, 0.0f, -0.17f}, Vec3{-90.0f, 0.0f, 0.0f},
                  Vec3{1.0f}, kTrim)};
}

}  // namespace

// Needs no mast: the tower stands on the root itself, so here the origin is at the foot and not at
// a turret head. The component is added first because the later steps write to it.
engine::Prefab TeslaArray() {
    return engine::Prefab{
        "Str_TeslaArray", [](engine::GameObject& root) {
            auto& s = root.AddComponent<Str_TeslaArray>();
            Describe(s,
                     {kKindNames[4],
                      "Copper coils sing until the air splits. Balls of lightning wander off to "
                      "any foe in reach.",
                      3.0f, 40.0f, 4},
                     beam_icons::TeslaArray());
            root.name = s.structureName;
            GiveLevelUpSpeech(s, 4);  // kind 4 in the planet's order
            // This is only the template the pool is filled from. For a reload of 3 ticks
            // DefaultPoolSize gives 30 / 3 = 10.
            s.bulletType = TeslaBall();
            ArmourPart(root, "Tower", "Str Tesla Tower", TeslaTower());
            GlowPart(root, "Crown", "Str Tesla Crown",
                     {Place(gen::Sphere(0.042f, 16, 10), Vec3{0.0f, kCrown, 0.0f})},
                     Bright(look::kTeslaBlue, 1.6f));
            gun_models::AddGlow(root, "CrownGlow", Vec3{0.0f, kCrown, 0.0f},
                                Color{0.5f, 0.75f, 1.0f, 0.8f}, 0.26f);
            look::CrackleLook arcs;
            arcs.a = Color{0.9f, 0.97f, 1.0f, 1.0f};
            arcs.b = look::kTeslaBlue;
            arcs.radius = 0.035f;
            arcs.reach = 1.1f;
            arcs.rate = 40.0f;
            look::AddCrackle(root, "Arcs", Vec3{0.0f, kCrown, 0.0f}, arcs);

            std::vector<Vec3> tips;
            // TeslaRods fills tips while it builds the mesh, so this call has to come before the
            // loop. The glows hang under the rods and so appear and vanish with that stage.
            engine::GameObject& rods = Stage(root, "1A", "Str Tesla Rods", TeslaRods(tips));
            for (std::size_t i = 0; i < tips.size(); ++i)
                gun_models::AddGlow(rods, "RodGlow" + std::to_string(i), tips[i],
                                    Color{0.5f, 0.75f, 1.0f, 0.7f}, 0.08f);
            Stage(root, "2A", "Str Tesla Halo", TeslaHalo());
        }};
}

// The root sits at turret height, Str_Hive::kRaise above the pad, and the mast reaches down from
// it. The body "0A" carries the mouth and both stages, so they share its pose, while the mast
// stays outside it.
engine::Prefab Hive() {
    return engine::Prefab{"Str_Hive", [](engine::GameObject& root) {
                              auto& s = root.AddComponent<Str_Hive>();
                              Describe(s,
                                       {kKindNames[5],
                                        "Nine drones nest inside. Each latches onto its quarry, "
                                        "circles it and stings until nothing is left.",
                                        4.0f, 45.0f, 5},
                                       beam_icons::Hive());
                              root.name = s.structureName;
                              GiveLevelUpSpeech(s, 5);  // kind 5 in the planet's order
                              s.bulletType = HiveDrone();
                              Mast(root, s, "Str Hive Mast", Str_Hive::kRaise, look::kHoney);
                              engine::GameObject& head =
                                  ArmourPart(root, "0A", "Str Hive Body", HiveBody());
                              GlowPart(head, "Mouth", "Str Hive Mouth",
                                       {Place(gen::Sphere(0.04f, 16, 8), Vec3{0.0f, 0.0f, 0.13f},
                                              Vec3{0.0f}, Vec3{1.0f, 1.0f, 0.3f})},
                                       Bright(look::kHiveAmber, 1.4f));
                              gun_models::AddGlow(head, "MouthGlow", Vec3{0.0f, 0.0f, 0.15f},
                                                  Color{1.0f, 0.7f, 0.25f, 0.7f}, 0.16f);
                              Stage(head, "1A", "Str Hive Pods", HivePods());
                              Stage(head, "2A", "Str Hive Comb", HiveComb());
                          }};
}

// Sets no bulletType, and does not hand the beams or the converging effect to the component. Their
// names and places in the tree are what is left to find them by, so do not rename or move them
// alone.
engine::Prefab LaserRelay() {
    return engine::Prefab{
        "Str_LaserRelay", [](engine::GameObject& root) {
            auto& s = root.AddComponent<Str_LaserRelay>();
            Describe(
                s,
                {kKindNames[6],
                 "Holds one unbroken beam on its target. Slow to warm, merciless once it burns.",
                 3.0f, 50.0f, 6},
                beam_icons::LaserRelay());
            root.name = s.structureName;
            GiveLevelUpSpeech(s, 6);  // kind 6 in the planet's order
            Mast(root, s, "Str Relay Mast", Str_LaserRelay::kRaise, kTrim);
            engine::GameObject& head = ArmourPart(root, "0A", "Str Relay Head", RelayHead());
            GlowPart(head, "Lens", "Str Relay Lens",
                     {Place(gen::Sphere(0.06f, 20, 10), Vec3{0.0f, 0.0f, 0.13f}, Vec3{0.0f},
                            Vec3{1.0f, 1.0f, 0.35f})},
                     Bright(look::kRelayRed, 1.5f));
            engine::GameObject& focus = ArmourPart(head, "0B", "Str Relay Focus", RelayFocus());
            look::AddConverge(focus, "Prt_Converge", Vec3{0.0f, 0.0f, 0.2f},
                              Bright(look::kRelayRed, 1.3f), 0.1f);
            Stage(head, "1A", "Str Relay Fins", RelayFins());
            Stage(head, "2A", "Str Relay Capacitors", RelayCapacitors());

            look::AddBeam(root, "LaserRend", Vec3{0.0f}, Color{1.0f, 0.85f, 0.85f, 1.0f},
                          Color{1.0f, 0.45f, 0.5f, 1.0f}, 2.4f);
            // The end colour has alpha 0, which makes the flare fade out towards its far end.
            engine::LineRenderer& fade =
                look::AddBeam(root, "LaserRendFade", Vec3{0.0f}, Color{1.0f, 0.35f, 0.4f, 1.0f},
                              Color{1.0f, 0.2f, 0.25f, 0.0f}, 1.6f);
            // A flare that blooms out of the lens and thins away along the first stretch of beam.
            fade.SetPositions({Vec3{0.0f, 0.0f, 0.12f}, Vec3{0.0f, 0.0f, 1.1f}});
            engine::AudioSource& hum = SoundChild(root, "LaserSound");
            s.laserSound = hum;
            s.laserClip = SoundRef("laser_relay_loop");
        }};
}

// Unlike the relay, this kind is handed its beams, hit effect and sound sources directly. The head
// carries the prongs, beams and stages; the hit effect and the sounds hang from the root.
engine::Prefab TriBeam() {
    return engine::Prefab{
        "Str_TriBeam", [](engine::GameObject& root) {
            auto& s = root.AddComponent<Str_TriBeam>();
            Describe(
                s,
                {kKindNames[7],
                 "Three prongs, one verdict. Strikes the instant it fires, each prong in turn.",
                 2.0f, 60.0f, 7},
                beam_icons::TriBeam());
            root.name = s.structureName;
            GiveLevelUpSpeech(s, 7);  // kind 7 in the planet's order
            Mast(root, s, "Str Tri Mast", Str_TriBeam::kRaise, look::kTriViolet);
            engine::GameObject& head = ArmourPart(root, "0A", "Str Tri Hub", TriHub());
            Parts emitters;
            // One tip serves both the emitter sphere and the beam, so the light starts where the
            // lamp glows. lRends is filled in prong order, which makes its index the prong's
            // number.
            for (int i = 0; i < kTriBeams; ++i) {
                const Vec3 tip = Across(kProngRadius, ProngAngle(i), kProngTip);
                emitters.push_back(Place(gen::Sphere(0.02f, 12, 8), tip));
                s.lRends.emplace_back(&look::AddBeam(head, "Beam" + std::to_string(i), tip,
                                                     Color{0.95f, 0.85f, 1.0f, 1.0f},
                                                     look::kTriViolet, 2.2f));
            }
            GlowPart(head, "Emitters", "Str Tri Emitters", emitters,
                     Bright(look::kTriViolet, 1.6f));
            // The stages are nested, with the pods under the brace and the spike under the pods. A
            // part under a switched-off parent does not show, so the pods come with the brace and
            // the spike needs the brace on as well.
            engine::GameObject& brace = Stage(head, "1A", "Str Tri Brace", TriBrace());
            engine::GameObject& pods = ArmourPart(brace, "1B", "Str Tri Pods", TriPods());
            Stage(pods, "2A", "Str Tri Spike", TriSpike());

            gun_models::SparkLook sparks;
            sparks.a = Color{0.95f, 0.9f, 1.0f, 1.0f};
            sparks.b = look::kTriViolet;
            sparks.count = 14;
            sparks.speed = 2.2f;
            sparks.size = 0.05f;
            engine::ParticleSystem& hit = gun_models::AddSparks(root, "PrtHit", sparks);
            look::AddFlash(hit.gameObject(), "Flash", Bright(look::kTriViolet, 1.2f), 0.35f);
            s.prtHit = hit;
            // Separate sources let a hit sound play without taking over the one the shot is using.
            s.fireSound = SoundChild(root, "FireSound");
            s.hitSound = SoundChild(root, "HitSound");
            s.fireClip = SoundRef("tri_beam_fire");
            s.hitClip = SoundRef("tri_beam_hit");
        }};
}

}  // namespace game::structure_templates
