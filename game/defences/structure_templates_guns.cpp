// The four gun structures, cheapest first: the machine gun, the photon blaster, the flak
// cannon and the missile silo. Each is a small turret at level 1 that grows armour and
// guns as its level rises ("0A/1A" from level 20; "2A" is the crowning part of the model,
// kept for the last stage). Armour takes the upgrade texture; lenses, lamps and energy
// lines are effects and keep their glow.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/scene/game_object.hpp"
#include "game/defences/gun_icons.hpp"
#include "game/defences/gun_models.hpp"
#include "game/defences/gun_projectiles.hpp"
#include "game/defences/str_flak_cannon.hpp"
#include "game/defences/str_machine_gun.hpp"
#include "game/defences/str_missile_silo.hpp"
#include "game/defences/str_photon_blaster.hpp"
#include "game/defences/structure_templates.hpp"

namespace game::structure_templates {

namespace {

using engine::Color;
using engine::Vec3;
using gun_models::kArmour;
using gun_models::kDark;
using gun_models::kGunmetal;
using gun_models::kTrim;
using gun_models::Pair;
using gun_models::Place;
using gun_models::Rod;
namespace gen = engine::gen;

const Color kEnergyGlow{0.7f, 1.9f, 2.6f, 1.0f};
const Color kLampGlow{1.0f, 0.55f, 0.2f, 0.9f};

engine::MeshPtr Slab(Vec3 size, float bevel = 0.01f) {
    return gen::BevelledBox(size, bevel, 2);
}

// Adds the structure component, fills in what the four kinds share and returns it, so the builder
// can set the bullet, the thumbnail and anything of its own. S needs the fields named here. The
// achievement number also picks the level-up speech, so it must match the builder's index into
// kKindNames.
template <typename S>
S& Configure(engine::GameObject& root, const char* name, const char* desc, float reloadTime,
             float payoutTime, int achievement) {
    root.name = name;
    auto& s = root.AddComponent<S>();
    s.structureName = name;
    s.structureDesc = desc;
    s.reloadTime = reloadTime;
    s.payoutTime = payoutTime;
    s.levelUpAchis = {achievement};
    // A kind's achievement is numbered as the kind.
    GiveLevelUpSpeech(s, achievement);
    return s;
}

// The column a raised turret stands on. It is authored at the foot of the structure; the
// kind's Init leaves it on the base plate when the turret above it is raised and turns.
void Mount(engine::GameObject& root, const char* meshName, float height) {
    // Cylinders are centred on their position, so for a height of 0.15 the post runs from 0.04 to
    // 0.19. Its foot sinks 0.01 into the disc below, whose top is at 0.05. The collar then sits at
    // 0.17 and the dark strip spans 0.055 to 0.16.
    gun_models::ArmourPart(
        root, "Mount", meshName,
        {Place(gen::Cylinder(0.085f, 0.04f, 18), Vec3{0.0f, 0.03f, 0.0f}, Vec3{0.0f}, Vec3{1.0f},
               kGunmetal),
         Place(gen::Cylinder(0.05f, height, 16), Vec3{0.0f, height * 0.5f + 0.04f, 0.0f}),
         Place(gen::Torus(0.06f, 0.014f, 18, 8), Vec3{0.0f, height + 0.02f, 0.0f}, Vec3{0.0f},
               Vec3{1.0f}, kTrim),
         Place(Slab(Vec3{0.03f, height * 0.7f, 0.02f}, 0.006f),
               Vec3{0.0f, height * 0.45f + 0.04f, -0.055f}, Vec3{0.0f}, Vec3{1.0f}, kDark)});
}

// --- Machine gun ------------------------------------------------------------------------

std::vector<gen::MeshPart> MachineGunHead() {
    // Modelled around its own origin with the guns along +Z, so the head turns about the middle of
    // its body. The neck's top, at -0.055, reaches 0.01 into the body, which hides the join.
    std::vector<gen::MeshPart> p{
        Place(Slab(Vec3{0.2f, 0.13f, 0.22f}, 0.03f), Vec3{0.0f}),
        Place(gen::Sphere(0.09f, 20, 10), Vec3{0.0f, 0.045f, -0.03f}, Vec3{0.0f},
              Vec3{1.0f, 0.7f, 1.1f}),
        Place(Slab(Vec3{0.11f, 0.028f, 0.02f}, 0.008f), Vec3{0.0f, 0.03f, 0.11f}, Vec3{0.0f},
              Vec3{1.0f}, kDark),
        Place(gen::Cylinder(0.055f, 0.09f, 16), Vec3{0.0f, -0.1f, 0.0f}, Vec3{0.0f}, Vec3{1.0f},
              kGunmetal),
        Rod(0.024f, Vec3{-0.16f, 0.0f, 0.0f}, Vec3{0.16f, 0.0f, 0.0f}, kGunmetal),
    };
    // Sharing the class's offset keeps pods, barrels and the level 20 armour in line. The cross
    // rod's ends at 0.16 and the dark boxes at 0.12 are fixed numbers and do not follow a change
    // of offset.
    const float x = Str_MachineGun::kBarrelOffset;
    Pair(p, Slab(Vec3{0.065f, 0.075f, 0.17f}, 0.015f), Vec3{x, 0.0f, 0.01f}, Vec3{0.0f}, Vec3{1.0f},
         kArmour);
    Pair(p, Slab(Vec3{0.067f, 0.014f, 0.1f}, 0.004f), Vec3{x, 0.037f, 0.0f}, Vec3{0.0f}, Vec3{1.0f},
         kTrim);
    Pair(p, Slab(Vec3{0.05f, 0.03f, 0.05f}, 0.006f), Vec3{0.12f, -0.03f, -0.03f}, Vec3{0.0f},
         Vec3{1.0f}, kDark);
    for (float side : {-1.0f, 1.0f}) {
        p.push_back(
            Rod(0.016f, Vec3{side * x, 0.0f, 0.08f}, Vec3{side * x, 0.0f, 0.24f}, kGunmetal));
        // The sleeve runs 0.005 past the barrel's end at 0.24, so the muzzle shows a dark face.
        p.push_back(Rod(0.022f, Vec3{side * x, 0.0f, 0.215f}, Vec3{side * x, 0.0f, 0.245f}, kDark));
    }
    return p;
}

// Level 20: shields on the gun pods, a second barrel under each and a cowl over the top.
std::vector<gen::MeshPart> MachineGunArmour() {
    const float x = Str_MachineGun::kBarrelOffset;
    std::vector<gen::MeshPart> p{
        Place(Slab(Vec3{0.22f, 0.024f, 0.17f}, 0.008f), Vec3{0.0f, 0.078f, -0.005f},
              Vec3{-4.0f, 0.0f, 0.0f}),
        Place(Slab(Vec3{0.16f, 0.012f, 0.05f}, 0.004f), Vec3{0.0f, 0.093f, 0.02f},
              Vec3{-4.0f, 0.0f, 0.0f}, Vec3{1.0f}, kTrim),
    };
    // A pod with its trim reaches 0.0335 to either side; the shield's inner face, before the lean,
    // is at 0.042 - 0.008 = 0.034, just clear of it.
    Pair(p, Slab(Vec3{0.016f, 0.1f, 0.19f}, 0.005f), Vec3{x + 0.042f, 0.0f, 0.0f},
         Vec3{0.0f, 0.0f, -6.0f}, Vec3{1.0f}, kArmour);
    Pair(p, Slab(Vec3{0.03f, 0.03f, 0.08f}, 0.006f), Vec3{x, -0.05f, 0.02f}, Vec3{0.0f}, Vec3{1.0f},
         kGunmetal);
    for (float side : {-1.0f, 1.0f}) {
        p.push_back(
            Rod(0.012f, Vec3{side * x, -0.05f, 0.06f}, Vec3{side * x, -0.05f, 0.21f}, kGunmetal));
        p.push_back(
            Rod(0.016f, Vec3{side * x, -0.05f, 0.195f}, Vec3{side * x, -0.05f, 0.215f}, kDark));
    }
    return p;
}

// The crown: a tracking radar on a mast behind the cowl.
std::vector<gen::MeshPart> MachineGunCrown() {
    // The cone is tipped back so that its base faces forward as a dish. MachineGun puts the Beacon
    // glow at the trim ball's position, 0.19 up and at z -0.05, so the two have to move together.
    return {
        Rod(0.01f, Vec3{0.0f, 0.06f, -0.08f}, Vec3{0.0f, 0.17f, -0.08f}, kGunmetal),
        Place(gen::Cone(0.05f, 0.025f, 16), Vec3{0.0f, 0.18f, -0.075f}, Vec3{-70.0f, 0.0f, 0.0f}),
        Place(gen::Sphere(0.012f, 10, 6), Vec3{0.0f, 0.19f, -0.05f}, Vec3{0.0f}, Vec3{1.0f},
              kTrim)};
}

// --- Photon blaster ---------------------------------------------------------------------

std::vector<gen::MeshPart> PhotonHousing() {
    // Rings and cylinders are generated with their axis upright; the 90 degree turn about X points
    // it along the line of fire. The barrel starts at 0.06, inside the shell, whose front is at
    // about 0.113.
    std::vector<gen::MeshPart> p{
        Place(gen::Sphere(0.11f, 24, 12), Vec3{0.0f, 0.0f, -0.01f}, Vec3{0.0f},
              Vec3{1.0f, 0.88f, 1.12f}),
        Place(gen::Cylinder(0.05f, 0.1f, 16), Vec3{0.0f, -0.1f, 0.0f}, Vec3{0.0f}, Vec3{1.0f},
              kGunmetal),
        Rod(0.04f, Vec3{0.0f, 0.0f, 0.06f}, Vec3{0.0f, 0.0f, 0.17f}, kGunmetal, 18),
        Place(gen::Torus(0.052f, 0.015f, 24, 8), Vec3{0.0f, 0.0f, 0.17f}, Vec3{90.0f, 0.0f, 0.0f},
              Vec3{1.0f}, kTrim),
        Place(gen::Cylinder(0.05f, 0.06f, 16), Vec3{0.0f, 0.0f, -0.12f}, Vec3{90.0f, 0.0f, 0.0f},
              Vec3{1.0f}, kDark),
    };
    Pair(p, Slab(Vec3{0.03f, 0.11f, 0.15f}, 0.012f), Vec3{0.1f, 0.0f, -0.01f}, Vec3{0.0f},
         Vec3{1.0f}, kArmour);
    return p;
}

// Level 20: three prongs that carry a second focusing ring ahead of the muzzle, and
// cooling fins on the back.
std::vector<gen::MeshPart> PhotonFocus() {
    std::vector<gen::MeshPart> p{
        Place(gen::Torus(0.06f, 0.011f, 24, 8), Vec3{0.0f, 0.0f, 0.235f}, Vec3{90.0f, 0.0f, 0.0f},
              Vec3{1.0f}, kArmour),
    };
    // Prongs at 90, 210 and 330 degrees: the first straight up at (0, 0.06), the others low at
    // about (-0.052, -0.03) and (0.052, -0.03). Their 0.06 radius is the ring's own, so each runs
    // into the ring, and they end at 0.24, just past its centre at 0.235.
    for (int i = 0; i < 3; ++i) {
        const float a = engine::kDeg2Rad * (90.0f + 120.0f * static_cast<float>(i));
        const Vec3 off{std::cos(a) * 0.06f, std::sin(a) * 0.06f, 0.0f};
        p.push_back(
            Rod(0.008f, off + Vec3{0.0f, 0.0f, 0.1f}, off + Vec3{0.0f, 0.0f, 0.24f}, kGunmetal, 8));
    }
    for (int i = 0; i < 3; ++i)
        Pair(p, Slab(Vec3{0.06f, 0.01f, 0.05f}, 0.003f),
             Vec3{0.075f, 0.04f - 0.04f * static_cast<float>(i), -0.13f}, Vec3{0.0f, 0.0f, 0.0f},
             Vec3{1.0f}, kGunmetal);
    return p;
}

// The crown: a halo of armour around the housing.
std::vector<gen::MeshPart> PhotonCrown() {
    // The first ring lies flat and the second, rolled 90 degrees, stands on edge, so they cross in
    // front of and behind the shell. Both use the shell's centre at z -0.01 and have to move with
    // it.
    return {
        Place(gen::Torus(0.13f, 0.012f, 32, 8), Vec3{0.0f, 0.0f, -0.01f}, Vec3{0.0f}, Vec3{1.0f},
              kTrim),
        Place(gen::Torus(0.13f, 0.008f, 32, 6), Vec3{0.0f, 0.0f, -0.01f}, Vec3{0.0f, 0.0f, 90.0f})};
}

// --- Flak cannon ------------------------------------------------------------------------

constexpr float kFlakPivot = 0.21f;

// The parts are stacked by height: the base ends at 0.055, the drum runs from there to 0.125 and
// the dark disc from there to 0.155. A change to one height means moving whatever stands on it.
// The base has eight sides, and 22.5 degrees turns it by half of one.
std::vector<gen::MeshPart> FlakMount() {
    std::vector<gen::MeshPart> p{
        Place(gen::Cylinder(0.16f, 0.05f, 8), Vec3{0.0f, 0.03f, 0.0f}, Vec3{0.0f, 22.5f, 0.0f},
              Vec3{1.0f}, kGunmetal),
        Place(gen::Cylinder(0.12f, 0.07f, 20), Vec3{0.0f, 0.09f, 0.0f}),
        Place(gen::Torus(0.122f, 0.011f, 24, 6), Vec3{0.0f, 0.125f, 0.0f}, Vec3{0.0f}, Vec3{1.0f},
              kTrim),
        Place(gen::Cylinder(0.09f, 0.03f, 20), Vec3{0.0f, 0.14f, 0.0f}, Vec3{0.0f}, Vec3{1.0f},
              kDark),
    };
    // The cheek plates reach from 0.13 to 0.25 and so enclose the pivot at 0.21. Their inner faces
    // at x 0.1 take the ends of the gun's cross rod, which reaches 0.105, and leave 0.015 free
    // beside the gun's body.
    Pair(p, Slab(Vec3{0.03f, 0.12f, 0.1f}, 0.01f), Vec3{0.115f, kFlakPivot - 0.02f, 0.0f},
         Vec3{0.0f}, Vec3{1.0f}, kArmour);
    return p;
}

// Modelled around the cross rod at its origin, which FlakCannon lifts to kFlakPivot, so a tilt of
// the gun turns it about that rod.
std::vector<gen::MeshPart> FlakGun() {
    std::vector<gen::MeshPart> p{
        Place(Slab(Vec3{0.17f, 0.12f, 0.2f}, 0.025f), Vec3{0.0f, 0.0f, -0.02f}),
        Place(Slab(Vec3{0.12f, 0.03f, 0.12f}, 0.01f), Vec3{0.0f, 0.07f, -0.04f}, Vec3{0.0f},
              Vec3{1.0f}, kGunmetal),
        Rod(0.03f, Vec3{-0.105f, 0.0f, 0.0f}, Vec3{0.105f, 0.0f, 0.0f}, kGunmetal),
        Place(Slab(Vec3{0.13f, 0.1f, 0.03f}, 0.008f), Vec3{0.0f, 0.0f, 0.24f}, Vec3{0.0f},
              Vec3{1.0f}, kTrim),
        Place(Slab(Vec3{0.15f, 0.13f, 0.05f}, 0.012f), Vec3{0.0f, 0.0f, 0.41f}, Vec3{0.0f},
              Vec3{1.0f}, kDark),
    };
    // Three short, wide bores in a triangle.
    const Vec3 bores[] = {{-0.036f, -0.018f, 0.0f}, {0.036f, -0.018f, 0.0f}, {0.0f, 0.03f, 0.0f}};
    for (const Vec3& b : bores) {
        p.push_back(
            Rod(0.027f, b + Vec3{0.0f, 0.0f, 0.07f}, b + Vec3{0.0f, 0.0f, 0.43f}, kGunmetal, 14));
        // The barrel stops inside the muzzle block, whose face is at 0.435. The near-black plug
        // goes on to 0.44, so only it shows, and it reads as an open bore.
        p.push_back(Rod(0.017f, b + Vec3{0.0f, 0.0f, 0.43f}, b + Vec3{0.0f, 0.0f, 0.44f},
                        Color{0.05f, 0.05f, 0.06f, 1.0f}, 12));
    }
    return p;
}

// Level 20: an armoured skirt of six plates round the mount and an ammunition crate.
std::vector<gen::MeshPart> FlakSkirt() {
    std::vector<gen::MeshPart> p;
    // Plates stand at 30, 90, 150, 210, 270 and 330 degrees, so a gap faces straight ahead. The
    // turn takes degrees, sin and cos take radians. Using sin for x and cos for z matches a turn
    // about Y: at 90 degrees the plate stands at x 0.17 and faces outwards along X.
    for (int i = 0; i < 6; ++i) {
        const float a = 60.0f * static_cast<float>(i) + 30.0f;
        const float r = engine::kDeg2Rad * a;
        p.push_back(Place(Slab(Vec3{0.13f, 0.09f, 0.018f}, 0.005f),
                          Vec3{std::sin(r) * 0.17f, 0.06f, std::cos(r) * 0.17f},
                          Vec3{-14.0f, a, 0.0f}));
        p.push_back(Place(Slab(Vec3{0.1f, 0.014f, 0.02f}, 0.004f),
                          Vec3{std::sin(r) * 0.175f, 0.085f, std::cos(r) * 0.175f},
                          Vec3{-14.0f, a, 0.0f}, Vec3{1.0f}, kTrim));
    }
    p.push_back(Place(Slab(Vec3{0.12f, 0.06f, 0.07f}, 0.008f), Vec3{0.0f, 0.19f, -0.13f},
                      Vec3{0.0f}, Vec3{1.0f}, kGunmetal));
    return p;
}

// The crown: a pair of rangefinder pods on the gun's flanks.
std::vector<gen::MeshPart> FlakRangefinders() {
    std::vector<gen::MeshPart> p;
    Pair(p, gen::Capsule(0.02f, 0.12f, 10, 4), Vec3{0.11f, 0.05f, 0.02f}, Vec3{90.0f, 0.0f, 0.0f},
         Vec3{1.0f}, kGunmetal);
    // The bracket fills x 0.085 to 0.105: from the flank of the gun's body into the pod, which
    // begins at 0.09.
    Pair(p, Slab(Vec3{0.02f, 0.02f, 0.04f}, 0.004f), Vec3{0.095f, 0.04f, 0.0f}, Vec3{0.0f},
         Vec3{1.0f}, kDark);
    return p;
}

// --- Missile silo -----------------------------------------------------------------------

constexpr float kTurntableHeight = 0.08f;
// Also the height of the axle in SiloTurntable, so the launcher is hung exactly on it. With the
// table at 0.08 the axle is 0.24 above the foot of the pad.
constexpr float kLauncherHeight = 0.16f;  // above the turntable

std::vector<gen::MeshPart> SiloPad() {
    std::vector<gen::MeshPart> p{
        Place(Slab(Vec3{0.32f, 0.05f, 0.32f}, 0.015f), Vec3{0.0f, 0.025f, 0.0f}, Vec3{0.0f},
              Vec3{1.0f}, kGunmetal),
        Place(gen::Cylinder(0.12f, 0.035f, 24), Vec3{0.0f, 0.065f, 0.0f}, Vec3{0.0f}, Vec3{1.0f},
              kDark),
    };
    // Hazard corners.
    for (float x : {-0.13f, 0.13f})
        for (float z : {-0.13f, 0.13f})
            p.push_back(Place(Slab(Vec3{0.05f, 0.012f, 0.05f}, 0.004f), Vec3{x, 0.054f, z},
                              Vec3{0.0f}, Vec3{1.0f}, kTrim));
    return p;
}

// Modelled from its underside up, as it is placed at kTurntableHeight. The yoke's cheeks stand
// between x 0.115 and 0.145, which leaves the launcher, 0.101 to each side with its trim, room to
// tilt.
std::vector<gen::MeshPart> SiloTurntable() {
    std::vector<gen::MeshPart> p{
        Place(gen::Cylinder(0.13f, 0.04f, 24), Vec3{0.0f, 0.02f, 0.0f}),
        Place(gen::Torus(0.13f, 0.01f, 24, 6), Vec3{0.0f, 0.04f, 0.0f}, Vec3{0.0f}, Vec3{1.0f},
              kTrim),
    };
    Pair(p, Slab(Vec3{0.03f, 0.16f, 0.09f}, 0.01f), Vec3{0.13f, 0.1f, 0.0f}, Vec3{0.0f}, Vec3{1.0f},
         kArmour);
    p.push_back(Rod(0.02f, Vec3{-0.15f, kLauncherHeight, 0.0f}, Vec3{0.15f, kLauncherHeight, 0.0f},
                    kGunmetal));
    return p;
}

// The launcher with four tubes, 2 × 2; a missile's red nose shows in each.
std::vector<gen::MeshPart> SiloLauncher(const std::vector<Vec3>& tubes) {
    std::vector<gen::MeshPart> p{
        Place(Slab(Vec3{0.2f, 0.15f, 0.26f}, 0.02f), Vec3{0.0f, 0.0f, 0.02f}),
        Place(Slab(Vec3{0.202f, 0.02f, 0.12f}, 0.004f), Vec3{0.0f, 0.0f, -0.04f}, Vec3{0.0f},
              Vec3{1.0f}, kTrim),
    };
    // Each tube stands out 0.015 from the front face at 0.15, and the nose, 0.021 in radius
    // against the tube's 0.032, leaves a dark rim round it. The depths are added here, so the list
    // keeps z at 0.
    for (const Vec3& t : tubes) {
        p.push_back(
            Rod(0.032f, t + Vec3{0.0f, 0.0f, 0.12f}, t + Vec3{0.0f, 0.0f, 0.165f}, kDark, 14));
        p.push_back(Place(gen::Cone(0.021f, 0.04f, 12), t + Vec3{0.0f, 0.0f, 0.15f},
                          Vec3{90.0f, 0.0f, 0.0f}, Vec3{1.0f}, Color{0.95f, 0.3f, 0.22f, 1.0f}));
    }
    return p;
}

// Level 20: armour on the yoke and a magazine behind the turntable.
std::vector<gen::MeshPart> SiloArmour() {
    std::vector<gen::MeshPart> p{
        Place(Slab(Vec3{0.17f, 0.05f, 0.06f}, 0.008f), Vec3{0.0f, 0.05f, -0.15f}, Vec3{0.0f},
              Vec3{1.0f}, kGunmetal),
        Place(Slab(Vec3{0.12f, 0.012f, 0.062f}, 0.003f), Vec3{0.0f, 0.076f, -0.15f}, Vec3{0.0f},
              Vec3{1.0f}, kTrim),
    };
    // The shield's inner face, before the lean, is at 0.146, just outside the cheek at 0.145, so
    // it covers the end of the axle at 0.15.
    Pair(p, Slab(Vec3{0.014f, 0.13f, 0.13f}, 0.005f), Vec3{0.153f, 0.09f, 0.0f},
         Vec3{0.0f, 0.0f, -5.0f}, Vec3{1.0f}, kArmour);
    return p;
}

// The crown: two more tubes on top of the launcher.
std::vector<gen::MeshPart> SiloCrown() {
    std::vector<gen::MeshPart> p{
        Place(Slab(Vec3{0.16f, 0.06f, 0.2f}, 0.015f), Vec3{0.0f, 0.1f, 0.0f})};
    for (float x : {-0.04f, 0.04f}) {
        p.push_back(Rod(0.026f, Vec3{x, 0.1f, 0.09f}, Vec3{x, 0.1f, 0.125f}, kDark, 12));
        p.push_back(Place(gen::Cone(0.017f, 0.035f, 10), Vec3{x, 0.1f, 0.115f},
                          Vec3{90.0f, 0.0f, 0.0f}, Vec3{1.0f}, Color{0.95f, 0.3f, 0.22f, 1.0f}));
    }
    return p;
}

}  // namespace

// The sight and both later stages hang from the head and move with it, while the mount is a child
// of the root and can be held upright on its own. The index into kKindNames and the last number
// given to Configure name the same kind and have to agree.
engine::Prefab MachineGun() {
    return {
        "MachineGun", [](engine::GameObject& root) {
            auto& s = Configure<Str_MachineGun>(
                root, kKindNames[0],
                "Two barrels and one habit: it never stops firing. Cheap, loud and always awake.",
                1.0f, 10.0f, 0);
            s.bulletType = gun_projectiles::MachineGunBullet();
            s.thumbnail = gun_icons::MachineGun();
            Mount(root, "MachineGunMount", 0.15f);
            engine::GameObject& head =
                gun_models::ArmourPart(root, "0A", "MachineGunHead", MachineGunHead());
            gun_models::AddGlow(head, "Sight", Vec3{0.0f, 0.03f, 0.122f}, kLampGlow, 0.05f);
            gun_models::Stage(head, "1A", "MachineGunArmour", MachineGunArmour());
            engine::GameObject& crown =
                gun_models::Stage(head, "2A", "MachineGunCrown", MachineGunCrown());
            // A child of the crown and not of the head, so it shares the crown's stage.
            gun_models::AddGlow(crown, "Beacon", Vec3{0.0f, 0.19f, -0.05f}, kLampGlow, 0.05f);
        }};
}

engine::Prefab PhotonBlaster() {
    return {
        "PhotonBlaster", [](engine::GameObject& root) {
            auto& s = Configure<Str_PhotonBlaster>(root, kKindNames[1],
                                                   "Wraps a charge of light in a humming shell and "
                                                   "lobs it at anything that comes too close.",
                                                   6.0f, 14.0f, 1);
            s.bulletType = gun_projectiles::Photon();
            s.thumbnail = gun_icons::PhotonBlaster();
            Mount(root, "PhotonBlasterMount", 0.15f);
            engine::GameObject& head =
                gun_models::ArmourPart(root, "0A", "PhotonHousing", PhotonHousing());
            gun_models::GlowPart(head, "Emitter", "PhotonEmitter",
                                 {Place(gen::Sphere(0.03f, 14, 8), Vec3{0.0f, 0.0f, 0.17f})},
                                 kEnergyGlow);
            gun_models::GlowPart(
                head, "Lines", "PhotonLines",
                {Place(gen::Box(Vec3{0.004f, 0.07f, 0.1f}), Vec3{0.117f, 0.0f, -0.01f}),
                 Place(gen::Box(Vec3{0.004f, 0.07f, 0.1f}), Vec3{-0.117f, 0.0f, -0.01f})},
                Color{0.3f, 1.1f, 1.6f, 1.0f});
            gun_models::AddGlow(head, "EmitterGlow", Vec3{0.0f, 0.0f, 0.18f},
                                Color{0.4f, 0.85f, 1.0f, 0.8f}, 0.16f);
            engine::GameObject& focus = gun_models::Stage(head, "1A", "PhotonFocus", PhotonFocus());
            gun_models::AddGlow(focus, "FocusGlow", Vec3{0.0f, 0.0f, 0.235f},
                                Color{0.4f, 0.85f, 1.0f, 0.6f}, 0.12f);
            gun_models::Stage(head, "2A", "PhotonCrown", PhotonCrown());
        }};
}

// There is no call to Mount here: FlakMount is the foot of the model and the gun is its child, so
// the gun turns with the mount and can tilt by itself.
engine::Prefab FlakCannon() {
    return {"FlakCannon", [](engine::GameObject& root) {
                auto& s = Configure<Str_FlakCannon>(root, kKindNames[2],
                                                    "Twenty-five pellets in every shot. They hit "
                                                    "whatever is in the way, and keep on going.",
                                                    12.0f, 20.0f, 2);
                s.bulletType = gun_projectiles::FlakPellet();
                s.thumbnail = gun_icons::FlakCannon();
                s.fireSound = SoundRef("flak_shot");
                // The root owns the audio source; the structure is only given its address, so the
                // component has to stay on the root.
                s.FireSource = &root.AddComponent<engine::AudioSource>();
                engine::GameObject& mount =
                    gun_models::ArmourPart(root, "0A", "FlakMount", FlakMount());
                engine::GameObject& gun = gun_models::ArmourPart(mount, "0B", "FlakGun", FlakGun());
                gun.transform().SetLocalPosition(Vec3{0.0f, kFlakPivot, 0.0f});
                gun_models::AddGlow(gun, "Sight", Vec3{0.0f, 0.088f, -0.04f}, kLampGlow, 0.04f);
                // The skirt goes on the mount and the rangefinders on the gun, so the plates stay
                // level when the gun tilts and the pods follow it.
                gun_models::Stage(mount, "1A", "FlakSkirt", FlakSkirt());
                gun_models::Stage(gun, "2A", "FlakRangefinders", FlakRangefinders());
            }};
}

// Pad, turntable and launcher form a chain of parent and child, so the table can turn without the
// pad and the launcher can tilt without the table. Positions are local to the parent, so the
// heights add up: 0.08 + 0.16 = 0.24.
engine::Prefab MissileSilo() {
    return {
        "MissileSilo", [](engine::GameObject& root) {
            auto& s = Configure<Str_MissileSilo>(root, kKindNames[3],
                                                 "Four missiles a salvo. They tumble out, light "
                                                 "up, find their mark and will not let it go.",
                                                 25.0f, 30.0f, 3);
            s.bulletType = gun_projectiles::Missile();
            s.thumbnail = gun_icons::MissileSilo();
            engine::GameObject& pad = gun_models::ArmourPart(root, "0A", "SiloPad", SiloPad());
            engine::GameObject& table =
                gun_models::ArmourPart(pad, "0B", "SiloTurntable", SiloTurntable());
            table.transform().SetLocalPosition(Vec3{0.0f, kTurntableHeight, 0.0f});
            const std::vector<Vec3> tubes{{-0.05f, -0.038f, 0.0f},
                                          {0.05f, -0.038f, 0.0f},
                                          {-0.05f, 0.038f, 0.0f},
                                          {0.05f, 0.038f, 0.0f}};
            engine::GameObject& launcher =
                gun_models::ArmourPart(table, "0C", "SiloLauncher", SiloLauncher(tubes));
            launcher.transform().SetLocalPosition(Vec3{0.0f, kLauncherHeight, 0.0f});
            launcher.transform().SetLocalEulerAngles(Vec3{Str_MissileSilo::kPitchLow, 0.0f, 0.0f});
            gun_models::AddGlow(launcher, "Lamp", Vec3{0.0f, 0.08f, -0.08f}, kLampGlow, 0.04f);
            // The yoke's shields must turn with the table but not tilt, so they go on the table;
            // the crown's tubes do tilt and go on the launcher.
            gun_models::Stage(table, "1A", "SiloArmour", SiloArmour());
            gun_models::Stage(launcher, "2A", "SiloCrown", SiloCrown());
        }};
}

}  // namespace game::structure_templates
