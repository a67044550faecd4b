#pragma once
// A headless game for the planet's defences: physics with the game's layer matrix, the
// save game in a scratch folder, the level controller with the fleet's upgrade textures,
// the spawner, the sound player, the payout panel on a canvas, a sun, the atmosphere and the
// planet manager with the planet models and the base plate. The save is loaded on the first frame,
// which builds the planet and the structures it names.
//
// Structures are placed by kind on their slot at a level; enemies are stand-ins: real
// enemies on the enemy layer with a trigger sphere, placed where a test needs them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/core/layers.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/planet_templates.hpp"
#include "game/defences/structure.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/fleet/fleet_templates.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/payout_ui_man.hpp"
#include "game/progression/save_file.hpp"
#include "game/scene/payout_panel.hpp"
#include "game/scene/space_backdrop.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "support/scratch_folder.hpp"

namespace game::testing {

class DefencesTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Tests that start over within themselves call TearDown and SetUp: the next start
    // finds an empty save folder.
    void TearDown() override {
        app_.reset();
        scratch_.Clear();
    }

    // Writes a save game for the next Start: a fresh game edited by `edit` (planet level,
    // structure levels, money...).
    void WriteSave(const std::function<void(SaveData&)>& edit) {
        SaveData save = FreshSaveData(FreshGameSettings{}, std::chrono::system_clock::now());
        save.otherData.currentLevel = 1;
        if (edit) edit(save);
        ASSERT_TRUE(SaveFile(folder_).Write(save));
    }

    // Builds the scene with `kinds` as the planet's structure templates (kind index = slot
    // index) and runs its first frame, which loads the save written by WriteSave. Without
    // one the game starts on the last planet model, whose slots take every kind.
    void Start(std::vector<engine::Prefab> kinds = {}) {
        if (!SaveFile(folder_).Exists())
            WriteSave([](SaveData& s) {
                s.planetData.planetLevel =
                    static_cast<int>(std::size(planet_templates::kSlotCounts)) - 1;
            });
        Build(std::move(kinds));
    }
    // As Start, but without a save: a new game on the first planet.
    void StartNewGame(std::vector<engine::Prefab> kinds = {}) { Build(std::move(kinds)); }

    void Build(std::vector<engine::Prefab> kinds) {
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = folder_.string();
        app_ = std::make_unique<engine::App>(o);
        ASSERT_TRUE(app_->Init());
        app_->AddSubsystem<engine::AudioSystem>();
        app_->AddSubsystem<engine::Physics>();
        engine::AddInterface(*app_);
        app_->RegisterScene(0, "Defences", [this, kinds](engine::Scene& s) {
            SetupLayerMatrix();
            engine::GameObject& temp = s.CreateObject("Effects").CreateChild("Temp");
            temp.CreateChild("BulletHolder");
            temp.CreateChild("PickupHolder");
            engine::Canvas& canvas = engine::UiFactory::CreateCanvas(s, "HudCanvas", 0);
            PayoutUIMan& payouts = BuildPayoutPanel(
                canvas.gameObject(), engine::Vec2{0.0f, 1.0f}, engine::Vec2{0.0f, 1.0f},
                engine::Vec2{20.0f, -120.0f}, engine::Vec2{380.0f, 200.0f});
            engine::Text& income =
                engine::UiFactory::CreateText(canvas.gameObject(), "Income", "", 16.0f);
            auto& root = s.CreateObject("Game");
            root.AddComponent<DataMan>().folder = folder_;
            root.AddComponent<ReactorUpgradeMan>();
            root.AddComponent<EnemiesMan>();
            root.AddComponent<SoundPlayer>();
            s.CreateObject("Rig").AddComponent<CamShake>();
            auto& planet = s.CreateObject("Planet").AddComponent<PlanetMan>();
            planet.planetPrefabs = planet_templates::Planets();
            planet.structureBase = planet_templates::StructureBase();
            planet.structureTypes = kinds;
            planet.atmos = &BuildAtmosphere(s);
            s.CreateObject("Sun").AddComponent<engine::Light>();
            auto& level = root.AddComponent<LevelMan>();
            level.payoutUIMan = &payouts;
            level.txtIncome = &income;
            level.upgradeMats = fleet_templates::HullTextures();
        });
        app_->LoadScene(0);
        Frame(0.0f);
    }

    void Frame(float dt = kFrame) { app_->Frame(dt); }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Stops the level controller's own tick, so a test raises every tick itself.
    void HoldTheTick() { level().SetEnabled(false); }
    // Raises the game tick `n` times, as the level controller does ten times a second.
    static void Ticks(int n) {
        for (int i = 0; i < n; ++i) LevelMan::Tick.Invoke();
    }

    // Builds kind `kind` (its template must be in the kinds given to Start) on its slot at
    // `level`, as the shop does; null when the planet has no slot for it.
    Structure* Place(int kind, int level = 1) {
        const std::size_t before = planet().currentStructures.size();
        planet().InitSingleStructure(kind, level);
        if (planet().currentStructures.size() == before) return nullptr;
        return planet().currentStructures.back().Get();
    }

    // A real enemy on the enemy layer at `at`, with a trigger sphere of `radius` and
    // `health`; the physics world sees it at once.
    Enemy& EnemyAt(engine::Vec3 at, MegaInt health = MegaInt(1.0e9f), float radius = 0.3f) {
        engine::GameObject& o = scene().CreateObject("StandIn");
        o.layer = kLayerEnemies;
        o.tag = "Enemy";
        o.transform().SetPosition(at);
        auto& sphere = o.AddComponent<engine::SphereCollider>();
        sphere.radius = radius;
        sphere.isTrigger = true;
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        auto& enemy = o.AddComponent<Enemy>();
        enemy.EnemiesManInstance = &spawner();
        enemy.maxHealth = health;
        enemy.health = health;
        engine::Physics::SyncTransforms();
        return enemy;
    }

    // A point `distance` from a structure, `height` of it above its horizon (along its up)
    // and the rest along its front.
    static engine::Vec3 FromStructure(const Structure& s, float distance, float height) {
        const engine::Transform& t = s.transform();
        const float along = std::sqrt(std::max(0.0f, distance * distance - height * height));
        return t.Position() + t.Up() * height + t.Forward() * along;
    }

    engine::Scene& scene() { return app_->scene(); }
    LevelMan& level() { return *LevelMan::instance; }
    EnemiesMan& spawner() { return *EnemiesMan::instance; }
    PlanetMan& planet() { return *PlanetMan::instance; }
    PayoutUIMan& payouts() { return *level().payoutUIMan; }

    ScratchFolder scratch_{"defences"};
    const std::filesystem::path& folder_ = scratch_.path();
    std::unique_ptr<engine::App> app_;
};

}  // namespace game::testing
