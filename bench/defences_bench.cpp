// Cost of the planet's defences in the headless game, on the last planet (whose slots take
// every kind): a structure's target search (one overlap query and the nearest enemy above
// its horizon) with a field of enemies spread over the play plane, a whole tick of eight
// searching structures, and one frame of the four gun structures firing at their targets
// (physics, and a game tick every sixth frame) against the same frame without guns.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/layers.hpp"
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
#include "game/shell/cam_shake.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/reactor_upgrade_man.hpp"

namespace {

namespace fs = std::filesystem;

// A structure that searches but never fires, so only the search is measured.
class Watcher : public game::Structure {};

// The headless game with the planet's managers and `kinds` as its structure templates; the
// level controller's own tick is held, so each benchmark raises the ticks it wants.
class Field {
public:
    explicit Field(std::vector<engine::Prefab> kinds)
        : folder_(fs::temp_directory_path() /
                  ("halcyra-defences-bench-" + std::to_string(::getpid()))),
          kinds_(std::move(kinds)) {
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
    }
    ~Field() {
        app_.reset();
        fs::remove_all(folder_);
    }

    game::Structure& Place(int kind, int level) {
        game::PlanetMan& planet = *game::PlanetMan::instance;
        planet.InitSingleStructure(kind, level);
        return *planet.currentStructures.back();
    }

    // A target on the enemy layer that never dies, so the structures keep at it.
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
        auto& enemy = o.AddComponent<game::Enemy>();
        enemy.maxHealth = enemy.health = game::MegaInt(1.0e30f);
    }

    void Frame() {
        app_->Frame(1.0f / 60.0f);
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
        planet.structureTypes = kinds_;
        root.AddComponent<game::LevelMan>().upgradeMats = game::fleet_templates::HullTextures();
    }

    fs::path folder_;
    std::vector<engine::Prefab> kinds_;
    std::unique_ptr<engine::App> app_;
    int frame_ = 0;
};

// Eight watchers, one on each slot, and `enemies` spread over the orbits the enemies fly,
// golden-angle apart.
std::unique_ptr<Field> WatchedField(int enemies) {
    const engine::Prefab watcher{"Watcher", [](engine::GameObject& o) {
                                     o.AddComponent<Watcher>().structureName = "Watcher";
                                 }};
    auto field = std::make_unique<Field>(std::vector<engine::Prefab>(8, watcher));
    for (int kind = 0; kind < 8; ++kind) field->Place(kind, 1);
    for (int i = 0; i < enemies; ++i) {
        const float a = static_cast<float>(i) * 2.39996f;
        const float r = 3.0f + 5.0f * static_cast<float>(i % 7) / 6.0f;
        field->Enemy(engine::Vec3{r * std::cos(a), r * std::sin(a), 0.0f});
    }
    engine::Physics::SyncTransforms();
    return field;
}

// Argument: the number of enemies on the field.
void BM_StructureTargetSearch(benchmark::State& state) {
    const auto field = WatchedField(static_cast<int>(state.range(0)));
    game::Structure& s = *game::PlanetMan::instance->currentStructures.front();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.FindTarget(0.0f, game::Structure::kTargetDistance));
}
BENCHMARK(BM_StructureTargetSearch)->Arg(0)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

// One game tick of eight structures that all search (none is reloading).
void BM_EightStructuresTick(benchmark::State& state) {
    const auto field = WatchedField(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& s : game::PlanetMan::instance->currentStructures) s->reloadTickCount = 0;
        game::LevelMan::Tick.Invoke();
    }
}
BENCHMARK(BM_EightStructuresTick)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

// Argument: how many of the four guns are switched on (each has its own target).
void BM_GunsInAFight(benchmark::State& state) {
    Field field(
        {game::structure_templates::MachineGun(), game::structure_templates::PhotonBlaster(),
         game::structure_templates::FlakCannon(), game::structure_templates::MissileSilo()});
    for (int kind = 0; kind < 4; ++kind) {
        game::Structure& s = field.Place(kind, 30);
        field.Enemy(s.transform().Position() + s.transform().Up() * 3.0f +
                    s.transform().Forward() * 2.0f);
        if (kind >= state.range(0)) s.gameObject().SetActive(false);
    }
    // Into the thick of it: pools out, pellets and missiles in the air.
    for (int i = 0; i < 300; ++i) field.Frame();
    for (auto _ : state) field.Frame();
}
BENCHMARK(BM_GunsInAFight)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
