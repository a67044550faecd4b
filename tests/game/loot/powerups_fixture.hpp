#pragma once
// A headless game with the spine's managers, physics with the game's layer matrix, the
// interface and the powerup set exactly as the main scene builds it (bar, kinds, effects),
// driven frame by frame. The clangs of the shield are rendered so a test can hear them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/audio/effect_presets.hpp"
#include "game/audio/sound_library.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/loot/pow_bolt.hpp"
#include "game/loot/pow_dam_buff.hpp"
#include "game/loot/pow_gamma_bomb.hpp"
#include "game/loot/pow_invulnerable.hpp"
#include "game/loot/powerup_bar.hpp"
#include "game/loot/powerup_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "support/scratch_folder.hpp"

namespace game::testing {

class PowerupsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    enum Kind { kBolt = 0, kBuff = 1, kBomb = 2, kShield = 3 };

    void SetUp() override { engine::Input::Reset(); }
    void TearDown() override {
        app_.reset();
        library_.reset();
        engine::Input::Reset();
    }

    // Builds the scene and runs its first frame, which loads the save in the folder.
    void Start() {
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = folder_.string();
        app_ = std::make_unique<engine::App>(o);
        ASSERT_TRUE(app_->Init());
        app_->AddSubsystem<engine::AudioSystem>();
        app_->AddSubsystem<engine::Physics>();
        engine::AddInterface(*app_);
        app_->RegisterScene(0, "Powerups", [this](engine::Scene& s) {
            SetupLayerMatrix();
            engine::GameObject& temp = s.CreateObject("Effects").CreateChild("Temp");
            temp.CreateChild("BulletHolder");
            temp.CreateChild("PickupHolder");
            engine::UiFactory::CreateEventSystem(s);
            engine::GameObject& hud = engine::UiFactory::CreateElement(
                engine::UiFactory::CreateCanvas(s, "HudCanvas", 0).gameObject(), "HUD");
            engine::UiFactory::Stretch(hud);
            engine::GameObject& fleet = s.CreateObject("Fleet");
            auto& root = s.CreateObject("Game");
            root.AddComponent<DataMan>().folder = folder_;
            root.AddComponent<ReactorUpgradeMan>();
            auto& enemies = root.AddComponent<EnemiesMan>();
            root.AddComponent<SoundPlayer>();
            s.CreateObject("Rig").AddComponent<CamShake>();
            const PowerupSet set = BuildPowerups(s, hud, fleet.transform());
            enemies.powerupMan = &set.man;
            auto& level = root.AddComponent<LevelMan>();
            level.invPow = &set.shield;
        });
        app_->LoadScene(0);
        Frame(0.0f);
    }

    // The shield's clangs, rendered, so the sound player's sources show what was played.
    void HearClangs() {
        std::vector<engine::synth::SoundPreset> clangs;
        for (engine::synth::SoundPreset& p : audio::AllEffects())
            if (p.name.starts_with("shield_clang")) clangs.push_back(std::move(p));
        library_ =
            std::make_unique<SoundLibrary>(std::move(clangs), std::vector<engine::synth::Song>{});
        library_->RenderAll();
    }
    // Clips of the sounds played so far whose names start with `prefix`.
    int Played(std::string_view prefix) {
        int n = 0;
        for (engine::AudioSource* s :
             SoundPlayer::Master()->gameObject().GetComponents<engine::AudioSource>())
            if (s->Clip() && s->Clip()->Name().starts_with(prefix)) ++n;
        return n;
    }

    void Frame(float dt = kFrame) { app_->Frame(dt); }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    void FramesFor(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    void EnterLevel() { LevelMan::instance->SetInLevel(true); }

    // A living enemy of plenty of health with `boxes` unit trigger boxes, all at `at`.
    Enemy& EnemyAt(engine::Vec3 at, int boxes = 1) {
        engine::GameObject& o = scene().CreateObject("Enemy");
        o.transform().SetPosition(at);
        auto& e = o.AddComponent<Enemy>();
        e.CustomAwake(0, 1.0f, false);
        e.maxHealth = e.health = MegaInt(1000000.0f);
        for (int i = 0; i < boxes; ++i) o.AddComponent<engine::BoxCollider>().isTrigger = true;
        return e;
    }

    PowerupMan& man() { return *PowerupMan::instance; }
    Powerup& power(Kind k) { return *man().powerups[static_cast<std::size_t>(k)]; }
    LevelMan& level() { return *LevelMan::instance; }
    engine::Scene& scene() { return app_->scene(); }

    ScratchFolder scratch_{"powerups"};
    const std::filesystem::path& folder_ = scratch_.path();
    std::unique_ptr<SoundLibrary> library_;
    std::unique_ptr<engine::App> app_;
};

}  // namespace game::testing
