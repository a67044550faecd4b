#pragma once
// The main scene with its menus, headless (or in a window for pictures), on a save in a
// scratch folder, driven at 30 frames a second. The interface's sounds are rendered so a
// test can tell which one the menus played.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/audio/effect_presets.hpp"
#include "game/audio/sound_library.hpp"
#include "game/progression/progress_manager.hpp"
#include "game/progression/save_file.hpp"
#include "game/progression/save_record.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/scene/scenes.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shell/ui_man.hpp"
#include "support/scratch_folder.hpp"

namespace game::testing {

class MenuTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    void SetUp() override {
        sounds_ = std::make_unique<SoundLibrary>(audio::InterfaceEffects(),
                                                 std::vector<engine::synth::Song>{});
        sounds_->RenderAll();
    }
    void TearDown() override {
        app_.reset();
        sounds_.reset();
    }

    // A save for the next Start: a fresh game (level 1 on the first planet) edited by `edit`.
    void WriteSave(const std::function<void(SaveData&)>& edit) {
        SaveData save = FreshSaveData(FreshGameSettings{}, std::chrono::system_clock::now());
        save.otherData.currentLevel = 1;
        if (edit) edit(save);
        ASSERT_TRUE(SaveFile(folder_).Write(save));
    }

    // Loads the main scene (in a window when `windowed`), lets its opening settle between
    // levels and opens every menu section; false when no window could be opened.
    bool Start(bool windowed = false) {
        engine::AppOptions o;
        o.headless = !windowed;
        o.windowed = windowed;
        // The same draws every run: where a satellite's orbit or a random tip stands when a
        // test taps must not change from one run to the next.
        o.seed = 17;
        o.dataDir = folder_.string();
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app_ = std::make_unique<engine::App>(o);
        if (!app_->Init()) return false;
        if (windowed) engine::AddRenderer(*app_);
        app_->AddSubsystem<engine::Physics>();
        app_->AddSubsystem<engine::AudioSystem>();
        engine::AddInterface(*app_);
        engine::ScriptedInput::SetTouchDevices(touchScreens);
        RegisterScenes(*app_);
        app_->LoadScene(kMainScene);
        Seconds(2.0f);
        ReadSpeeches();
        OpenEveryMenu();
        return true;
    }

    // Opens every menu section the story keeps locked on a new game, as a finished story
    // shows them, without touching the saved record: these tests are about the menus.
    static void OpenEveryMenu() {
        if (ProgressManager* progress = ProgressManager::instance)
            for (const engine::Ref<engine::GameObject>& block : progress->blockingObjects)
                if (block) block->SetActive(false);
    }

    // Reads every speech the dialogue box shows (the welcome back on a saved game) to its
    // end, and lets the box close.
    void ReadSpeeches() {
        TextBoxMan* box = TextBoxMan::instance;
        for (int i = 0; box && i < 100 && (box->speechInProgress || box->WaitingCount() > 0); ++i) {
            if (box->AcceptsTaps()) box->SetSpeechNext();
            Seconds(0.25f);
        }
        Seconds(1.0f);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Frame(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Runs frames until `done` holds, for at most `limit` seconds; whether it held.
    bool RunUntil(const std::function<bool()>& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit / kFrame) && !done(); ++i) app_->Frame(kFrame);
        return done();
    }

    // The component of type T on the object at `path` from the scene's roots.
    template <typename T>
    T* At(const std::string& path) const {
        engine::GameObject* o = app_->scene().Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // The sound the player started last (null when none) and its clip's name.
    engine::AudioSource* NewestSound() const {
        SoundPlayer* player = SoundPlayer::Master();
        if (!player) return nullptr;
        const auto sources = player->gameObject().GetComponents<engine::AudioSource>();
        return sources.empty() ? nullptr : sources.back();
    }
    std::string LastSound() const {
        const engine::AudioSource* s = NewestSound();
        return s && s->Clip() ? s->Clip()->Name() : std::string{};
    }

    UIMan& ui() const { return *UIMan::instance; }
    engine::Scene& scene() const { return app_->scene(); }

    // The touch screens the machine reports to the next Start: none, as on a desktop.
    int touchScreens = 0;
    ScratchFolder scratch_{"menus"};
    const std::filesystem::path& folder_ = scratch_.path();
    std::unique_ptr<SoundLibrary> sounds_;
    std::unique_ptr<engine::App> app_;
};

}  // namespace game::testing
