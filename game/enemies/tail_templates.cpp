// The tails of ordinary ships, weakest first. Each flies the ship; its model hangs back
// from the cockpit's "TailPort" with the engine flames. The fifth, the phase tail, jumps
// about its ring with a charge-up glow, a flash on arrival and its own sound.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/enemy_look.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/enemies/tail_tele.hpp"

namespace game {

namespace {

using engine::Color;
using engine::Vec3;
using enemy_look::Place;
namespace gen = engine::gen;

// Tints for the plainer parts; a part placed without a colour takes the default of Place.
const Color kSteel{0.42f, 0.44f, 0.5f, 1.0f};
const Color kDark{0.2f, 0.2f, 0.24f, 1.0f};

// One flame outlet, in the model's own space. Its position is written by hand and not tied to the
// part it sits behind, so moving an engine means moving its nozzle as well.
struct Nozzle {
    Vec3 at;
    float size;
};

// A tail's looks as plain data, with one flame colour shared by its nozzles. The name is used
// three times: for the prefab, for the object made from it and for the hull mesh.
struct TailModel {
    std::string name;
    std::vector<gen::MeshPart> parts;
    std::vector<Nozzle> nozzles;
    Color flame;
};

// Turns the data into a prefab. The builder captures the model by value because it can run long
// after this call has returned and the parameter is gone.
engine::Prefab ModelPrefab(TailModel model) {
    return engine::Prefab{model.name, [model](engine::GameObject& root) {
                              root.name = model.name;
                              enemy_look::AddHullMesh(root, model.parts, model.name);
                              for (const Nozzle& n : model.nozzles) {
                                  enemy_look::AddFlame(root, n.at, model.flame, n.size);
                                  // The glow is wider than the flame it sits on: a nozzle of size
                                  // 0.1 gets a dot of 0.22.
                                  enemy_look::AddGlowDot(root, n.at, model.flame, n.size * 2.2f);
                              }
                          }};
}

// Builds two prefabs, one inside the other: the outer carries the flying component T, the inner is
// the visible model that CreateParts later copies onto the cockpit's ports. Callers must name T
// themselves, since it cannot be deduced from a lambda passed as a std::function.
template <typename T>
engine::Prefab Tail(std::string name, std::vector<std::string> names, float scaleFactor, TailModel model,
                    std::function<void(T&, engine::GameObject&)> configure) {
    // The model is moved away here, so nothing below may read it.
    engine::Prefab modelPrefab = ModelPrefab(std::move(model));
    // Capturing by copy keeps the names, the model prefab and the configure function alive with
    // the prefab; a reference would dangle once Tail returns.
    return engine::Prefab{name, [=](engine::GameObject& root) {
                              root.name = name;
                              auto& tail = root.AddComponent<T>();
                              tail.possibleNames = names;
                              tail.scaleFactor = scaleFactor;
                              tail.specificObject = modelPrefab;
                              // Runs last so that a template can override the values set above,
                              // and receives the root so that it can hang effects on it, as the
                              // phase tail does.
                              configure(tail, root);
                          }};
}

// For a tail that keeps the values declared in TailManager: 0.5 flits per second, a jitter of 1
// and a move speed of 4.
void Defaults(TailManager&, engine::GameObject&) {}

engine::Prefab Spark() {
    TailModel m{"Tail Spark",
                {Place(gen::Cone(0.1f, 0.24f, 14), Vec3{0, 0, -0.08f}, Vec3{-90, 0, 0}, Vec3{1.0f, 0.8f, 1.0f}, kSteel),
                 Place(gen::Cylinder(0.075f, 0.1f, 14), Vec3{0, 0, -0.2f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
                 Place(gen::BevelledBox(Vec3{0.3f, 0.03f, 0.08f}, 0.012f), Vec3{0, 0, -0.12f}, Vec3{0, 0, 0})},
                {{Vec3{0, 0, -0.26f}, 0.13f}},
                Color{1.0f, 0.55f, 0.2f, 1.0f}};
    // GetName picks from this list by a draw seeded with the level, so adding, removing or
    // reordering names can change what a ship of a given level is called.
    return Tail<TailManager>("Tail Spark",
                             {"Spark", "Flicker", "Ember", "Glint", "Cinder", "Flare", "Wisp", "Sputter"}, 0.9f, m,
                             Defaults);
}

engine::Prefab TwinSpur() {
    TailModel m{"Tail Spur",
                {Place(gen::Cylinder(0.06f, 0.26f, 12), Vec3{0.12f, 0, -0.12f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
                 Place(gen::Cylinder(0.06f, 0.26f, 12), Vec3{-0.12f, 0, -0.12f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
                 Place(gen::BevelledBox(Vec3{0.34f, 0.06f, 0.12f}, 0.02f), Vec3{0, 0, -0.04f}),
                 Place(gen::BevelledBox(Vec3{0.04f, 0.03f, 0.26f}, 0.01f), Vec3{0.24f, 0, -0.16f}, Vec3{0, -20, 0}, Vec3{1.0f}, kSteel),
                 Place(gen::BevelledBox(Vec3{0.04f, 0.03f, 0.26f}, 0.01f), Vec3{-0.24f, 0, -0.16f}, Vec3{0, 20, 0}, Vec3{1.0f}, kSteel)},
                {{Vec3{0.12f, 0, -0.27f}, 0.1f}, {Vec3{-0.12f, 0, -0.27f}, 0.1f}},
                Color{1.0f, 0.4f, 0.25f, 1.0f}};
    // Flits a little more often than the default: 1 / 0.6 scaled by 0.8 to 1.2 gives 1.3 to 2
    // seconds between them.
    return Tail<TailManager>("Tail Spur", {"Spur", "Fang", "Prong", "Tine", "Barb", "Quill", "Thorn", "Hook"}, 1.0f, m,
                             [](TailManager& t, engine::GameObject&) { t.flitFreq = 0.6f; });
}

engine::Prefab Fork() {
    TailModel m{"Tail Fork",
                {Place(gen::Capsule(0.055f, 0.46f, 12, 4), Vec3{0.2f, 0, -0.22f}, Vec3{90, 0, 0}, Vec3{1.0f}, kSteel),
                 Place(gen::Capsule(0.055f, 0.46f, 12, 4), Vec3{-0.2f, 0, -0.22f}, Vec3{90, 0, 0}, Vec3{1.0f}, kSteel),
                 Place(gen::BevelledBox(Vec3{0.46f, 0.05f, 0.1f}, 0.02f), Vec3{0, 0, -0.06f}),
                 Place(gen::Cone(0.07f, 0.16f, 12), Vec3{0, 0, -0.14f}, Vec3{-90, 0, 0}, Vec3{1.0f}, kDark)},
                {{Vec3{0.2f, 0, -0.46f}, 0.09f}, {Vec3{-0.2f, 0, -0.46f}, 0.09f}, {Vec3{0, 0, -0.23f}, 0.08f}},
                Color{0.5f, 0.85f, 1.0f, 1.0f}};
    // The speed acts twice in LateUpdate, on how fast the target closes on the ring and on how
    // tightly the cockpit follows: a 0.02 s frame covers 9% of the gap instead of 8%.
    return Tail<TailManager>("Tail Fork", {"Talon", "Fork", "Claw", "Pincer", "Cleft", "Crook", "Wishbone", "Grapnel"},
                             1.05f, m, [](TailManager& t, engine::GameObject&) { t.moveSpeed = 4.5f; });
}

engine::Prefab Ring() {
    TailModel m{"Tail Ring",
                {Place(gen::Torus(0.2f, 0.04f, 28, 8), Vec3{0, 0, -0.26f}, Vec3{0.0f}, Vec3{1.0f, 1.0f, 0.8f}),
                 Place(gen::Cylinder(0.07f, 0.3f, 12), Vec3{0, 0, -0.14f}, Vec3{90, 0, 0}, Vec3{1.0f}, kSteel),
                 Place(gen::BevelledBox(Vec3{0.4f, 0.025f, 0.03f}, 0.01f), Vec3{0, 0, -0.26f}, Vec3{0.0f}, Vec3{1.0f}, kDark),
                 Place(gen::BevelledBox(Vec3{0.03f, 0.025f, 0.32f}, 0.01f), Vec3{0, 0, -0.26f}, Vec3{0.0f}, Vec3{1.0f}, kDark)},
                {{Vec3{0, 0, -0.3f}, 0.14f}},
                Color{0.4f, 0.7f, 1.0f, 1.0f}};
    // Flit targets scatter up to 1.3 units per axis instead of 1. The extra shows mainly in x and
    // y, because MoveMods clamps z to half a unit either side of the plane.
    return Tail<TailManager>("Tail Ring", {"Halo", "Gyre", "Coil", "Circlet", "Orbit", "Hoop", "Whorl", "Eddy"}, 1.1f, m,
                             [](TailManager& t, engine::GameObject&) { t.flitMag = 1.3f; });
}

// The charge-up: sparks drawn in from around the ship, thicker as the charge grows.
engine::ParticleSystem& Charge(engine::GameObject& root) {
    engine::GameObject& o = enemy_look::EffectChild(root, "Charge", Vec3{0.0f});
    auto& p = o.AddComponent<engine::ParticleSystem>();
    // Must stay silent until TeleCrt plays it, or the ship would seem to be charging as soon as it
    // appears.
    p.playOnAwake = false;
    // Matches the rate TeleCrt sets at the start of a charge; from then on the coroutine
    // overwrites it each frame, so changing it here does not alter the build-up.
    p.rateOverTime = 4.0f;
    p.shape = engine::ParticleSystem::ShapeType::Sphere;
    p.shapeRadius = 0.5f;
    // Negative speeds send the sparks inwards from the sphere. With the lifetimes below they cover
    // between 0.18 units (0.6 for 0.3 s) and 0.6 units (1.2 for 0.5 s), against a radius of 0.5.
    p.startSpeed = engine::FloatRange{-1.2f, -0.6f};
    p.startLifetime = engine::FloatRange{0.3f, 0.5f};
    p.startSize = engine::FloatRange{0.08f, 0.16f};
    p.startColor = Color{0.8f, 0.5f, 1.0f, 1.0f};
    p.startColorB = Color{0.4f, 0.9f, 1.0f, 1.0f};
    p.randomBetweenColors = true;
    p.colorOverLifetimeEnabled = true;
    // The colour keys stay white so the start colours show unchanged; the alpha keys fade a spark
    // in over the first 60% of its life and out by the end, peaking at 0.3 s for one that lives
    // 0.5 s.
    p.colorOverLifetime.SetKeys({{Color{1.0f}, 0.0f}, {Color{1.0f}, 1.0f}}, {{0.0f, 0.0f}, {1.0f, 0.6f}, {0.0f, 1.0f}});
    p.endSizeMultiplier = 0.3f;
    // Leaves ample room: the charge peaks near 28 sparks a second living at most 0.5 s, about 14
    // at once.
    p.maxParticles = 80;
    p.SetSharedMaterial(enemy_look::GlowMaterial("EnemyCharge", Color{1.8f, 1.8f, 1.8f, 1.0f}));
    return p;
}

engine::Prefab Phase() {
    TailModel m{"Tail Phase",
                {Place(gen::Cone(0.09f, 0.36f, 4), Vec3{0, 0, -0.2f}, Vec3{-90, 45, 0}, Vec3{1.0f, 0.7f, 1.0f},
                       Color{0.75f, 0.55f, 1.0f, 1.0f}),
                 Place(gen::Cone(0.06f, 0.26f, 4), Vec3{0.16f, 0, -0.14f}, Vec3{-90, 45, 0}, Vec3{1.0f, 0.7f, 1.0f},
                       Color{0.6f, 0.45f, 0.95f, 1.0f}),
                 Place(gen::Cone(0.06f, 0.26f, 4), Vec3{-0.16f, 0, -0.14f}, Vec3{-90, 45, 0}, Vec3{1.0f, 0.7f, 1.0f},
                       Color{0.6f, 0.45f, 0.95f, 1.0f}),
                 Place(gen::BevelledBox(Vec3{0.36f, 0.05f, 0.08f}, 0.02f), Vec3{0, 0, -0.04f}, Vec3{0.0f}, Vec3{1.0f}, kSteel)},
                {{Vec3{0, 0, -0.4f}, 0.1f}},
                Color{0.7f, 0.45f, 1.0f, 1.0f}};
    // T is TailTele here, so the outer prefab gets the jumping component. Its teleFreq is left at
    // the default 0.2, and the three members set below are what TeleCrt plays.
    return Tail<TailTele>("Tail Phase",
                          {"Phantom", "Blink", "Mirage", "Specter", "Wraith", "Shade", "Echo", "Glimmer"}, 1.15f, m,
                          [](TailTele& t, engine::GameObject& root) {
                              t.teleSound = SoundRef("teleport");
                              // Hung on the tail's root rather than inside the model prefab,
                              // because the component needs references to these very systems and
                              // the model is instantiated separately, later on.
                              t.part1 = Charge(root);
                              engine::ParticleSystem& arrival =
                                  enemy_look::AddSparks(root, "Arrival", Color{0.85f, 0.7f, 1.0f, 1.0f},
                                                        Color{0.4f, 0.3f, 1.0f, 1.0f}, 40, 4.0f, 0.12f);
                              t.part2 = arrival;
                          });
}

engine::Prefab Comet() {
    TailModel m{"Tail Comet",
                {Place(gen::Cylinder(0.09f, 0.34f, 14), Vec3{0, 0, -0.2f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
                 Place(gen::Cylinder(0.06f, 0.26f, 12), Vec3{0.17f, 0, -0.16f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
                 Place(gen::Cylinder(0.06f, 0.26f, 12), Vec3{-0.17f, 0, -0.16f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
                 Place(gen::BevelledBox(Vec3{0.5f, 0.07f, 0.16f}, 0.03f), Vec3{0, 0, -0.04f}),
                 Place(gen::BevelledBox(Vec3{0.05f, 0.04f, 0.36f}, 0.015f), Vec3{0.31f, 0, -0.2f}, Vec3{0, -24, 0}, Vec3{1.0f}, kSteel),
                 Place(gen::BevelledBox(Vec3{0.05f, 0.04f, 0.36f}, 0.015f), Vec3{-0.31f, 0, -0.2f}, Vec3{0, 24, 0}, Vec3{1.0f}, kSteel)},
                {{Vec3{0, 0, -0.38f}, 0.16f}, {Vec3{0.17f, 0, -0.3f}, 0.11f}, {Vec3{-0.17f, 0, -0.3f}, 0.11f}},
                Color{0.75f, 0.9f, 1.0f, 1.0f}};
    // The largest scale factor of the six, with the fastest approach and the rarest flits.
    return Tail<TailManager>("Tail Comet",
                             {"Comet", "Tempest", "Meteor", "Gale", "Torrent", "Surge", "Maelstrom", "Squall"}, 1.3f, m,
                             [](TailManager& t, engine::GameObject&) {
                                 t.moveSpeed = 5.0f;
                                 // Gives 2 to 3 seconds between flits: 1 / 0.4 is 2.5, scaled by
                                 // 0.8 to 1.2.
                                 t.flitFreq = 0.4f;
                             });
}

}  // namespace

// Builds the whole set afresh on each call. The order carries meaning, weakest first, so a new
// tail belongs at the place its strength gives it, not simply at the end.
std::vector<engine::Prefab> TailTemplates() {
    return {Spark(), TwinSpur(), Fork(), Ring(), Phase(), Comet()};
}

}  // namespace game
