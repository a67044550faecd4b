// The cockpits of ordinary ships, weakest first. Each is an Enemy whose own object carries
// the hull, with its attachment points: "WingPort"s on the centre line (the wing set puts
// a wing and its mirror image on each), a "TailPort" at the stern and, on the heavier
// hulls, "GunPort"s of their own.
#include <string>
#include <vector>

#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/enemies/enemy_look.hpp"
#include "game/enemies/enemy_templates.hpp"

namespace game {

namespace {

using engine::Color;
using engine::Vec3;
using enemy_look::Place;
namespace gen = engine::gen;

// Shared tints for the fittings. In each recipe the first hull part names no colour and takes
// Place's default, while the parts after it use one of these three.
const Color kSteel{0.42f, 0.44f, 0.5f, 1.0f};
const Color kCanopy{0.55f, 0.85f, 1.0f, 1.0f};
const Color kDark{0.22f, 0.22f, 0.26f, 1.0f};

// All that sets one cockpit apart from another; MakeCockpit does the rest. The recipes below fill
// it by position, so the order of the fields is binding: wingPorts and gunPorts have the same
// type, as have tailPort and eye, and swapping either pair would still compile and quietly move
// the ports.
struct CockpitRecipe {
    std::string name;
    // Becomes the enemy's possibleNames.
    std::vector<std::string> names;
    std::vector<gen::MeshPart> hull;
    std::vector<Vec3> wingPorts;
    Vec3 tailPort;
    // May be empty; the ship then gets no gun port and no beam of its own.
    std::vector<Vec3> gunPorts;
    Vec3 eye;
    Color eyeColor;
};

// The recipe's point passes through enemy_look::At before it becomes a local position, so a port
// placed without it could end up off the hull. Ports of one kind share one name, which means that
// a search has to go by name and gather them all.
void AddPort(engine::GameObject& parent, const char* name, Vec3 at) {
    parent.CreateChild(name).transform().SetLocalPosition(enemy_look::At(at));
}

engine::Prefab MakeCockpit(CockpitRecipe recipe) {
    // The recipe is captured by value, as the parameter is gone once MakeCockpit returns. Each
    // ship built from the prefab reads the same copy and leaves it unchanged.
    return engine::Prefab{recipe.name, [recipe](engine::GameObject& root) {
                              root.name = recipe.name;
                              auto& enemy = root.AddComponent<Enemy>();
                              enemy.possibleNames = recipe.names;
                              enemy_look::AddHullMesh(root, recipe.hull, recipe.name);
                              for (Vec3 p : recipe.wingPorts) AddPort(root, "WingPort", p);
                              AddPort(root, "TailPort", recipe.tailPort);
                              for (Vec3 p : recipe.gunPorts) {
                                  // A gun port carries its own LineRenderer, so it is made with
                                  // EffectChild and not with AddPort.
                                  engine::GameObject& port = enemy_look::EffectChild(root, "GunPort", p);
                                  auto& beam = port.AddComponent<engine::LineRenderer>();
                                  // Points in the port's own space, so the beam turns and travels
                                  // with the ship.
                                  beam.useWorldSpace = false;
                                  // Zero width and two points at the origin keep the beam
                                  // invisible until something gives it a length and a width. Both
                                  // points exist from the start, so the line already has its two
                                  // ends.
                                  beam.startWidth = beam.endWidth = 0.0f;
                                  beam.SetPositions({Vec3{0.0f}, Vec3{0.0f}});
                                  beam.SetColors(Color{1.0f, 0.55f, 0.9f, 1.0f}, Color{1.0f, 0.2f, 0.45f, 0.9f});
                                  beam.SetSharedMaterial(enemy_look::GlowMaterial("EnemyBeam", Color{2.0f, 2.0f, 2.0f, 1.0f}));
                              }
                              enemy_look::AddGlowDot(root, recipe.eye, recipe.eyeColor, 0.22f);
                          }};
}

// The lightest hull: a slim capsule along z with the nose cone centred on its front end at 0.45.
// It has one wing port just behind the middle and no gun port.
CockpitRecipe Dart() {
    return {"Cockpit Dart",
            {"Swift", "Lean", "Nimble", "Brisk", "Darting", "Slight", "Flighty", "Wiry"},
            {Place(gen::Capsule(0.16f, 0.9f, 16, 6), Vec3{0.0f}, Vec3{90, 0, 0}, Vec3{1.0f, 0.7f, 1.0f}),
             Place(gen::Cone(0.1f, 0.32f, 16), Vec3{0, 0, 0.45f}, Vec3{90, 0, 0}, Vec3{1.0f, 0.7f, 1.0f}, kSteel),
             Place(gen::Sphere(0.1f, 16, 8), Vec3{0, 0.07f, 0.1f}, Vec3{0.0f}, Vec3{0.8f, 0.6f, 1.5f}, kCanopy),
             Place(gen::BevelledBox(Vec3{0.46f, 0.04f, 0.1f}, 0.02f), Vec3{0, 0, -0.3f}, Vec3{0.0f}, Vec3{1.0f}, kDark)},
            {Vec3{0, 0, -0.02f}},
            Vec3{0, 0, -0.42f},
            {},
            Vec3{0, 0.12f, 0.14f},
            Color{0.4f, 0.9f, 1.0f, 0.9f}};
}

// The cone has only three sides, which makes the hull a pyramid with sharp edges in place of a
// round nose. The steel block and the canopy lie on top of it, at a y of 0.06 and 0.12.
CockpitRecipe Wedge() {
    return {"Cockpit Wedge",
            {"Jagged", "Barbed", "Honed", "Keen", "Serrated", "Angular", "Flinty", "Whetted"},
            {Place(gen::Cone(0.42f, 1.05f, 3), Vec3{0, 0, 0.05f}, Vec3{90, 0, 180}, Vec3{1.0f, 0.32f, 1.0f}),
             Place(gen::BevelledBox(Vec3{0.14f, 0.14f, 0.72f}, 0.04f), Vec3{0, 0.06f, -0.08f}, Vec3{0.0f}, Vec3{1.0f}, kSteel),
             Place(gen::Sphere(0.09f, 16, 8), Vec3{0, 0.12f, 0.12f}, Vec3{0.0f}, Vec3{0.9f, 0.6f, 1.6f}, kCanopy),
             Place(gen::Cylinder(0.09f, 0.16f, 12), Vec3{0, 0, -0.42f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark)},
            {Vec3{0, 0, -0.12f}},
            Vec3{0, 0, -0.5f},
            {},
            Vec3{0, 0.16f, 0.16f},
            Color{1.0f, 0.75f, 0.3f, 0.9f}};
}

// A ball with a ring about it and one barrel. The barrel is 0.36 long and centred at z 0.42, so it
// ends at 0.60; the gun port at 0.62 lies just past the muzzle, and the beam starts clear of the
// hull. Move the barrel and the port together.
CockpitRecipe Orb() {
    return {"Cockpit Orb",
            {"Hollow", "Humming", "Pallid", "Glassy", "Lunar", "Staring", "Silent", "Watchful"},
            {Place(gen::Sphere(0.3f, 24, 12), Vec3{0.0f}, Vec3{0.0f}, Vec3{1.0f, 0.75f, 1.0f}),
             Place(gen::Torus(0.36f, 0.045f, 32, 8), Vec3{0.0f}, Vec3{0.0f}, Vec3{1.0f}, kSteel),
             Place(gen::Cylinder(0.045f, 0.36f, 10), Vec3{0, 0, 0.42f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
             Place(gen::Cylinder(0.07f, 0.06f, 12), Vec3{0, 0, 0.28f}, Vec3{90, 0, 0}, Vec3{1.0f}, kSteel),
             Place(gen::Sphere(0.1f, 16, 8), Vec3{0, 0.18f, 0.08f}, Vec3{0.0f}, Vec3{1.0f, 0.5f, 1.0f}, kCanopy)},
            {Vec3{0, 0, -0.02f}},
            Vec3{0, 0, -0.3f},
            {Vec3{0, 0, 0.62f}},
            Vec3{0, 0.24f, 0.1f},
            Color{1.0f, 0.25f, 0.2f, 1.0f}};
}

// The crosswise head is 0.28 deep about z 0.3, so its front is at 0.44. The two horns, 0.26 long
// about 0.55, begin at 0.42 and thus sink 0.02 into the head, which leaves no gap. The tail port
// at -0.56 is just behind the dark block, whose back is at -0.55.
CockpitRecipe Hammer() {
    return {"Cockpit Hammer",
            {"Brute", "Iron", "Stout", "Blunt", "Gruff", "Squat", "Hulking", "Leaden"},
            {Place(gen::BevelledBox(Vec3{0.82f, 0.22f, 0.28f}, 0.07f), Vec3{0, 0, 0.3f}),
             Place(gen::Cylinder(0.16f, 0.82f, 16), Vec3{0, 0, -0.1f}, Vec3{90, 0, 0}, Vec3{1.0f, 0.8f, 1.0f}, kSteel),
             Place(gen::Cone(0.08f, 0.26f, 12), Vec3{0.33f, 0, 0.55f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
             Place(gen::Cone(0.08f, 0.26f, 12), Vec3{-0.33f, 0, 0.55f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
             Place(gen::Sphere(0.1f, 16, 8), Vec3{0, 0.13f, 0.2f}, Vec3{0.0f}, Vec3{1.6f, 0.6f, 0.9f}, kCanopy),
             Place(gen::BevelledBox(Vec3{0.3f, 0.1f, 0.2f}, 0.03f), Vec3{0, 0.02f, -0.45f}, Vec3{0.0f}, Vec3{1.0f}, kDark)},
            {Vec3{0, 0, -0.08f}},
            Vec3{0, 0, -0.56f},
            {},
            Vec3{0, 0.2f, 0.24f},
            Color{1.0f, 0.55f, 0.15f, 0.9f}};
}

// A sphere of radius 0.5 scaled to a flat disc: half-width 0.7, half-height 0.13 and half-length
// 0.475. Two wing ports, one ahead of the middle and one behind, give it two sets of wings. They
// sit at y 0.09, within the disc's half-height, so the wing roots start inside the hull.
CockpitRecipe Manta() {
    return {"Cockpit Manta",
            {"Gliding", "Sable", "Drifting", "Dusky", "Hushed", "Velvet", "Tidal", "Shadowed"},
            {Place(gen::Sphere(0.5f, 32, 12), Vec3{0, 0, 0.02f}, Vec3{0.0f}, Vec3{1.4f, 0.26f, 0.95f}),
             Place(gen::Cone(0.09f, 0.36f, 12), Vec3{0.34f, 0, 0.46f}, Vec3{90, 0, 0}, Vec3{1.0f, 0.6f, 1.0f}, kSteel),
             Place(gen::Cone(0.09f, 0.36f, 12), Vec3{-0.34f, 0, 0.46f}, Vec3{90, 0, 0}, Vec3{1.0f, 0.6f, 1.0f}, kSteel),
             Place(gen::Sphere(0.12f, 16, 8), Vec3{0, 0.1f, 0.2f}, Vec3{0.0f}, Vec3{1.0f, 0.6f, 1.5f}, kCanopy),
             Place(gen::Capsule(0.07f, 0.5f, 12, 4), Vec3{0, 0.06f, -0.28f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark)},
            {Vec3{0, 0.09f, 0.12f}, Vec3{0, 0.09f, -0.22f}},
            Vec3{0, 0, -0.5f},
            {},
            Vec3{0, 0.16f, 0.24f},
            Color{0.7f, 0.4f, 1.0f, 0.95f}};
}

// The heaviest hull, with two wing ports and two guns. Each barrel is 0.5 long about z 0.55 and
// ends at 0.80, and its gun port stands at 0.82 with the same x of 0.13 to either side. A change
// to one barrel needs the same change to its port and to the mirrored pair.
CockpitRecipe Dread() {
    return {"Cockpit Dread",
            {"Grim", "Dire", "Baleful", "Wrathful", "Ashen", "Ruinous", "Sepulchral", "Vengeful"},
            {Place(gen::Capsule(0.2f, 1.34f, 20, 6), Vec3{0.0f}, Vec3{90, 0, 0}, Vec3{1.0f, 0.6f, 1.0f}),
             Place(gen::BevelledBox(Vec3{0.58f, 0.12f, 0.5f}, 0.05f), Vec3{0, 0.04f, -0.12f}, Vec3{0.0f}, Vec3{1.0f}, kSteel),
             Place(gen::BevelledBox(Vec3{0.05f, 0.22f, 0.62f}, 0.02f), Vec3{0, 0.14f, -0.22f}, Vec3{0.0f}, Vec3{1.0f}, kDark),
             Place(gen::Cylinder(0.035f, 0.5f, 10), Vec3{0.13f, 0, 0.55f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
             Place(gen::Cylinder(0.035f, 0.5f, 10), Vec3{-0.13f, 0, 0.55f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
             Place(gen::Sphere(0.09f, 16, 8), Vec3{0, 0.1f, 0.3f}, Vec3{0.0f}, Vec3{0.9f, 0.55f, 1.7f}, kCanopy)},
            {Vec3{0, 0, 0.12f}, Vec3{0, 0, -0.3f}},
            Vec3{0, 0, -0.66f},
            {Vec3{0.13f, 0, 0.82f}, Vec3{-0.13f, 0, 0.82f}},
            Vec3{0, 0.15f, 0.34f},
            Color{1.0f, 0.15f, 0.15f, 1.0f}};
}

}  // namespace

// New hulls belong at their place by strength, since the list runs from the weakest to the
// strongest.
std::vector<engine::Prefab> CockpitTemplates() {
    return {MakeCockpit(Dart()), MakeCockpit(Wedge()), MakeCockpit(Orb()),
            MakeCockpit(Hammer()), MakeCockpit(Manta()), MakeCockpit(Dread())};
}

}  // namespace game
