#pragma once
// A headless game with the spine's managers in one scene and the save in a folder of its
// own, driven frame by frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/reactor_upgrade_man.hpp"

namespace game::testing {

class SpineTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("halcyra-spine-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        app_.reset();
        engine::Time::SetClockOffset(std::chrono::seconds(0));
        std::filesystem::remove_all(folder_);
    }

    // Builds the scene (with `extra` added to it) and runs its first frame, which loads
    // the save; that frame takes no time, so the game clock starts at zero.
    void Start(std::function<void(engine::Scene&)> extra = {}) {
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = folder_.string();
        app_ = std::make_unique<engine::App>(o);
        ASSERT_TRUE(app_->Init());
        app_->AddSubsystem<engine::AudioSystem>();
        app_->RegisterScene(0, "Spine", [this, extra](engine::Scene& s) {
            auto& root = s.CreateObject("Game");
            auto& data = root.AddComponent<DataMan>();
            data.folder = folder_;
            root.AddComponent<ReactorUpgradeMan>();
            root.AddComponent<EnemiesMan>();
            root.AddComponent<SoundPlayer>();
            s.CreateObject("Rig").AddComponent<CamShake>();
            if (extra) extra(s);
            root.AddComponent<LevelMan>();
        });
        app_->LoadScene(0);
        Frame(0.0f);
    }

    void Frame(float dt = 1.0f / 60.0f) { app_->Frame(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    LevelMan& level() { return *LevelMan::instance; }
    DataMan& data() { return *DataMan::instance; }
    std::filesystem::path SavePath() const { return folder_ / "savedGame.gd"; }

    std::filesystem::path folder_;
    std::unique_ptr<engine::App> app_;
};

}  // namespace game::testing
