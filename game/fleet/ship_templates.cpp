// The ships of the fleet, one model per cargo-space level: each carries more than the
// last, from a slim skiff to a ringed bulwark. Hull parts take the hits-taken texture; the
// orange trim, dark engine bells and blue canopies are tints over it.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/gen/texture_gen.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/fleet/fleet_look.hpp"
#include "game/fleet/fleet_templates.hpp"

namespace game::fleet_templates {

namespace {

using engine::Color;
using engine::Vec3;
using fleet_look::Place;
namespace gen = engine::gen;

// Builds each ship in two stages: a recipe function lists tinted primitives and the places of
// thrusters and engines, then MakeShip wraps that recipe in a prefab whose builder merges the hull
// into one mesh and hangs the thrust points and engine effects on it. The tints belong to the mesh
// parts and multiply the hull texture, so one material dresses a whole ship. Materials and
// textures are made on first use and shared after that, while the marker of ship 0 is a separate
// prefab that carries no hull.
const Color kHull{0.93f, 0.95f, 0.98f, 1.0f};
const Color kTrim{1.0f, 0.52f, 0.16f, 1.0f};
const Color kDark{0.22f, 0.24f, 0.3f, 1.0f};
const Color kCanopy{0.25f, 0.62f, 1.0f, 1.0f};
const Color kEngineGlow{0.45f, 0.85f, 1.0f, 0.95f};
// The hulls are drawn about 0.9 long; a little larger reads better at the camera's distance.
constexpr float kModelScale = 1.2f;

// Long axis of every round part along +Z; a scale's z flattens it toward the camera.
gen::MeshPart Body(float radius, float length, Vec3 at, Color tint = kHull, float flat = 0.72f) {
    // The quarter turn about X lays the upright capsule along the ship, so the scale's z, applied
    // before the turn, ends up as height. A radius of 0.11 with the usual 0.72 leaves a
    // half-height of about 0.079.
    return Place(gen::Capsule(radius, length, 16, 6), at, Vec3{90.0f, 0.0f, 0.0f},
                 Vec3{1.0f, 1.0f, flat}, tint);
}
gen::MeshPart Nose(float radius, float length, Vec3 at, Color tint = kTrim) {
    return Place(gen::Cone(radius, length, 16), at, Vec3{90.0f, 0.0f, 0.0f},
                 Vec3{1.0f, 1.0f, 0.72f}, tint);
}
// Not flattened, unlike the bodies and noses, so the engine openings stay round. The recipes put
// the matching engine point 0.06 to 0.08 behind a bell's centre, so that the glow sits at its
// mouth.
gen::MeshPart Bell(float radius, float length, Vec3 at) {
    return Place(gen::Cylinder(radius, length, 14), at, Vec3{90.0f, 0.0f, 0.0f}, Vec3{1.0f}, kDark);
}
gen::MeshPart Canopy(Vec3 at, float size = 1.0f) {
    return Place(gen::Sphere(0.075f, 16, 8), at, Vec3{0.0f}, Vec3{0.8f, 0.55f, 1.7f} * size,
                 kCanopy);
}
// A flat plate (wing, boom, armour), swept by `sweep` degrees about the up axis.
gen::MeshPart Plate(Vec3 size, Vec3 at, float sweep = 0.0f, Color tint = kHull) {
    return Place(gen::BevelledBox(size, 0.012f), at, Vec3{0.0f, sweep, 0.0f}, Vec3{1.0f}, tint);
}

// A part and its mirror image across the centre line.
void Pair(std::vector<gen::MeshPart>& parts, gen::MeshPart (*make)(Vec3, Vec3, float, Color),
          Vec3 size, Vec3 at, float sweep, Color tint) {
    // Negating both x and the sweep mirrors the part without a negative scale. That holds only for
    // shapes that are symmetric themselves, as a plate is. Default arguments do not pass through a
    // function pointer, so callers must give the sweep and the tint even where Plate has defaults.
    parts.push_back(make(size, at, sweep, tint));
    parts.push_back(make(size, Vec3{-at.x, at.y, at.z}, -sweep, tint));
}

// All positions are in model units, before kModelScale enlarges the whole object, children
// included.
struct ShipRecipe {
    // Also the key of the merged mesh, so it must differ between recipes: two with one name would
    // share one hull.
    std::string name;
    std::vector<gen::MeshPart> hull;
    std::vector<Vec3> thrustPoints;  // right-hand side; the thrusters mirror them
    // Nothing mirrors these: an engine off the centre line needs an entry for each side.
    std::vector<Vec3> engines;       // where the main engines glow and exhaust
    float engineSize = 0.22f;
};

ShipRecipe Skiff() {
    // The hull list stays empty here and is filled below; the same holds for the other recipes.
    ShipRecipe s{"Skiff", {}, {Vec3{0.28f, 0.0f, -0.12f}}, {Vec3{0.0f, 0.0f, -0.46f}}, 0.24f};
    s.hull = {Body(0.11f, 0.72f, Vec3{0.0f}), Nose(0.075f, 0.2f, Vec3{0.0f, 0.0f, 0.42f}),
              Canopy(Vec3{0.0f, 0.06f, 0.12f}), Bell(0.07f, 0.12f, Vec3{0.0f, 0.0f, -0.38f})};
    // The wing is 0.32 wide and centred at 0.19, so before the sweep it runs from 0.03 to 0.35:
    // its root is buried in the body and leaves no gap.
    Pair(s.hull, Plate, Vec3{0.32f, 0.03f, 0.2f}, Vec3{0.19f, 0.0f, -0.1f}, 22.0f, kHull);
    Pair(s.hull, Plate, Vec3{0.05f, 0.05f, 0.18f}, Vec3{0.34f, 0.0f, -0.17f}, 0.0f, kTrim);
    return s;
}

ShipRecipe Courier() {
    ShipRecipe s{"Courier",
               {},
               {Vec3{0.27f, 0.0f, -0.2f}},
               {Vec3{0.0f, 0.0f, -0.49f}, Vec3{0.21f, 0.0f, -0.33f}, Vec3{-0.21f, 0.0f, -0.33f}},
               0.18f};
    s.hull = {Body(0.11f, 0.78f, Vec3{0.0f}),
              Nose(0.075f, 0.2f, Vec3{0.0f, 0.0f, 0.45f}),
              Canopy(Vec3{0.0f, 0.06f, 0.15f}),
              Bell(0.07f, 0.12f, Vec3{0.0f, 0.0f, -0.41f}),
              Body(0.06f, 0.44f, Vec3{0.21f, 0.0f, -0.06f}),
              Body(0.06f, 0.44f, Vec3{-0.21f, 0.0f, -0.06f}),
              Nose(0.045f, 0.12f, Vec3{0.21f, 0.0f, 0.21f}),
              Nose(0.045f, 0.12f, Vec3{-0.21f, 0.0f, 0.21f})};
    // Spans 0.01 to 0.21 on each side, joining the main body to the centre line of the side pod.
    Pair(s.hull, Plate, Vec3{0.2f, 0.03f, 0.14f}, Vec3{0.11f, 0.0f, -0.06f}, 0.0f, kHull);
    Pair(s.hull, Plate, Vec3{0.1f, 0.025f, 0.1f}, Vec3{0.3f, 0.0f, -0.18f}, 30.0f, kTrim);
    return s;
}

ShipRecipe Hauler() {
    ShipRecipe s{"Hauler",
               {},
               {Vec3{0.36f, 0.0f, -0.08f}},
               {Vec3{0.085f, 0.0f, -0.5f}, Vec3{-0.085f, 0.0f, -0.5f}},
               0.2f};
    // The cargo box is 0.17 high and centred at 0.02, so its top lies at 0.105. The trim strip,
    // 0.02 thick at 0.115, rests exactly on it; raising or resizing the box means moving the strip
    // too.
    s.hull = {Body(0.12f, 0.8f, Vec3{0.0f}),
              Nose(0.08f, 0.2f, Vec3{0.0f, 0.0f, 0.46f}),
              Canopy(Vec3{0.0f, 0.07f, 0.22f}),
              Place(gen::BevelledBox(Vec3{0.28f, 0.17f, 0.3f}, 0.04f), Vec3{0.0f, 0.02f, -0.1f},
                    Vec3{0.0f}, Vec3{1.0f}, kHull),
              Plate(Vec3{0.3f, 0.02f, 0.06f}, Vec3{0.0f, 0.115f, -0.1f}, 0.0f, kTrim),
              Bell(0.06f, 0.12f, Vec3{0.085f, 0.0f, -0.43f}),
              Bell(0.06f, 0.12f, Vec3{-0.085f, 0.0f, -0.43f})};
    Pair(s.hull, Plate, Vec3{0.3f, 0.03f, 0.22f}, Vec3{0.27f, 0.0f, -0.12f}, 16.0f, kHull);
    Pair(s.hull, Plate, Vec3{0.06f, 0.06f, 0.2f}, Vec3{0.42f, 0.0f, -0.2f}, 0.0f, kTrim);
    return s;
}

ShipRecipe Freighter() {
    ShipRecipe s{"Freighter",
               {},
               {Vec3{0.3f, 0.0f, -0.3f}},
               {Vec3{0.19f, 0.0f, -0.36f}, Vec3{-0.19f, 0.0f, -0.36f}, Vec3{0.0f, 0.0f, -0.5f}},
               0.18f};
    s.hull = {Body(0.085f, 0.9f, Vec3{0.0f}),
              Place(gen::Sphere(0.12f, 20, 10), Vec3{0.0f, 0.0f, 0.34f}, Vec3{0.0f},
                    Vec3{1.0f, 0.75f, 1.1f}, kHull),
              Canopy(Vec3{0.0f, 0.07f, 0.38f}, 1.1f),
              Nose(0.05f, 0.14f, Vec3{0.0f, 0.0f, 0.48f}),
              Plate(Vec3{0.46f, 0.04f, 0.06f}, Vec3{0.0f, 0.0f, 0.12f}),
              Plate(Vec3{0.46f, 0.04f, 0.06f}, Vec3{0.0f, 0.0f, -0.18f}),
              Bell(0.055f, 0.1f, Vec3{0.0f, 0.0f, -0.44f})};
    // The containers and their bells do not fit the signature Pair takes, so the loop places both
    // sides itself. Nothing here is swept, so changing the sign of x is enough to mirror it.
    for (float x : {0.19f, -0.19f}) {
        s.hull.push_back(Place(gen::BevelledBox(Vec3{0.14f, 0.13f, 0.44f}, 0.03f),
                               Vec3{x, 0.0f, -0.05f}, Vec3{0.0f}, Vec3{1.0f}, kHull));
        // The bands are slightly larger than the container (0.15 by 0.135 against 0.14 by 0.13),
        // so their faces stand just outside it instead of coinciding and flickering.
        s.hull.push_back(Plate(Vec3{0.15f, 0.135f, 0.05f}, Vec3{x, 0.0f, 0.08f}, 0.0f, kTrim));
        s.hull.push_back(Plate(Vec3{0.15f, 0.135f, 0.05f}, Vec3{x, 0.0f, -0.14f}, 0.0f, kTrim));
        s.hull.push_back(Bell(0.05f, 0.08f, Vec3{x, 0.0f, -0.3f}));
    }
    return s;
}

ShipRecipe Bulwark() {
    // The only model with two thrust points a side. Their x of 0.33 is the outer face of the trim
    // plates added below (0.31 plus half of 0.04), so widening the armour means moving them as
    // well.
    ShipRecipe s{"Bulwark",
               {},
               {Vec3{0.33f, 0.0f, 0.14f}, Vec3{0.33f, 0.0f, -0.22f}},
               {Vec3{0.09f, 0.0f, -0.42f}, Vec3{-0.09f, 0.0f, -0.42f}, Vec3{0.22f, 0.0f, -0.36f},
                Vec3{-0.22f, 0.0f, -0.36f}},
               0.17f};
    // The nose cone is scaled to meet the box: 0.16 times 1.15 gives a half-width of 0.184 against
    // the box's 0.19, and 0.16 times 0.45 a half-height of 0.072 against 0.075.
    s.hull = {Place(gen::BevelledBox(Vec3{0.38f, 0.15f, 0.6f}, 0.07f), Vec3{0.0f}, Vec3{0.0f},
                    Vec3{1.0f}, kHull),
              Place(gen::Cone(0.16f, 0.24f, 20), Vec3{0.0f, 0.0f, 0.41f}, Vec3{90.0f, 0.0f, 0.0f},
                    Vec3{1.15f, 1.0f, 0.45f}, kHull),
              Canopy(Vec3{0.0f, 0.085f, 0.2f}, 1.2f),
              Place(gen::Torus(0.3f, 0.035f, 40, 10), Vec3{0.0f, 0.0f, -0.06f}, Vec3{0.0f},
                    Vec3{1.0f, 1.0f, 0.9f}, kTrim),
              Bell(0.055f, 0.1f, Vec3{0.09f, 0.0f, -0.34f}),
              Bell(0.055f, 0.1f, Vec3{-0.09f, 0.0f, -0.34f})};
    Pair(s.hull, Plate, Vec3{0.1f, 0.12f, 0.42f}, Vec3{0.25f, 0.0f, -0.05f}, 0.0f, kHull);
    Pair(s.hull, Plate, Vec3{0.04f, 0.125f, 0.36f}, Vec3{0.31f, 0.0f, -0.05f}, 0.0f, kTrim);
    s.hull.push_back(Bell(0.045f, 0.08f, Vec3{0.22f, 0.0f, -0.3f}));
    s.hull.push_back(Bell(0.045f, 0.08f, Vec3{-0.22f, 0.0f, -0.3f}));
    return s;
}

// The builder keeps its own copy of the recipe, because it runs whenever a ship is made, long
// after the recipe function has returned.
engine::Prefab MakeShip(ShipRecipe recipe) {
    return engine::Prefab{
        "Ship " + recipe.name, [recipe](engine::GameObject& root) {
            root.name = "Ship " + recipe.name;
            root.transform().SetLocalScale(Vec3{kModelScale});
            auto& r = root.AddComponent<engine::MeshRenderer>();
            r.mesh = fleet_look::MergedMesh("Ship " + recipe.name, recipe.hull);
            // A new model starts with the living hull, whatever the state of the ship that
            // receives it.
            r.SetSharedMaterial(ShipMaterials()[0]);
            // Only the right-hand points become children. The name must stay exact, since the
            // thrusters are attached to direct children called this.
            for (Vec3 p : recipe.thrustPoints)
                root.CreateChild("ThrustPoint").transform().SetLocalPosition(p);
            // Numbers the effects so that their names differ within a ship: the courier gets
            // Engine0 to Engine2.
            int i = 0;
            for (Vec3 p : recipe.engines) {
                const std::string n = "Engine" + std::to_string(i++);
                fleet_look::AddGlow(root, n + "Glow", p, kEngineGlow, recipe.engineSize);
                engine::GameObject& exhaust = fleet_look::EffectChild(root, n + "Exhaust", p);
                // A flame streams along its object's forward axis, so the exhaust faces backward;
                // unturned, it would blow over the hull toward the nose.
                exhaust.transform().SetLocalRotation(engine::LookRotation(engine::kBack));
                fleet_look::FlameLook look;
                look.color = Color{0.55f, 0.9f, 1.0f, 0.9f};
                look.tail = Color{0.2f, 0.35f, 1.0f, 1.0f};
                // The flame scales with the engine: 0.24 on the skiff gives 0.132, 0.17 on the
                // bulwark about 0.094.
                look.size = recipe.engineSize * 0.55f;
                // At this speed a particle travels about 0.28 units in its 0.2 seconds, and 30 a
                // second keep about six alive per engine.
                look.speed = 1.4f;
                look.lifetime = 0.2f;
                look.rate = 30.0f;
                look.spread = 4.0f;
                fleet_look::AddFlame(exhaust, look);
            }
        }};
}

}  // namespace

// The position in the list is the cargo-space level, 0 to 4, so reordering it changes which ship a
// level gives.
std::vector<engine::Prefab> ShipModels() {
    return {MakeShip(Skiff()), MakeShip(Courier()), MakeShip(Hauler()), MakeShip(Freighter()),
            MakeShip(Bulwark())};
}

std::array<engine::MaterialPtr, 2> ShipMaterials() {
    // Built once, on the first call. Later calls copy the array but not the materials, so every
    // caller holds the same two, and changing one shows on all ships that wear it.
    static const std::array<engine::MaterialPtr, 2> materials = [] {
        auto alive = std::make_shared<engine::Material>("FleetHull");
        alive->SetColor(Color{1.0f});
        alive->SetColor("_RimColor", Color{0.35f, 0.85f, 1.0f, 0.6f});
        alive->SetColor("_WhiteOut", Color{0.0f, 0.0f, 0.0f, 1.0f});
        auto out = std::make_shared<engine::Material>("FleetHullKnockedOut");
        out->SetColor(Color{0.3f, 0.28f, 0.28f, 1.0f});
        out->SetColor("_RimColor", Color{0.9f, 0.18f, 0.1f, 0.4f});
        out->SetColor("_WhiteOut", Color{0.0f, 0.0f, 0.0f, 1.0f});
        return std::array<engine::MaterialPtr, 2>{alive, out};
    }();
    return materials;
}

std::vector<engine::TexturePtr> HullTextures() {
    // Plainer plating at the first level, finer and warmer armour as the hulls toughen.
    static const std::vector<engine::TexturePtr> textures = {
        gen::PanelTexture(128, 901, Color{0.86f, 0.88f, 0.91f, 1.0f},
                          Color{0.5f, 0.53f, 0.58f, 1.0f}, 3),
        gen::PanelTexture(128, 902, Color{0.8f, 0.88f, 0.96f, 1.0f}, Color{0.4f, 0.48f, 0.6f, 1.0f},
                          4),
        gen::PanelTexture(128, 903, Color{0.72f, 0.78f, 0.88f, 1.0f},
                          Color{0.3f, 0.34f, 0.44f, 1.0f}, 5),
        gen::PanelTexture(128, 904, Color{0.96f, 0.88f, 0.7f, 1.0f}, Color{0.5f, 0.38f, 0.2f, 1.0f},
                          6),
    };
    // The list is copied but the textures are shared; its order is the hits-taken level, 0 to 3.
    return textures;
}

engine::Prefab ShipMarker() {
    return engine::Prefab{
        "ShipMarker", [](engine::GameObject& root) {
            root.name = "ShipMarker";
            // The marker is not part of the hull: this tag keeps recolouring, retexturing and
            // whiteout off it and lets it vanish with a knocked-out ship.
            root.tag = "Effect";
            static const engine::MaterialPtr glow =
                fleet_look::GlowMaterial("ShipMarker", Color{1.1f, 0.85f, 0.35f, 0.7f});
            auto& ring = root.AddComponent<engine::MeshRenderer>();
            // A thin circle outside the ship: the longest hull reaches about 0.67 ahead of its
            // centre once scaled, and the hit sphere's radius is 0.6.
            ring.mesh = gen::Ring(0.74f, 0.765f, 72);
            ring.SetSharedMaterial(glow);
            // Beyond the ring's outer edge of 0.765 along +Z, the way the nose points, so it shows
            // where ship 0 aims.
            engine::GameObject& chevron =
                fleet_look::EffectChild(root, "Chevron", Vec3{0.0f, 0.0f, 0.9f});
            auto& tip = chevron.AddComponent<engine::MeshRenderer>();
            // A three-sided cone laid along +Z and squashed to a fifth of its height becomes a
            // flat arrowhead.
            tip.mesh = fleet_look::MergedMesh(
                "ShipMarkerChevron", {Place(gen::Cone(0.08f, 0.14f, 3), Vec3{0.0f},
                                            Vec3{90.0f, 0.0f, 0.0f}, Vec3{1.0f, 1.0f, 0.2f})});
            tip.SetSharedMaterial(glow);
        }};
}

std::vector<SoundRef> HitSounds() {
    return {SoundRef("ship_hit_1"), SoundRef("ship_hit_2")};
}

}  // namespace game::fleet_templates
