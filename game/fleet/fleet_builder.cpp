/*
 * Assembles the fleet by adding components to one object and linking them to each other and to
 * their content. The order follows the links: the thrusters exist before the ships that point to
 * them, the weapon before the spawner receives it, and the controls before the on-screen buttons
 * that call them. Building the interface yields a set of references, from which the weapon takes
 * its message text and the display component its two groups. Run it once per scene, as the fleet's
 * components are added without looking for earlier ones.
 */
#include "game/fleet/fleet_builder.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/layers.hpp"
#include "game/fleet/auto_play.hpp"
#include "game/fleet/balance_report.hpp"
#include "game/fleet/boundary.hpp"
#include "game/fleet/control_man.hpp"
#include "game/fleet/controls_display.hpp"
#include "game/fleet/fleet_controls.hpp"
#include "game/fleet/fleet_templates.hpp"
#include "game/fleet/joy_stick_man.hpp"
#include "game/fleet/level_tally.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/fleet/thruster_man_player.hpp"
#include "game/fleet/weapon_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/temporary_message.hpp"

namespace game {

namespace {

// `path` may lead through parents, while `name` is used only for a newly created object; the
// caller gets a usable object either way.
engine::GameObject& FindOrCreate(engine::Scene& scene, const char* path, const char* name) {
    if (engine::GameObject* o = scene.Find(path)) return *o;
    return scene.CreateObject(name);
}

engine::GameObject& BulletHolder(engine::Scene& scene) {
    // With the temp object present, its own holder is reused or added there; without it, the
    // holder stands in the scene by itself.
    if (engine::GameObject* temp = scene.Find("Effects/Temp")) {
        if (engine::GameObject* holder = temp->FindChild("FleetBullets")) return *holder;
        return temp->CreateChild("FleetBullets");
    }
    return FindOrCreate(scene, "FleetBullets", "FleetBullets");
}

// The play area's border: the camera manager's box when the scene has one, else a box of
// our own around everything the fleet can reach.
void AddBoundary(engine::Scene& scene) {
    engine::GameObject* box = scene.Find("Boundary");
    // A box the scene already has keeps its own layer, size and trigger setting, and gains only
    // the behaviour if that is lacking.
    if (!box) {
        box = &scene.CreateObject("Boundary");
        box->layer = kLayerBoundary;
        auto& volume = box->AddComponent<engine::BoxCollider>();
        volume.isTrigger = true;
        volume.size = engine::Vec3{70.0f, 70.0f, 20.0f};
    }
    if (!box->GetComponent<Boundary>()) box->AddComponent<Boundary>();
}

engine::GameObject& InterfaceParent(engine::Scene& scene) {
    if (engine::GameObject* hud = scene.Find("HudCanvas/HUD")) return *hud;
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(scene, "FleetCanvas", 1);
    return canvas.gameObject();
}

}  // namespace

void BuildFleet(engine::Scene& scene) {
    engine::GameObject& fleet = FindOrCreate(scene, "Fleet", "Fleet");

    auto& thrusters = fleet.AddComponent<ThrusterManPlayer>();
    thrusters.thrustersPrefabs = fleet_templates::Thrusters();

    auto& ships = fleet.AddComponent<ShipMan>();
    ships.shipPrefabs = fleet_templates::ShipModels();
    ships.materials = fleet_templates::ShipMaterials();
    ships.TakeHitSounds = fleet_templates::HitSounds();
    ships.shipMarkerPrefab = fleet_templates::ShipMarker();
    ships.thrusterInstance = &thrusters;

    auto& weapon = fleet.AddComponent<WeaponMan>();
    weapon.weapons = fleet_templates::Weapons();
    weapon.bulletAugments = fleet_templates::Augments();
    weapon.augmentActiveSound = fleet_templates::AugmentSound();
    weapon.bulletHolder = &BulletHolder(scene);

    auto& controls = fleet.AddComponent<ControlMan>();
    fleet.AddComponent<LevelTally>();

    // This link and the next are made only if their target is already in the scene; one created
    // later would go without the textures or the weapon.
    if (LevelMan* level = scene.FindObjectOfType<LevelMan>(true))
        level->upgradeMats = fleet_templates::HullTextures();
    if (EnemiesMan* enemies = scene.FindObjectOfType<EnemiesMan>(true)) enemies->wMan = &weapon;

    const FleetControls ui = BuildFleetControls(InterfaceParent(scene), controls);
    weapon.augmentMessage = &ui.augmentText;
    // The display sits on the root, outside the two groups it switches, so hiding them does not
    // switch off its own object.
    auto& display = ui.root.AddComponent<ControlsDisplay>();
    display.pads = &ui.pads;
    display.joystick = &ui.joystick;

    AddBoundary(scene);
    if (const engine::App* app = engine::App::Current(); app && app->options().autoplay) {
        fleet.AddComponent<AutoPlay>();
        // A report folder counts only together with autoplay; given alone, it adds nothing.
        if (!app->options().reportDir.empty())
            fleet.AddComponent<BalanceReport>().folder = app->options().reportDir;
    }
}

}  // namespace game
