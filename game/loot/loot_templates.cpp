/*
 * Describes loot and the augment orb as prefabs, each a name plus a function that puts the
 * components on a root object. The three loot kinds go through one template function and differ in
 * their component and their look, while the orb has a build of its own. EquipSpawner hands all
 * four to the spawner. EnsureLootCollector makes the trigger whose layer PickUpMan checks for, so
 * homing loot depends on it to be collected before its time limit.
 */
#include "game/loot/loot_templates.hpp"

#include <string>

#include "engine/physics/sphere_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/layers.hpp"
#include "game/core/play_field.hpp"
#include "game/loot/augment_orb.hpp"
#include "game/loot/loot_models.hpp"
#include "game/loot/pickup_kinds.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/shell/constant_rotate.hpp"

namespace game::loot_templates {

namespace {

constexpr const char* kCollectorName = "LootCollector";

// What differs between the loot kinds. The radius and trail width are in authored units and are
// multiplied by kModelScale in Loot; the inertia is used as it stands.
struct LootLook {
    engine::MeshPtr mesh;
    engine::MaterialPtr material;
    float radius;      // of the trigger
    float inertia;     // of the tumble, small for small things
    float trailWidth;  // at the item
};

// The common build: the kind on the root (pickups layer), its model, a small trigger and the
// trail. The tumble slows under drag until homing begins.
template <typename Kind>
engine::Prefab Loot(std::string name, LootLook look) {
    // The name and look are captured by value because the function outlives this call. The copies
    // still point to the same mesh and material.
    return engine::Prefab{name, [name, look](engine::GameObject& root) {
                              root.name = name;
                              root.layer = kLayerPickups;
                              auto& model = root.AddComponent<engine::MeshRenderer>();
                              model.mesh = look.mesh;
                              model.SetSharedMaterial(look.material);
                              auto& col = root.AddComponent<engine::SphereCollider>();
                              // The model's enlargement is baked into its vertices and not into
                              // the object's scale, so the trigger has to be enlarged by hand: a
                              // coin's 0.2 becomes 0.36, a little more than its 0.306 disc.
                              col.radius = look.radius * loot_models::kModelScale;
                              col.isTrigger = true;
                              // PickUpMan::Start looks up the renderer above and the trail below,
                              // so both belong to the template and must exist before Start runs.
                              auto& kind = root.AddComponent<Kind>();
                              // Holds only for the tumble: PickUpMan::StartMoving sets the drag to
                              // zero when homing begins.
                              kind.rb.drag = 2.2f;
                              kind.rb.angularDrag = 0.4f;
                              kind.rb.inertia = look.inertia;
                              loot_models::AddTrail(
                                  root, look.trailWidth * loot_models::kModelScale, 0.5f);
                          }};
}

}  // namespace

engine::Prefab Coin() {
    return Loot<PickupCoin>(
        "Coin", {loot_models::CoinMesh(), loot_models::LitMaterial(loot_models::Surface::Coin),
                 0.2f, 0.01f, 0.11f});
}

engine::Prefab Mineral() {
    return Loot<PickupMineral>(
        "Mineral", {loot_models::MineralMesh(),
                    loot_models::LitMaterial(loot_models::Surface::Mineral), 0.2f, 0.012f, 0.1f});
}

engine::Prefab Power() {
    return Loot<PickupPower>(
        "PowerCharge",
        {loot_models::PowerCellMesh(), loot_models::LitMaterial(loot_models::Surface::PowerCell),
         0.22f, 0.015f, 0.13f});
}

engine::Prefab AugmentOrb() {
    return engine::Prefab{
        "AugmentOrb", [](engine::GameObject& root) {
            root.name = "AugmentOrb";
            root.layer = kLayerPickups;
            auto& skin = root.AddComponent<engine::MeshRenderer>();
            skin.mesh = loot_models::OrbMesh();
            skin.SetSharedMaterial(loot_models::LitMaterial(loot_models::Surface::OrbSkin));
            auto& col = root.AddComponent<engine::SphereCollider>();
            // In the same authored units as the orb's mesh, without kModelScale, and slightly
            // wider than its 0.17 skin.
            col.radius = 0.18f;
            col.isTrigger = true;
            // The halo leans toward the camera so it reads as a ring, and slowly
            // rolls over.
            engine::GameObject& halo = root.CreateChild("Halo");
            halo.tag = "Effect";
            halo.AddComponent<ConstantRotate>().Init(engine::Vec3{70.0f, 0.0f, 15.0f},
                                                     engine::Vec3{0.0f, 0.0f, 55.0f});
            auto& ring = halo.AddComponent<engine::MeshRenderer>();
            ring.mesh = loot_models::OrbHaloMesh();
            ring.SetSharedMaterial(loot_models::GlowMaterial());
            // The qualifier is needed: inside this namespace the plain name means the function
            // AugmentOrb, which hides the class.
            root.AddComponent<game::AugmentOrb>();
        }};
}

void EquipSpawner(EnemiesMan& spawner) {
    spawner.coinPrefab = Coin();
    spawner.mineralPrefab = Mineral();
    spawner.powerPrefab = Power();
    spawner.augmentOrbPrefab = AugmentOrb();
    // The kinds read these names from the spawner when they are collected. The power charge takes
    // its sound from PowerupMan, so none is set here.
    spawner.coinSound = "coin";
    spawner.mineralSound = "mineral";
}

engine::GameObject& EnsureLootCollector(engine::Scene& scene) {
    // Looking it up by name makes repeated calls harmless; one that is found is returned
    // unchanged.
    if (engine::GameObject* found = scene.Find(kCollectorName)) return *found;
    engine::GameObject& collector = scene.CreateObject(kCollectorName);
    collector.layer = kLayerLootCollector;
    auto& sphere = collector.AddComponent<engine::SphereCollider>();
    // With the planet's own radius, loot is collected as it touches the surface and not only at
    // the centre.
    sphere.radius = kHomePlanetRadius;
    sphere.isTrigger = true;
    return collector;
}

}  // namespace game::loot_templates
