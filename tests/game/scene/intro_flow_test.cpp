// The way into the game: the intro fades in, a click anywhere fades it out and opens the
// main scene with a fresh game's counters, and so do Enter and the pad's A; Escape on the
// intro quits. Its planet is baked
// while the first frames are drawn and is dressed with its surface when the bake is done.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/time.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/save_file.hpp"
#include "game/scene/scenes.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/sound_player.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

class IntroFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("halcyra-intro-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        Open();
    }
    // Starts the program on the intro with whatever the data folder holds.
    void Open() {
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = folder_.string();
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app_ = std::make_unique<engine::App>(o);
        ASSERT_TRUE(app_->Init());
        app_->AddSubsystem<engine::AudioSystem>();
        engine::AddInterface(*app_);
        RegisterScenes(*app_);
        app_->LoadScene(kIntroScene);
    }
    void TearDown() override {
        app_.reset();
        fs::remove_all(folder_);
    }

    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) app_->Frame(1.0f / 60.0f);
    }
    std::string TextOf(const char* name) const {
        for (engine::Text* t : app_->scene().FindObjectsOfType<engine::Text>())
            if (t->gameObject().name == name) return t->text;
        return "<no " + std::string(name) + ">";
    }

    fs::path folder_;
    std::unique_ptr<engine::App> app_;
};

TEST_F(IntroFlowTest, AClickAnywhereOpensTheGameWithFreshCounters) {
    Seconds(4.0f);  // the black fades away and the prompt appears
    ASSERT_EQ(app_->ActiveSceneIndex(), kIntroScene);
    EXPECT_EQ(TextOf("Title"), "HALCYRA");

    engine::ScriptedInput::Click({200.0f, 600.0f});
    Seconds(3.0f);
    ASSERT_EQ(app_->ActiveSceneIndex(), kMainScene);
    ASSERT_NE(LevelMan::instance, nullptr);
    EXPECT_EQ(TextOf("Level"), "Level 000");
    EXPECT_EQ(TextOf("Money"), "$0");
    EXPECT_FALSE(app_->QuitRequested());
}

TEST_F(IntroFlowTest, EnterOrThePadsAOpensTheGameFromTheFocusedBegin) {
    for (const engine::KeyCode key : {engine::KeyCode::Return, engine::KeyCode::PadA}) {
        SCOPED_TRACE(engine::KeyName(key));
        app_.reset();
        Open();
        Seconds(4.0f);
        ASSERT_EQ(app_->ActiveSceneIndex(), kIntroScene);
        engine::ScriptedInput::TapKey(key);
        Seconds(4.0f);
        EXPECT_EQ(app_->ActiveSceneIndex(), kMainScene);
        EXPECT_FALSE(app_->QuitRequested());
    }
}

TEST_F(IntroFlowTest, ThePlanetIsDressedWithItsSurfaceOnceItIsBaked) {
    engine::GameObject* planet = app_->scene().Find("Planet");
    ASSERT_NE(planet, nullptr);
    auto* renderer = planet->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The bake runs beside the frames; a generous bound only guards against a hang.
    for (int i = 0; i < 2000 && !renderer->mesh; ++i) {
        app_->Frame(1.0f / 60.0f);
        if (!renderer->mesh) ::usleep(5000);
    }
    ASSERT_NE(renderer->mesh, nullptr) << "the baked planet never arrived";
    EXPECT_NE(renderer->SharedMaterial()->mainTexture(), nullptr) << "dressed with its map";
}

TEST_F(IntroFlowTest, EscapeOnTheIntroQuits) {
    Seconds(0.5f);
    engine::ScriptedInput::TapKey(engine::KeyCode::Escape);
    Seconds(0.2f);
    EXPECT_TRUE(app_->QuitRequested());
    EXPECT_EQ(app_->ActiveSceneIndex(), kIntroScene);
}

// The start screen is the first thing a player hears: the music plays at the saved
// volumes, or at the defaults on a first start, and falls silent when the window loses
// the focus.
TEST_F(IntroFlowTest, TheMusicPlaysAtTheSavedVolumesAndMutesWithoutTheFocus) {
    struct Case {
        const char* name;
        std::optional<std::vector<float>> saved;  // none: a first start
    };
    const std::vector<float> defaults = FreshSaveData({}, {}).otherData.soundVolumes;
    for (const Case& c : {Case{"first start", std::nullopt},
                          Case{"saved", std::vector<float>{0.8f, 1.0f, 1.0f, 1.0f, 0.5f}}}) {
        app_.reset();
        fs::remove_all(folder_);
        if (c.saved) {
            SaveData save = FreshSaveData({}, engine::Time::Now());
            save.otherData.soundVolumes = *c.saved;
            fs::create_directories(folder_);
            ASSERT_TRUE(SaveFile(folder_).Write(save));
        }
        Open();
        Seconds(0.5f);
        ASSERT_NE(MusicPlayer::instance, nullptr) << c.name;
        const std::vector<float>& v = c.saved ? *c.saved : defaults;
        EXPECT_FLOAT_EQ(MusicPlayer::instance->aSource()->Volume(),
                        v[SoundPlayer::music] * v[SoundPlayer::master])
            << c.name;
        EXPECT_GT(MusicPlayer::instance->aSource()->Volume(), 0.0f) << c.name;

        app_->scene().BroadcastFocus(false);
        EXPECT_EQ(engine::AudioListener::Volume(), 0.0f) << c.name;
        app_->scene().BroadcastFocus(true);
        EXPECT_EQ(engine::AudioListener::Volume(), 1.0f) << c.name;
        // Reading the settings leaves the save as it was.
        if (c.saved) {
            ASSERT_TRUE(SaveFile(folder_).Exists());
        } else {
            EXPECT_FALSE(SaveFile(folder_).Exists()) << "the start screen never saves";
        }
    }
}

}  // namespace
}  // namespace game::testing
