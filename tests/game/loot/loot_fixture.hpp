#pragma once
// A headless fight without ships: the spine's managers, physics with the game's layer
// matrix, the loot collector at the planet, the spawner dressed with the loot templates, a
// cargo hold of bare slots, a powerup bar of two plain powerups (two pips each) and the
// fleet's weapon with its augments, driven at 60 fixed frames a second.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/fleet/fleet_templates.hpp"
#include "game/fleet/weapon_man.hpp"
#include "game/loot/loot_templates.hpp"
#include "game/loot/pickup_kinds.hpp"
#include "game/loot/powerup.hpp"
#include "game/loot/powerup_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_end_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/cargo_slot.hpp"
#include "game/shops/ship_cargo_man.hpp"
#include "support/scratch_folder.hpp"
#include "tests/game/enemies/fight_scene.hpp"

namespace game::testing {

class LootTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kPips = 2;

    // A picture test draws the same scene in a window.
    virtual bool Windowed() const { return false; }

    void SetUp() override {
        engine::AppOptions o;
        o.headless = !Windowed();
        o.windowed = Windowed();
        o.dataDir = folder_.path().string();
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app_ = std::make_unique<engine::App>(o);
        if (Windowed()) {
            if (!app_->Init())
                GTEST_SKIP() << "no window could be opened here (run under xvfb-run)";
            engine::AddRenderer(*app_);
        } else {
            ASSERT_TRUE(app_->Init());
        }
        app_->AddSubsystem<engine::AudioSystem>();
        app_->AddSubsystem<engine::Physics>();
        app_->RegisterScene(0, "Loot", [this](engine::Scene& s) { Build(s); });
        app_->LoadScene(0);
        Frame(0.0f);
        engine::Random::InitState(7);
    }
    void TearDown() override { app_.reset(); }

    void Build(engine::Scene& s) {
        SetupLayerMatrix();
        AddEffectHolders(s);
        loot_templates::EnsureLootCollector(s);
        engine::GameObject& root = AddGameRoot(s, folder_.path());
        auto& spawner = *root.GetComponent<EnemiesMan>();
        loot_templates::EquipSpawner(spawner);
        root.AddComponent<LevelEndMan>();
        root.AddComponent<SoundPlayer>();
        s.CreateObject("Rig").AddComponent<CamShake>();
        root.AddComponent<LevelMan>();

        // The hold builds its slots when the save loads.
        engine::GameObject& hold = s.CreateObject("Cargo");
        hold.CreateChild("MenuCargo").CreateChild("CargoHolder");
        hold.AddComponent<ShipCargoMan>().cargoSlotsPrefab =
            engine::Prefab{"Slot", [](engine::GameObject& o) { o.AddComponent<CargoSlot>(); }};

        engine::GameObject& bar = s.CreateObject("PowerupBar");
        auto& powers = bar.AddComponent<PowerupMan>();
        for (const engine::Color theme :
             {engine::Color{1.0f, 0.2f, 0.2f, 1.0f}, engine::Color{0.2f, 0.4f, 1.0f, 1.0f}}) {
            auto& p = bar.CreateChild("Power").AddComponent<Powerup>();
            p.maxQuant = kPips;
            p.colourTheme = theme;
            p.powerupMan = &powers;
            powers.powerups.emplace_back(&p);
        }

        auto& weapon = s.CreateObject("Fleet").AddComponent<WeaponMan>();
        weapon.bulletAugments = fleet_templates::Augments();
        spawner.wMan = &weapon;
    }

    void Frame(float dt = kFrame) { app_->Frame(dt); }
    void Seconds(float s) {
        for (float t = 0.0f; t < s - 1e-4f; t += kFrame) Frame();
    }

    engine::Scene& scene() { return app_->scene(); }
    LevelMan& level() { return *LevelMan::instance; }
    EnemiesMan& spawner() { return *EnemiesMan::instance; }
    ShipCargoMan& cargo() { return *ShipCargoMan::instance; }
    PowerupMan& powers() { return *PowerupMan::instance; }
    WeaponMan& weapon() { return *WeaponMan::instance; }
    engine::GameObject& collector() { return *scene().Find("LootCollector"); }

    // A bare enemy of `lvl` at `position`, as the spawner makes one.
    Enemy& Bare(int lvl, engine::Vec3 position) {
        engine::GameObject& o = scene().CreateObject("Bare", &spawner().transform());
        o.transform().SetPosition(position);
        auto& e = o.AddComponent<Enemy>();
        e.EnemiesManInstance = &spawner();
        e.CustomAwake(lvl, 1.0f, false);
        return e;
    }

    // The live pieces of loot of a kind under the pickup holder.
    template <typename Kind>
    std::vector<Kind*> Loot() {
        std::vector<Kind*> out;
        for (Kind* k : scene().FindObjectsOfType<Kind>())
            if (!k->gameObject().DestroyPending()) out.push_back(k);
        return out;
    }

    ScratchFolder folder_{"loot"};
    std::unique_ptr<engine::App> app_;
};

}  // namespace game::testing
