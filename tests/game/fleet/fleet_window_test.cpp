// The fleet in the real main scene, drawn in a window (Xvfb under scripts/test) and saved
// to /tmp for a look: seven heavy ships turning and firing plasma with trails, their side
// thrusters burning, while a level's enemies come in.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/enemies/thruster.hpp"
#include "game/fleet/bullet_player.hpp"
#include "game/fleet/control_man.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/fleet/thruster_man_player.hpp"
#include "game/fleet/weapon_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/save_file.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/scene/scenes.hpp"

namespace game::testing {
namespace {

struct Pixel {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

class FleetWindow : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("halcyra-fleet-window-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Input::Reset();
    }
    void TearDown() override {
        app_.reset();
        engine::Input::Reset();
        std::filesystem::remove_all(folder_);
    }

    // A game well along: seven ships of the heaviest hull, the top thrusters and weapon,
    // steered by the keyboard.
    void WriteSave() {
        SaveData d = FreshSaveData(FreshGameSettings{}, engine::Time::Now());
        d.otherData.fleetUpgrades = 6;
        d.otherData.shipUpgradeLevels = {3, 4, 3, 3};
        d.otherData.controlScheme = ControlSchemes::Keyboard;
        d.otherData.currentLevel = 4;
        ASSERT_TRUE(SaveFile(folder_).Write(d));
    }

    bool Open() {
        engine::AppOptions o;
        o.windowed = true;
        o.assetsDir = HALCYRA_ASSETS_DIR;
        o.dataDir = folder_.string();
        app_ = std::make_unique<engine::App>(o);
        if (!app_->Init()) return false;
        app_->AddSubsystem<engine::Physics>();
        engine::AddRenderer(*app_);
        engine::AddInterface(*app_);
        app_->RegisterScene(kMainScene, "Main", BuildMainScene);
        app_->LoadScene(kMainScene);
        return true;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Window tests share one display: another test's window taking the focus would
            // pause this game (time scale 0), as it should pause a player's.
            engine::Time::timeScale = 1.0f;
            app_->Frame(1.0f / 60.0f);
        }
    }

    static Pixel At(const std::vector<std::uint8_t>& px, int w, int h, int x, int y) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                               static_cast<std::size_t>(x)) *
                              4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::App> app_;
};

TEST_F(FleetWindow, TheFleetFiresWithTrailsAndThrusterFlames) {
    WriteSave();
    if (!Open())
        GTEST_SKIP() << "no window could be opened here (run under xvfb-run): " << SDL_GetError();
    Frames(90);
    ASSERT_NE(EnemiesMan::instance, nullptr);
    EnemiesMan::instance->BtnNextLeve();
    for (int i = 0; i < 600 && !LevelMan::instance->InLevel(); ++i) Frames(1);
    ASSERT_TRUE(LevelMan::instance->InLevel());
    ASSERT_EQ(ShipMan::instance->fleet.size(), 7u);

    engine::ScriptedInput::PressKey(engine::KeyCode::Space);
    engine::ScriptedInput::PressKey(engine::KeyCode::LeftArrow);
    Frames(60);
    // The captain has read the welcome back.
    for (int i = 0; i < 8 && TextBoxMan::instance && TextBoxMan::instance->AcceptsTaps(); ++i) {
        TextBoxMan::instance->SetSpeechNext();
        Frames(40);
    }
    Frames(90);

    const std::string file = "/tmp/halcyra_fleet_firing.png";
    std::string error;
    if (app_->window()->SavePng(file, error)) std::printf("fleet written to %s\n", file.c_str());

    // Plasma in flight, each bolt with a ribbon behind it.
    std::vector<const BulletPlayer*> flying;
    for (const auto& b : WeaponMan::instance->allBullets)
        if (b && b->active) flying.push_back(b.Get());
    ASSERT_GE(flying.size(), 7u);
    int ribbons = 0;
    for (const BulletPlayer* b : flying)
        if (auto* trail = b->GetComponent<engine::TrailRenderer>();
            trail && trail->PositionCount() > 1)
            ++ribbons;
    EXPECT_GE(ribbons, 7);

    // Turning anticlockwise: the flames that push it burn, the others rest.
    int burning = 0;
    for (const auto& t : ShipMan::instance->thrusterInstance->activeThrusters)
        if (t && t->mainParticle->ParticleCount() > 0) ++burning;
    for (const auto& t : ShipMan::instance->thrusterInstance->activeThrustersLeft) {
        if (t) {
            EXPECT_FLOAT_EQ(t->mainParticle->rateOverTime, 0.0f);
        }
    }
    EXPECT_GE(burning, 7);

    // The bolts show on screen: bright and violet where they fly.
    int w = 0, h = 0;
    const auto px = app_->window()->ReadPixels(w, h);
    ASSERT_GT(w, 0);
    const engine::Camera* cam = engine::Camera::Main();
    int lit = 0;
    for (const BulletPlayer* b : flying) {
        const engine::Vec3 s = cam->WorldToScreenPoint(b->transform().Position());
        if (s.x < 2 || s.y < 2 || s.x > w - 3 || s.y > h - 3) continue;
        Pixel best{0, 0, 0};
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const Pixel q =
                    At(px, w, h, static_cast<int>(s.x) + dx, h - 1 - static_cast<int>(s.y) + dy);
                if (q.Sum() > best.Sum()) best = q;
            }
        if (best.Sum() > 420 && best.b > best.g) ++lit;
    }
    EXPECT_GE(lit, 4);
}

}  // namespace
}  // namespace game::testing
