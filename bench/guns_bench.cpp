// Cost of the gun structures in a fight: one frame of the machine gun, photon blaster, flak
// cannon and missile silo firing at their targets, with physics and a game tick every sixth
// frame, in the headless game; against the same frame with the targets but no guns.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/planet_templates.hpp"
#include "game/defences/structure.hpp"
#include "game/defences/structure_templates.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/fleet/fleet_templates.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/save_file.hpp"
#include "game/scene/layers.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/reactor_upgrade_man.hpp"

namespace {

namespace fs = std::filesystem;

// Owns a headless app and its save folder. Use one at a time: the managers are reached through
// static instances, and a second object in this process would wipe the same folder, whose name
// depends on the process id alone.
class Fight {
public:
    explicit Fight(int guns)
        : folder_(fs::temp_directory_path() /
                  ("halcyra-guns-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        game::SaveData save =
            game::FreshSaveData(game::FreshGameSettings{}, std::chrono::system_clock::now());
        // The last valid index of the slot table: a table of five planets would give 4.
        save.planetData.planetLevel =
            static_cast<int>(std::size(game::planet_templates::kSlotCounts)) - 1;
        // Written before the scene loads, so the save is on disk when Build hands this folder to
        // DataMan.
        game::SaveFile(folder_).Write(save);
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = folder_.string();
        app_ = std::make_unique<engine::App>(o);
        app_->Init();
        app_->AddSubsystem<engine::AudioSystem>();
        app_->AddSubsystem<engine::Physics>();
        app_->RegisterScene(0, "Fight", [this](engine::Scene& s) { Build(s); });
        app_->LoadScene(0);
        // A frame of zero length runs the new scene once without advancing time, before the static
        // instances are used below.
        app_->Frame(0.0f);
        // Stops the level controller from ticking by itself; otherwise its ticks would add to
        // those that Frame raises.
        game::LevelMan::instance->SetEnabled(false);
        game::PlanetMan& planet = *game::PlanetMan::instance;
        // The kind is an index into the structureTypes list set in Build, and back() is the
        // structure just placed. Its target goes 3 units up and 2 forward along the structure's
        // own axes.
        for (int kind = 0; kind < 4; ++kind) {
            planet.InitSingleStructure(kind, 30);
            const game::Structure& s = *planet.currentStructures.back();
            Ship(s.transform().Position() + s.transform().Up() * 3.0f +
                 s.transform().Forward() * 2.0f);
            // Switched off after its target is placed, so runs with 0 and 4 guns hold the same
            // objects and differ in the active guns alone.
            if (kind >= guns) s.gameObject().SetActive(false);
        }
    }
    ~Fight() {
        // The app goes first, while its data folder still exists. Left to the member destructors,
        // it would outlive the folder.
        app_.reset();
        fs::remove_all(folder_);
    }

    void Frame() {
        app_->Frame(1.0f / 60.0f);
        // Six frames of 1/60 s make a tick every 0.1 s of game time, raised after the frame's own
        // work.
        if (++frame_ % 6 == 0) game::LevelMan::Tick.Invoke();
    }

private:
    void Build(engine::Scene& s) {
        game::SetupLayerMatrix();
        engine::GameObject& temp = s.CreateObject("Effects").CreateChild("Temp");
        temp.CreateChild("BulletHolder");
        temp.CreateChild("PickupHolder");
        auto& root = s.CreateObject("Game");
        root.AddComponent<game::DataMan>().folder = folder_;
        root.AddComponent<game::ReactorUpgradeMan>();
        root.AddComponent<game::EnemiesMan>();
        root.AddComponent<game::SoundPlayer>();
        s.CreateObject("Rig").AddComponent<game::CamShake>();
        auto& planet = s.CreateObject("Planet").AddComponent<game::PlanetMan>();
        planet.planetPrefabs = game::planet_templates::Planets();
        planet.structureBase = game::planet_templates::StructureBase();
        // The order matters: the constructor places these by index, so with one gun the machine
        // gun is the one left on.
        planet.structureTypes = {
            game::structure_templates::MachineGun(), game::structure_templates::PhotonBlaster(),
            game::structure_templates::FlakCannon(), game::structure_templates::MissileSilo()};
        root.AddComponent<game::LevelMan>().upgradeMats = game::fleet_templates::HullTextures();
    }

    // A target that never dies, so the guns keep firing.
    void Ship(engine::Vec3 at) {
        // Needs the loaded scene, so the constructor calls this after LoadScene.
        engine::GameObject& o = app_->scene().CreateObject("Target");
        o.layer = game::kLayerEnemies;
        o.transform().SetPosition(at);
        auto& sphere = o.AddComponent<engine::SphereCollider>();
        sphere.radius = 0.4f;
        // A trigger on a kinematic body without gravity: it can be found and hit, but neither
        // falls nor gets pushed away.
        sphere.isTrigger = true;
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        auto& enemy = o.AddComponent<game::Enemy>();
        enemy.maxHealth = enemy.health = game::MegaInt(1.0e30f);
    }

    fs::path folder_;
    std::unique_ptr<engine::App> app_;
    int frame_ = 0;
};

// Argument: how many of the four guns are switched on.
void BM_GunsInAFight(benchmark::State& state) {
    Fight fight(static_cast<int>(state.range(0)));
    // Into the thick of it: pools out, pellets and missiles in the air.
    for (int i = 0; i < 300; ++i) fight.Frame();
    for (auto _ : state) fight.Frame();
}
BENCHMARK(BM_GunsInAFight)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
