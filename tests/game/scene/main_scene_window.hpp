#pragma once
// The game's scenes in a real window (Xvfb under scripts/test) with every subsystem, on a
// save in a scratch folder, driven at 30 frames a second. A test is skipped where no window
// can be opened; it loads the scene it needs itself.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_system.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/scene/scenes.hpp"
#include "support/scratch_folder.hpp"

namespace game::testing {

class MainSceneWindow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppOptions o;
        o.windowed = true;
        o.dataDir = scratch_.path().string();
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app_ = std::make_unique<engine::App>(o);
        if (!app_->Init())
            GTEST_SKIP() << "no window could be opened here (run under xvfb-run): "
                         << SDL_GetError();
        engine::AddRenderer(*app_);
        app_->AddSubsystem<engine::Physics>();
        app_->AddSubsystem<engine::AudioSystem>();
        engine::AddInterface(*app_);
        RegisterScenes(*app_);
    }
    void TearDown() override { app_.reset(); }

    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 30.0f); ++i) app_->Frame(1.0f / 30.0f);
    }
    template <typename T>
    T& At(const char* path) {
        engine::GameObject* o = app_->scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<T>();
    }

    ScratchFolder scratch_{"window"};
    std::unique_ptr<engine::App> app_;
};

}  // namespace game::testing
