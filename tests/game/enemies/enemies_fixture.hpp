#pragma once
// A headless game with the spine's managers, physics with the game's layer matrix, the
// planet's hit zone and the spawner loaded with the enemies' templates, driven frame by
// frame. Ships are assembled from chosen templates.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "fight_scene.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/enemy_assembly.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/enemies/tail_manager.hpp"
#include "game/enemies/wing_manager.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_end_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/reactor_upgrade_man.hpp"

namespace game::testing {

// The index of each template in its table.
enum Cockpit { kDart, kWedge, kOrb, kHammer, kManta, kDread };
enum Wing { kNeedle, kScatter, kBuzz, kSeeker, kLance, kHalo };
enum Tail { kSpark, kSpur, kFork, kRing, kPhase, kComet };

class EnemiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("halcyra-enemies-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        app_.reset();
        std::filesystem::remove_all(folder_);
    }

    // `hitZone`: the layer of the planet's collider (17 is the hit zone), or -1 for none.
    void Start(int hitZone = kLayerPlanetHitZone) {
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = folder_.string();
        app_ = std::make_unique<engine::App>(o);
        ASSERT_TRUE(app_->Init());
        app_->AddSubsystem<engine::AudioSystem>();
        app_->AddSubsystem<engine::Physics>();
        app_->RegisterScene(0, "Enemies", [this, hitZone](engine::Scene& s) {
            SetupLayerMatrix();
            AddEffectHolders(s);
            if (hitZone >= 0) {
                engine::GameObject& zone = s.CreateObject("PlanetHitZone");
                zone.layer = hitZone;
                auto& c = zone.AddComponent<engine::SphereCollider>();
                c.radius = 3.0f;
                c.isTrigger = true;
            }
            engine::GameObject& root = AddGameRoot(s, folder_);
            auto& spawner = *root.GetComponent<EnemiesMan>();
            spawner.spawnEffectParticle = SpawnEffectTemplate();
            spawner.destroyEffectSounds = DestroyEffectSounds();
            spawner.destroyBossEffectSounds = DestroyBossEffectSounds();
            root.AddComponent<LevelEndMan>();
            root.AddComponent<SoundPlayer>();
            s.CreateObject("Rig").AddComponent<CamShake>();
            root.AddComponent<LevelMan>();
        });
        app_->LoadScene(0);
        Frame(0.0f);
    }

    void Frame(float dt = 1.0f / 60.0f) { app_->Frame(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    engine::Scene& scene() { return app_->scene(); }
    LevelMan& level() { return *LevelMan::instance; }
    EnemiesMan& spawner() { return *EnemiesMan::instance; }

    // A ship of the chosen templates at `position`, facing the planet; `adjustWing` runs on
    // the wing set before the set-up (to pin its fire rate, say).
    AssembledShip Ship(Cockpit c, Wing w, Tail t, int shipLevel = 0,
                       engine::Vec3 position = {0.0f, 8.0f, 0.0f},
                       std::function<void(WingManager&)> adjustWing = {}) {
        cockpit_ = {spawner().cockpits[c]};
        engine::Prefab wing = spawner().wings[w];
        if (adjustWing) {
            const auto build = wing.build;
            wing.build = [build, adjustWing](engine::GameObject& o) {
                build(o);
                adjustWing(*o.GetComponent<WingManager>());
            };
        }
        wing_ = {wing};
        tail_ = {spawner().tails[t]};
        const engine::Quat facing =
            engine::LookRotation(-position, engine::Vec3{0.0f, 0.0f, -1.0f});
        return AssembleShip(scene(), ShipPartTables{cockpit_, wing_, tail_}, &spawner(), shipLevel,
                            0, false, 1, position, facing, &spawner().transform());
    }

    // Stops the level controller's own tick, so a test raises every tick itself (damage to
    // the planet still goes through the controller).
    void HoldTheTick() { level().SetEnabled(false); }

    // Raises the game tick `n` times, as the level controller does ten times a second.
    static void Ticks(int n) {
        for (int i = 0; i < n; ++i) LevelMan::Tick.Invoke();
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::App> app_;
    std::vector<engine::Prefab> cockpit_, wing_, tail_;
};

}  // namespace game::testing
