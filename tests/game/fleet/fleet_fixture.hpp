#pragma once
// A headless game with the spine's managers, physics with the game's layer matrix, the
// camera rig and the whole fleet as the main scene builds it (controls on a canvas of
// their own), driven frame by frame. Enemies are stand-ins: trigger boxes on the enemy
// layer, or real enemies when a test needs their damage.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/core/layers.hpp"
#include "game/fleet/control_man.hpp"
#include "game/fleet/fleet_builder.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/fleet/thruster_man_player.hpp"
#include "game/fleet/weapon_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/scene/space_backdrop.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "support/scratch_folder.hpp"

namespace game::testing {

class FleetTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override { engine::Input::Reset(); }
    void TearDown() override {
        app_.reset();
        engine::Input::Reset();
    }

    // Builds the scene and runs its first frame (no time), in which the save is loaded
    // and the fleet builds itself. `before` runs on the fresh record before the fleet
    // does (fleet size, upgrade levels).
    void Start(std::function<void(OtherData&)> before = {}, bool autoplay = false) {
        engine::AppOptions o;
        o.headless = true;
        o.autoplay = autoplay;
        o.dataDir = folder_.string();
        app_ = std::make_unique<engine::App>(o);
        ASSERT_TRUE(app_->Init());
        app_->AddSubsystem<engine::AudioSystem>();
        app_->AddSubsystem<engine::Physics>();
        engine::AddInterface(*app_);
        app_->RegisterScene(0, "Fleet", [this, before](engine::Scene& s) {
            SetupLayerMatrix();
            BuildCameraRig(s);
            engine::GameObject& temp = s.CreateObject("Effects").CreateChild("Temp");
            temp.CreateChild("BulletHolder");
            temp.CreateChild("PickupHolder");
            engine::UiFactory::CreateEventSystem(s);
            auto& root = s.CreateObject("Game");
            root.AddComponent<DataMan>().folder = folder_;
            root.AddComponent<ReactorUpgradeMan>();
            root.AddComponent<EnemiesMan>();
            root.AddComponent<SoundPlayer>();
            s.CreateObject("Rig").AddComponent<CamShake>();
            root.AddComponent<LevelMan>();
            if (before) root.AddComponent<RecordEdit>().edit = before;
            BuildFleet(s);
        });
        app_->LoadScene(0);
        Frame(0.0f);
    }

    void Frame(float dt = kFrame) { app_->Frame(dt); }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    // A level runs (the controls read input only then).
    void EnterLevel() { LevelMan::instance->SetInLevel(true); }

    // A trigger box on the enemy layer, like an enemy's collision box.
    engine::GameObject& EnemyStandIn(engine::Vec3 at, engine::Vec3 size = engine::Vec3{1.0f}) {
        engine::GameObject& o = app_->scene().CreateObject("StandIn");
        o.layer = kLayerEnemies;
        o.tag = "Enemy";
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        return o;
    }

    ShipMan& ships() { return *ShipMan::instance; }
    ControlMan& controls() { return *ControlMan::instance; }
    WeaponMan& weapon() { return *WeaponMan::instance; }
    ThrusterManPlayer& thrusters() { return *ships().thrusterInstance; }
    ShipIndevidual& ship(int i) { return *ships().fleet[static_cast<std::size_t>(i)]; }
    engine::Scene& scene() { return app_->scene(); }

    // Edits the loaded record in the first frame, between the load and the fleet's build.
    class RecordEdit : public engine::Component {
    public:
        std::function<void(OtherData&)> edit;
        void Start() override { edit(DataMan::Data()); }
    };

    ScratchFolder scratch_{"fleet"};
    const std::filesystem::path& folder_ = scratch_.path();
    std::unique_ptr<engine::App> app_;
};

}  // namespace game::testing
