#pragma once
// The main scene headless with a fresh save of its own, for the story: the level-end
// checks, the menu's locks and glows and the speech catalogue as the game builds them.
// Records which achievements were reported.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/progression/achi_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_end_man.hpp"
#include "game/progression/progress_manager.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/scene/scenes.hpp"
#include "game/shell/glow_ui.hpp"

namespace game::testing {

class StoryTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("halcyra-story-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        Open();
    }
    void TearDown() override {
        app_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Starts the game on the save in the folder (a fresh one the first time).
    void Open() {
        app_.reset();
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = folder_.string();
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app_ = std::make_unique<engine::App>(o);
        ASSERT_TRUE(app_->Init());
        app_->AddSubsystem<engine::Physics>();
        app_->AddSubsystem<engine::AudioSystem>();
        engine::AddInterface(*app_);
        RegisterScenes(*app_);
        app_->LoadScene(kMainScene);
        AchiMan::achievementUnlocked.Subscribe([this](int a) { achievements.push_back(a); });
        Seconds(1.0f);
    }
    // Saves, waits for the file and starts the game again on it.
    void Restart() {
        DataMan::instance->Save("test");
        DataMan::instance->WaitForSaves();
        Open();
    }

    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame); ++i) app_->Frame(kFrame);
    }
    // Taps through every speech waiting for the box; at most `limit` seconds.
    void ReadAll(float limit = 120.0f) {
        TextBoxMan* box = TextBoxMan::instance;
        for (int i = 0; i < static_cast<int>(limit / kFrame) && box->speechInProgress; ++i) {
            if (box->AcceptsTaps()) box->SetSpeechNext();
            app_->Frame(kFrame);
        }
    }

    OtherData& data() { return DataMan::Data(); }
    LevelEndMan& levelEnd() { return *LevelEndMan::instance; }
    ProgressManager& progress() { return *ProgressManager::instance; }
    std::vector<std::string>& read() { return data().readSpeechNames; }
    void SetPlanet(int p) { DataMan::instance->planetData.planetLevel = p; }
    // On `planet` at `level` (one without a planet step), the last stories begun and the
    // next to tell `index`.
    void AtLastStory(int planet, int level, int index) {
        SetPlanet(planet);
        data().currentLevel = level;
        data().lastStoryPlayed = true;
        data().lastStoryIndex = index;
    }

    // The blocks and glows standing now, in index order.
    std::vector<int> Blocked() {
        std::vector<int> out;
        for (int b = 0; b < ProgressManager::kBlockCount; ++b)
            if (progress().IsBlocked(b)) out.push_back(b);
        return out;
    }
    std::vector<int> Glowing() {
        std::vector<int> out;
        for (int g = 0; g < GlowUI::kGlowCount; ++g) {
            const engine::GameObject* glow = GlowUI::instance->glowObjects[g].Get();
            EXPECT_NE(glow, nullptr) << "glow " << g;
            if (glow && glow->ActiveSelf()) out.push_back(g);
        }
        return out;
    }
    void ClearGlows() {
        for (int g = 0; g < GlowUI::kGlowCount; ++g) GlowUI::SetGlow(g, false);
    }

    std::vector<int> achievements;
    std::filesystem::path folder_;
    std::unique_ptr<engine::App> app_;
};

}  // namespace game::testing
