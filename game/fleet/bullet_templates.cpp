// The fleet's weapons, one per damage level, each with its own bullet: a tumbling cyan
// shard, a lime bolt wound in a double helix, a molten slug, and a wandering plasma lance.
// A faster weapon deals less per bullet (the wave spawner divides by the fire rate), so
// the rates shape the look and feel more than the damage. Also the augments.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/layers.hpp"
#include "game/fleet/bull_play.hpp"
#include "game/fleet/fleet_look.hpp"
#include "game/fleet/fleet_templates.hpp"

namespace game::fleet_templates {

namespace {

using engine::Color;
using engine::Vec3;
using fleet_look::Place;
namespace gen = engine::gen;

// All that sets one bullet's look and sound apart from another's. The functions below fill it by
// position, so reordering or inserting a field means changing each of them.
struct BulletRecipe {
    std::string name;
    float speed;
    std::string fireSound;
    engine::MeshPtr body;
    Color bodyColor;  // above 1 it blooms
    Color trailHead;  // the ribbon at the bullet
    Color trailTail;  // and where it fades
    float trailWidth;
    float trailTime;
    fleet_look::SparkLook impact;
};

// Handles to the parts of a bullet just built, for builders that go on to change them. They refer
// into the root object and must not outlive it.
struct BuiltBullet {
    BulletPlayer& bullet;
    engine::TrailRenderer& ribbon;
    engine::GameObject& trailPivot;
};

// The common build: the bullet component on the root (player-bullet layer), the glowing
// "Body", a ribbon on the root, the sparkle "Trail" and the "Impact" sparks.
template <typename B>
BuiltBullet BuildBullet(engine::GameObject& root, const BulletRecipe& recipe) {
    root.name = "Bullet " + recipe.name;
    root.layer = kLayerPlayerBullets;
    // B has to derive from BulletPlayer, as the fields set here and the reference handed back in
    // BuiltBullet are that class's.
    auto& bullet = root.AddComponent<B>();
    // The speed also sets how long a spent bullet stays switched on, 3 / speed seconds: at 22 that
    // is about 0.14 s.
    bullet.speed = recipe.speed;
    bullet.soundFire = SoundRef(recipe.fireSound);
    bullet.soundHit = SoundRef("fleet_hit");

    // The mesh sits on a child because a hit switches off the body alone; the root has to stay
    // active for the ribbon and the impact sparks.
    engine::GameObject& body = root.CreateChild("Body");
    auto& r = body.AddComponent<engine::MeshRenderer>();
    r.mesh = recipe.body;
    r.SetSharedMaterial(fleet_look::GlowMaterial("Bullet " + recipe.name, recipe.bodyColor));
    bullet.body = &body;

    auto& ribbon = root.AddComponent<engine::TrailRenderer>();
    ribbon.time = recipe.trailTime;
    ribbon.startWidth = recipe.trailWidth;
    ribbon.endWidth = 0.0f;
    ribbon.minVertexDistance = 0.08f;
    // The first list holds the colours and the second the opacity, which falls from 0.9 at the
    // bullet to 0 at the tail's end.
    ribbon.colorGradient.SetKeys({{recipe.trailHead, 0.0f}, {recipe.trailTail, 1.0f}},
                                 {{0.9f, 0.0f}, {0.0f, 1.0f}});
    ribbon.SetSharedMaterial(
        fleet_look::GlowMaterial("Ribbon " + recipe.name, Color{1.4f, 1.4f, 1.4f, 1.0f}));

    engine::GameObject& pivot = root.CreateChild("Trail");
    // The dust borrows the two impact colours, so flight and hit match.
    fleet_look::SparkLook dust = recipe.impact;
    auto& trail = pivot.AddComponent<engine::ParticleSystem>();
    // BulletPlayer plays this system at launch and stops it at the hit, so it must not start by
    // itself.
    trail.playOnAwake = false;
    trail.rateOverTime = 40.0f;
    trail.shape = engine::ParticleSystem::ShapeType::Sphere;
    trail.shapeRadius = 0.03f;
    trail.startSpeed = engine::FloatRange{0.0f, 0.25f};
    trail.startLifetime = engine::FloatRange{0.12f, 0.25f};
    // Scaled from the ribbon's width: 0.09 gives grains of 0.036 to 0.072.
    trail.startSize = engine::FloatRange{recipe.trailWidth * 0.4f, recipe.trailWidth * 0.8f};
    // In world space the grains stay where they were shed instead of being carried along with the
    // bullet.
    trail.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    trail.startColor = dust.a;
    trail.startColorB = dust.b;
    trail.randomBetweenColors = true;
    trail.colorOverLifetimeEnabled = true;
    trail.colorOverLifetime.SetKeys({{Color{1.0f}, 0.0f}, {dust.b, 1.0f}},
                                    {{1.0f, 0.0f}, {0.0f, 1.0f}});
    trail.endSizeMultiplier = 0.2f;
    // At 40 a second and at most 0.25 s of life about 10 are alive at once, so the cap leaves
    // room.
    trail.maxParticles = 24;
    trail.SetSharedMaterial(
        fleet_look::GlowMaterial("Trail " + recipe.name, Color{1.3f, 1.3f, 1.3f, 1.0f}));
    bullet.prtTrail = &trail;

    engine::GameObject& impact = root.CreateChild("Impact");
    bullet.prtDeath = &fleet_look::AddSparks(impact, recipe.impact);
    return {bullet, ribbon, pivot};
}

template <typename B>
engine::Prefab MakeBullet(BulletRecipe recipe) {
    // The recipe is captured by value because the builder runs after this function has returned,
    // once for each bullet made.
    return engine::Prefab{"Bullet " + recipe.name,
                          [recipe](engine::GameObject& root) { BuildBullet<B>(root, recipe); }};
}

// The scale makes the shard twice as long along its flight axis as across it (1.6 to 0.8), so its
// tumbling shows.
BulletRecipe Shard() {
    return {"Shard",
            22.0f,
            "fleet_shot_light",
            fleet_look::MergedMesh("BulletShard",
                                   {Place(gen::Icosphere({0.075f, 0, 0.0f, 2.0f, 1, 0, true}),
                                          Vec3{0.0f}, Vec3{0.0f}, Vec3{0.8f, 0.8f, 1.6f})}),
            Color{1.4f, 2.2f, 2.6f, 1.0f},
            Color{0.45f, 0.95f, 1.0f, 1.0f},
            Color{0.1f, 0.35f, 1.0f, 1.0f},
            0.09f,
            0.16f,
            {Color{0.7f, 1.0f, 1.0f, 1.0f}, Color{0.1f, 0.5f, 1.0f, 1.0f}, 10, 4.0f, 0.08f, 0.3f}};
}

// The 90 degree turn about x lays the upright capsule along z, the direction of flight.
BulletRecipe Helix() {
    return {"Helix",
            24.0f,
            "fleet_shot_twin",
            fleet_look::MergedMesh("BulletHelix", {Place(gen::Capsule(0.045f, 0.28f, 12, 4),
                                                         Vec3{0.0f}, Vec3{90.0f, 0.0f, 0.0f})}),
            Color{1.8f, 2.6f, 0.9f, 1.0f},
            Color{0.75f, 1.0f, 0.35f, 1.0f},
            Color{0.2f, 0.8f, 0.3f, 1.0f},
            0.06f,
            0.12f,
            {Color{0.9f, 1.0f, 0.5f, 1.0f}, Color{0.3f, 0.9f, 0.3f, 1.0f}, 12, 4.5f, 0.07f, 0.3f}};
}

// The noise dents the sphere into an uneven lump, without which the wobble of BullPlay03 would
// hardly be seen. The fixed seed gives the same lump each time.
BulletRecipe Slug() {
    gen::IcosphereSettings lump;
    lump.radius = 0.1f;
    lump.subdivisions = 1;
    lump.noiseAmount = 0.25f;
    lump.noiseScale = 3.0f;
    lump.seed = 77;
    lump.flatShaded = true;
    return {
        "Slug",
        19.0f,
        "fleet_shot_heavy",
        fleet_look::MergedMesh("BulletSlug", {Place(gen::Icosphere(lump), Vec3{0.0f})}),
        Color{2.8f, 1.3f, 0.4f, 1.0f},
        Color{1.0f, 0.6f, 0.2f, 1.0f},
        Color{0.8f, 0.15f, 0.05f, 1.0f},
        0.14f,
        0.2f,
        {Color{1.0f, 0.8f, 0.3f, 1.0f}, Color{1.0f, 0.25f, 0.05f, 1.0f}, 18, 5.0f, 0.1f, 0.45f}};
}

// Speed times trail time gives the ribbon's length: 27 x 0.28 is about 7.6 units, against 22 x
// 0.16, about 3.5, for the shard. That long ribbon is what draws the bolt's wandering.
BulletRecipe Lance() {
    return {
        "Lance",
        27.0f,
        "fleet_shot_plasma",
        fleet_look::MergedMesh("BulletLance",
                               {Place(gen::Capsule(0.04f, 0.36f, 12, 4), Vec3{0.0f},
                                      Vec3{90.0f, 0.0f, 0.0f}, Vec3{1.0f, 1.0f, 1.0f})}),
        Color{2.4f, 1.0f, 2.8f, 1.0f},
        Color{1.0f, 0.55f, 1.0f, 1.0f},
        Color{0.4f, 0.1f, 1.0f, 1.0f},
        0.08f,
        0.28f,
        {Color{1.0f, 0.7f, 1.0f, 1.0f}, Color{0.5f, 0.15f, 1.0f, 1.0f}, 14, 5.5f, 0.08f, 0.35f}};
}

// Two strands a little off the bolt's axis; the pivot's x axis lies along the flight, so
// turning it winds them round the path.
engine::Prefab HelixBullet() {
    return engine::Prefab{
        "Bullet Helix", [](engine::GameObject& root) {
            const BulletRecipe recipe = Helix();
            BuiltBullet b = BuildBullet<BullPlay02>(root, recipe);
            // Pointing the pivot's z axis left brings its x axis onto the bullet's forward axis.
            // BullPlay02 turns the pivot about x, so without this the strands would tumble end
            // over end rather than wind round the path.
            b.trailPivot.transform().SetLocalRotation(engine::LookRotation(engine::kLeft));
            auto* core = b.trailPivot.GetComponent<engine::ParticleSystem>();
            // The pivot's own system sheds nothing here but has to stay: it is the bullet's
            // prtTrail, the one that BullPlay02 turns and BulletPlayer plays and stops.
            core->rateOverTime = 0.0f;
            for (float side : {1.0f, -1.0f}) {
                engine::GameObject& strand = b.trailPivot.CreateChild("Strand");
                // The offset is at right angles to the x axis, so the strands circle it at radius
                // 0.11, half a turn apart.
                strand.transform().SetLocalPosition(Vec3{0.0f, 0.11f * side, 0.0f});
                auto& ps = strand.AddComponent<engine::ParticleSystem>();
                ps.playOnAwake = false;
                ps.rateOverTime = 70.0f;
                ps.shape = engine::ParticleSystem::ShapeType::Point;
                ps.startSpeed = engine::FloatRange{0.0f, 0.05f};
                ps.startLifetime = engine::FloatRange{0.14f, 0.2f};
                ps.startSize = engine::FloatRange{0.05f, 0.07f};
                // The helix depends on world space: particles already shed keep their place while
                // the source moves on and turns. In local space they would turn along with the
                // pivot.
                ps.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
                ps.startColor =
                    side > 0.0f ? Color{0.8f, 1.0f, 0.4f, 1.0f} : Color{0.4f, 1.0f, 0.7f, 1.0f};
                ps.colorOverLifetimeEnabled = true;
                ps.colorOverLifetime.SetKeys(
                    {{Color{1.0f}, 0.0f}, {Color{0.2f, 0.7f, 0.3f, 1.0f}, 1.0f}},
                    {{1.0f, 0.0f}, {0.0f, 1.0f}});
                ps.endSizeMultiplier = 0.3f;
                // 70 a second living at most 0.2 s makes about 14 alive at once, below the cap.
                ps.maxParticles = 20;
                ps.SetSharedMaterial(core->SharedMaterial());
            }
        }};
}

engine::Prefab LanceBullet() {
    return engine::Prefab{"Bullet Lance", [](engine::GameObject& root) {
                              BuiltBullet b = BuildBullet<BullPlay4>(root, Lance());
                              // The cast holds because BuildBullet was given BullPlay4 just above.
                              // BullPlay4 clears this ribbon at launch.
                              static_cast<BullPlay4&>(b.bullet).trailRend = &b.ribbon;
                          }};
}

}  // namespace

// The position in this list is the weapon's damage level, so a new entry in the middle shifts the
// ones after it. Helix and Lance have builders of their own because they need changes after the
// common build.
std::vector<WeaponMan::Weapon> Weapons() {
    return {
        {MakeBullet<BullPlay01>(Shard()), 3.0f},
        {HelixBullet(), 4.0f},
        {MakeBullet<BullPlay03>(Slug()), 2.5f},
        {LanceBullet(), 6.0f},
    };
}

// The entries are told apart by position, as the notes beside them show. BulletPlayer::Hit asks
// for pierce and split through WeaponMan's constants, so the order here has to agree with those.
std::vector<WeaponMan::BulletAugment> Augments() {
    return {
        {"Lancer Rounds", false, 0.0f, 9.0f},    // pierce
        {"Fork Shells", false, 0.0f, 7.5f},      // split
        {"Trident Volley", false, 0.0f, 10.0f},  // triple shot
        {"Nova Shrapnel", false, 0.0f, 8.0f},    // burst on kill
    };
}

SoundRef AugmentSound() {
    return SoundRef("augment_start");
}

}  // namespace game::fleet_templates
