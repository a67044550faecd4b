// The wing sets of ordinary ships, weakest first: needle pods, scatter fans, buzz rails,
// seeker racks, lance vanes and halo prisms. Each is the weapon of its kind with its wing
// model; the model reaches out along +X from the wing port and holds the muzzles
// ("GunPort") of that side. The mirrored twin is made by the wing set itself.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/bullet_templates.hpp"
#include "game/enemies/enemy_look.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/enemies/wing_laser.hpp"
#include "game/enemies/wing_projectile.hpp"

namespace game {

namespace {

using engine::Color;
using engine::Vec3;
using enemy_look::Place;
namespace gen = engine::gen;

// Accent colours for barrels, hubs and tips; a part placed without a colour argument takes the
// default of Place.
const Color kSteel{0.42f, 0.44f, 0.5f, 1.0f};
const Color kDark{0.22f, 0.22f, 0.26f, 1.0f};

// Describes one side of a wing before anything is built. ModelPrefab's builder keeps its own copy,
// so the model may go out of scope in the function that filled it.
struct WingModel {
    std::string name;
    std::vector<gen::MeshPart> parts;
    std::vector<Vec3> muzzles;
    // Tints the dot on each muzzle and, on beam wings, serves as the second colour of the beam
    // line.
    Color glow;
    // Last on purpose: the four bullet wings leave it out of their initialiser and get false.
    bool beams = false;
};

// The wing model template: one mesh (the collision box is built per mesh) plus its muzzles.
engine::Prefab ModelPrefab(WingModel model) {
    // Captured by value because the builder runs later, when a wing is instantiated and the
    // parameter is long gone.
    return engine::Prefab{model.name, [model](engine::GameObject& root) {
                              root.name = model.name;
                              enemy_look::AddHullMesh(root, model.parts, model.name);
                              for (Vec3 m : model.muzzles) {
                                  // Ports are created in the order of the muzzle list, and that
                                  // hierarchy order is the firing order of gunPorts. The name has
                                  // to stay "GunPort", since the wing set finds its muzzles by it.
                                  engine::GameObject& port = enemy_look::EffectChild(root, "GunPort", m);
                                  enemy_look::AddGlowDot(port, Vec3{0.0f}, model.glow, 0.16f);
                                  if (!model.beams) continue;
                                  auto& beam = port.AddComponent<engine::LineRenderer>();
                                  // Local space keeps the beam attached to its muzzle while the
                                  // ship moves and turns, and makes the points below offsets from
                                  // the port.
                                  beam.useWorldSpace = false;
                                  // No width and, below, no length: a new beam draws nothing until
                                  // it is given both.
                                  beam.startWidth = beam.endWidth = 0.0f;
                                  beam.SetPositions({Vec3{0.0f}, Vec3{0.0f}});
                                  beam.SetColors(Color{1.0f, 0.75f, 0.95f, 1.0f}, model.glow);
                                  // Beam wings share this one named material, a neutral white at
                                  // double brightness, so their hue has to come from the line
                                  // colours above.
                                  beam.SetSharedMaterial(enemy_look::GlowMaterial("EnemyBeam", Color{2.0f, 2.0f, 2.0f, 1.0f}));
                              }
                          }};
}

// Makes the prefab of a whole wing set around the weapon kind W, which has to derive from
// WingManager because the shared fields are filled in here. What only W knows is left to
// configure.
template <typename W>
engine::Prefab WingSet(std::string name, std::vector<std::string> names, float scaleFactor, int fireRate,
                       const char* fireSound, WingModel model, std::function<void(W&, engine::GameObject&)> configure) {
    // Made once per set, outside the builder, so each root built later is handed the same model
    // prefab.
    engine::Prefab modelPrefab = ModelPrefab(std::move(model));
    // Copies everything it needs, but of fireSound only the pointer. The callers pass string
    // literals, which outlive the prefab; a pointer into a temporary string would dangle by the
    // time a ship is built.
    return engine::Prefab{name, [=](engine::GameObject& root) {
                              root.name = name;
                              // WingManager::CustomAwake looks for this source, so the root has to
                              // carry one before the wing wakes.
                              root.AddComponent<engine::AudioSource>();
                              auto& wing = root.AddComponent<W>();
                              wing.possibleNames = names;
                              wing.scaleFactor = scaleFactor;
                              // Sets the damage as well as the pace. By the formula in
                              // WingManager, a rate of 25 gives 0.044 of maxHealth per shot and a
                              // rate of 6 about 0.18, so damage over time stays near 1.1% of
                              // maxHealth per tick at either rate.
                              wing.fireRate = fireRate;
                              wing.fireSound = SoundRef(fireSound);
                              wing.specificObject = modelPrefab;
                              // Runs last, so it can also override the shared fields set above.
                              configure(wing, root);
                          }};
}

// One thin barrel on a swept blade. The muzzle shares the barrel's x of 0.56 and lies at z 0.27,
// ahead of the tip placed at 0.2; move them together.
engine::Prefab Needles() {
    WingModel m{"Wing Needle",
                {Place(gen::BevelledBox(Vec3{0.5f, 0.05f, 0.2f}, 0.02f), Vec3{0.32f, 0, -0.06f}, Vec3{0, 18, 0}),
                 Place(gen::Capsule(0.05f, 0.34f, 12, 4), Vec3{0.56f, 0, -0.02f}, Vec3{90, 0, 0}, Vec3{1.0f}, kSteel),
                 Place(gen::Cone(0.03f, 0.12f, 8), Vec3{0.56f, 0, 0.2f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark)},
                {Vec3{0.56f, 0, 0.27f}},
                Color{1.0f, 0.4f, 0.25f, 0.9f}};
    // A rate of 10 is a shot about every 10 ticks.
    return WingSet<WingProjectile>("Wing Needle",
                                   {"Needler", "Stinger", "Jabber", "Pricker", "Nettler", "Plinker", "Prodder", "Goader"},
                                   0.9f, 10, "enemy_shot", m,
                                   [](WingProjectile& w, engine::GameObject&) { w.bulletType = enemy_bullets::Bolt(); });
}

// Two barrels at x 0.22 and 0.38 share a single muzzle midway at 0.3, so the pellets of a burst
// leave from one point.
engine::Prefab Scatter() {
    WingModel m{"Wing Scatter",
                {Place(gen::Cylinder(0.3f, 0.05f, 6), Vec3{0.3f, 0, -0.02f}, Vec3{0.0f}, Vec3{1.0f, 1.0f, 0.7f}),
                 Place(gen::Cylinder(0.035f, 0.22f, 8), Vec3{0.22f, 0, 0.22f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
                 Place(gen::Cylinder(0.035f, 0.22f, 8), Vec3{0.38f, 0, 0.22f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
                 Place(gen::Cylinder(0.09f, 0.08f, 12), Vec3{0.3f, 0.03f, -0.04f}, Vec3{0.0f}, Vec3{1.0f}, kSteel)},
                {Vec3{0.3f, 0, 0.34f}},
                Color{1.0f, 0.7f, 0.2f, 0.9f}};
    // A rate of 8 is a burst about every 12 ticks. The pool comes to 12 pellets: 8 / 4 = 2, times
    // 4 pellets, times 1.5.
    return WingSet<WingShotgun>("Wing Scatter",
                                {"Scatterer", "Spreader", "Peppershot", "Shredder", "Sprayer", "Flinger", "Spitter",
                                 "Buckshot"},
                                0.95f, 8, "enemy_shotgun_shot", m, [](WingShotgun& w, engine::GameObject& root) {
                                    w.bulletType = enemy_bullets::Pellet();
                                    // Replaces the default of 5. It has to be set before the wing
                                    // wakes, because InitBullets both splits the damage and sizes
                                    // the pool by it.
                                    w.bulletsPerShot = 4;
                                    // Hangs on the root, not on a muzzle: WingShotgun::Fire moves
                                    // this one flash to the port that is firing.
                                    w.partFire = enemy_look::AddSparks(root, "MuzzleFlash", Color{1.0f, 0.9f, 0.5f, 1.0f},
                                                                       Color{1.0f, 0.4f, 0.1f, 1.0f}, 10, 2.4f, 0.06f);
                                });
}

// Each of the two barrels has its own muzzle at the same x, 0.34 and 0.62. With the mirrored twin
// that gives WingGat four ports to pick from per pair of wings.
engine::Prefab BuzzRails() {
    WingModel m{"Wing Buzz",
                {Place(gen::BevelledBox(Vec3{0.62f, 0.06f, 0.12f}, 0.025f), Vec3{0.36f, 0, -0.02f}),
                 Place(gen::Cylinder(0.028f, 0.26f, 8), Vec3{0.34f, 0, 0.15f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
                 Place(gen::Cylinder(0.028f, 0.26f, 8), Vec3{0.62f, 0, 0.13f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
                 Place(gen::Cylinder(0.08f, 0.1f, 14), Vec3{0.48f, 0.03f, -0.03f}, Vec3{0.0f}, Vec3{1.0f}, kSteel),
                 Place(gen::BevelledBox(Vec3{0.08f, 0.05f, 0.3f}, 0.02f), Vec3{0.68f, 0, -0.08f}, Vec3{0, -12, 0}, Vec3{1.0f}, kSteel)},
                {Vec3{0.34f, 0, 0.29f}, Vec3{0.62f, 0, 0.27f}},
                Color{1.0f, 0.9f, 0.3f, 0.85f}};
    // The fastest of the sets, a shot about every 4 ticks. The pool is 25 / 4 = 6, doubled to 12
    // by WingGat.
    return WingSet<WingGat>("Wing Buzz",
                            {"Rattler", "Chatterer", "Hailer", "Riveter", "Drummer", "Stutterer", "Chainer", "Buzzsaw"},
                            1.0f, 25, "enemy_gatling_shot", m,
                            [](WingGat& w, engine::GameObject&) { w.bulletType = enemy_bullets::GatRound(); });
}

// Two red missiles lie on the rack, raised to y 0.05. Their muzzles stay at y 0 like those of the
// other wings, each 0.16 ahead of its missile's centre along z.
engine::Prefab SeekerRacks() {
    WingModel m{"Wing Seeker",
                {Place(gen::BevelledBox(Vec3{0.52f, 0.05f, 0.38f}, 0.03f), Vec3{0.32f, 0, -0.1f}, Vec3{0, 16, 0}),
                 Place(gen::Capsule(0.045f, 0.3f, 10, 4), Vec3{0.28f, 0.05f, 0.08f}, Vec3{90, 0, 0}, Vec3{1.0f},
                       Color{0.85f, 0.25f, 0.2f, 1.0f}),
                 Place(gen::Capsule(0.045f, 0.3f, 10, 4), Vec3{0.5f, 0.05f, 0.02f}, Vec3{90, 0, 0}, Vec3{1.0f},
                       Color{0.85f, 0.25f, 0.2f, 1.0f}),
                 Place(gen::BevelledBox(Vec3{0.04f, 0.16f, 0.24f}, 0.015f), Vec3{0.62f, 0.06f, -0.18f}, Vec3{0.0f}, Vec3{1.0f}, kDark)},
                {Vec3{0.28f, 0, 0.24f}, Vec3{0.5f, 0, 0.18f}},
                Color{1.0f, 0.5f, 0.2f, 0.9f}};
    // Same weapon class as the needles; the bullet template makes the difference. A rate of 7 is a
    // shot about every 14 ticks, and 7 / 4 = 1 is raised to the minimum pool of 3.
    return WingSet<WingProjectile>("Wing Seeker",
                                   {"Seeker", "Hound", "Tracker", "Stalker", "Pursuer", "Harrier", "Chaser", "Bloodhound"},
                                   1.05f, 7, "enemy_missile_shot", m,
                                   [](WingProjectile& w, engine::GameObject&) { w.bulletType = enemy_bullets::Missile(); });
}

// Ball, cone and muzzle line up at x 0.7, with z rising from 0.16 over 0.27 to 0.36. The closing
// true gives the muzzle its beam line.
engine::Prefab LanceVanes() {
    WingModel m{"Wing Lance",
                {Place(gen::BevelledBox(Vec3{0.7f, 0.05f, 0.14f}, 0.02f), Vec3{0.38f, 0, 0.04f}, Vec3{0, -14, 0}),
                 Place(gen::Sphere(0.075f, 14, 8), Vec3{0.7f, 0, 0.16f}, Vec3{0.0f}, Vec3{1.0f}, kSteel),
                 Place(gen::Cone(0.05f, 0.16f, 10), Vec3{0.7f, 0, 0.27f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
                 Place(gen::BevelledBox(Vec3{0.3f, 0.04f, 0.1f}, 0.015f), Vec3{0.3f, 0, -0.16f}, Vec3{0, 24, 0}, Vec3{1.0f}, kSteel)},
                {Vec3{0.7f, 0, 0.36f}},
                Color{1.0f, 0.25f, 0.6f, 0.95f},
                true};
    // The slowest of the sets, a shot about every 17 ticks, and by the damage formula the hardest
    // hitting per shot.
    return WingSet<WingLaser>("Wing Lance",
                              {"Lancer", "Piercer", "Searer", "Skewer", "Glaive", "Pike", "Beamer", "Impaler"}, 1.15f, 6,
                              "laser_fire", m, [](WingLaser& w, engine::GameObject& root) {
                                  // One spark system on the root for the whole set, however many
                                  // muzzles it ends up with.
                                  w.partHit = enemy_look::AddSparks(root, "BeamHit", Color{1.0f, 0.7f, 0.95f, 1.0f},
                                                                    Color{1.0f, 0.2f, 0.5f, 1.0f}, 24, 3.0f, 0.08f);
                              });
}

engine::Prefab HaloPrisms() {
    WingModel m{"Wing Halo",
                {Place(gen::Torus(0.3f, 0.04f, 28, 8), Vec3{0.42f, 0, 0.0f}, Vec3{0.0f}, Vec3{1.0f, 1.0f, 1.25f}),
                 Place(gen::BevelledBox(Vec3{0.3f, 0.05f, 0.1f}, 0.02f), Vec3{0.16f, 0, 0.0f}),
                 Place(gen::Cone(0.07f, 0.18f, 4), Vec3{0.3f, 0, 0.38f}, Vec3{90, 0, 0}, Vec3{1.0f}, kSteel),
                 Place(gen::Cone(0.07f, 0.18f, 4), Vec3{0.62f, 0, 0.3f}, Vec3{90, 0, 0}, Vec3{1.0f}, kSteel),
                 Place(gen::Sphere(0.08f, 12, 6), Vec3{0.72f, 0, -0.05f}, Vec3{0.0f}, Vec3{1.0f}, kDark)},
                {Vec3{0.3f, 0, 0.48f}, Vec3{0.62f, 0, 0.4f}},
                Color{0.55f, 0.4f, 1.0f, 0.95f},
                true};
    // The largest scale factor, with a shot about every 11 ticks.
    return WingSet<WingLaser>("Wing Halo",
                              {"Scorcher", "Immolator", "Sunbreaker", "Pyre", "Furnace", "Brand", "Incinerator", "Kindler"},
                              1.25f, 9, "laser_fire", m, [](WingLaser& w, engine::GameObject& root) {
                                  w.partHit = enemy_look::AddSparks(root, "BeamHit", Color{0.8f, 0.7f, 1.0f, 1.0f},
                                                                    Color{0.4f, 0.2f, 1.0f, 1.0f}, 28, 3.2f, 0.09f);
                              });
}

}  // namespace

// Builds new prefabs on each call and caches nothing. The order is the ranking from weakest to
// strongest, and the scale factors rise with it from 0.9 to 1.25.
std::vector<engine::Prefab> WingTemplates() {
    return {Needles(), Scatter(), BuzzRails(), SeekerRacks(), LanceVanes(), HaloPrisms()};
}

}  // namespace game
