// Cost of a structure's target search (one overlap query and the nearest enemy above its
// horizon), with a field of enemies spread over the play plane round the planet, and of a
// whole tick of eight structures on the last planet, in the headless game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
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

// A structure that searches but never fires, so only the search is measured.
class Watcher : public game::Structure {};

class Field {
public:
    explicit Field(int enemies)
        : folder_(fs::temp_directory_path() /
                  ("halcyra-defences-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        game::SaveData save =
            game::FreshSaveData(game::FreshGameSettings{}, std::chrono::system_clock::now());
        save.planetData.planetLevel =
            static_cast<int>(std::size(game::planet_templates::kSlotCounts)) - 1;
        game::SaveFile(folder_).Write(save);
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = folder_.string();
        app_ = std::make_unique<engine::App>(o);
        app_->Init();
        app_->AddSubsystem<engine::AudioSystem>();
        app_->AddSubsystem<engine::Physics>();
        app_->RegisterScene(0, "Field", [this](engine::Scene& s) { Build(s); });
        app_->LoadScene(0);
        app_->Frame(0.0f);
        game::LevelMan::instance->SetEnabled(false);
        game::PlanetMan& planet = *game::PlanetMan::instance;
        for (int kind = 0; kind < 8; ++kind) planet.InitSingleStructure(kind, 1);
        // Spread over the orbits the enemies fly, golden-angle apart.
        for (int i = 0; i < enemies; ++i) {
            const float a = static_cast<float>(i) * 2.39996f;
            const float r = 3.0f + 5.0f * static_cast<float>(i % 7) / 6.0f;
            Enemy(engine::Vec3{r * std::cos(a), r * std::sin(a), 0.0f});
        }
        engine::Physics::SyncTransforms();
    }
    ~Field() {
        app_.reset();
        fs::remove_all(folder_);
    }

    game::Structure& First() { return *game::PlanetMan::instance->currentStructures.front(); }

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
        const engine::Prefab watcher{"Watcher", [](engine::GameObject& o) {
                                         o.AddComponent<Watcher>().structureName = "Watcher";
                                     }};
        planet.structureTypes.assign(8, watcher);
        root.AddComponent<game::LevelMan>().upgradeMats = game::fleet_templates::HullTextures();
    }

    void Enemy(engine::Vec3 at) {
        engine::GameObject& o = app_->scene().CreateObject("Target");
        o.layer = game::kLayerEnemies;
        o.transform().SetPosition(at);
        auto& sphere = o.AddComponent<engine::SphereCollider>();
        sphere.radius = 0.4f;
        sphere.isTrigger = true;
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        o.AddComponent<game::Enemy>();
    }

    fs::path folder_;
    std::unique_ptr<engine::App> app_;
};

// Argument: the number of enemies on the field.
void BM_StructureTargetSearch(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    game::Structure& s = field.First();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.FindTarget(0.0f, game::Structure::kTargetDistance));
}
BENCHMARK(BM_StructureTargetSearch)->Arg(0)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

// One game tick of eight structures that all search (none is reloading).
void BM_EightStructuresTick(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& s : game::PlanetMan::instance->currentStructures) s->reloadTickCount = 0;
        game::LevelMan::Tick.Invoke();
    }
}
BENCHMARK(BM_EightStructuresTick)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
