/*
 * Starts the real engine on a scratch folder and stages scenes to be photographed. SetUp writes
 * the save before the app starts, because the app and the game root are both given that folder,
 * then registers Build and loads the scene. Build sets `camera_`, which the camera helpers move,
 * so they and Target work only once the scene is loaded. A test then places targets, lets time run
 * with Seconds, chooses a view and calls Shot, whose count of bright pixels gives it something to
 * check.
 */
#pragma once
// The structures drawn in a real window (Xvfb under scripts/test): the last planet, whose
// slots take every kind, with the camera at the home view, the enemies' templates for
// targets, and helpers to hold a ship still in front of a structure, put the camera
// beside a structure or back over the whole planet, and write a picture of the frame.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/layers.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/planet_templates.hpp"
#include "game/defences/structure.hpp"
#include "game/defences/structure_templates.hpp"
#include "game/enemies/enemy_assembly.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/enemies/tail_manager.hpp"
#include "game/enemies/wing_manager.hpp"
#include "game/fleet/fleet_templates.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/save_file.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "support/scratch_folder.hpp"
#include "tests/game/enemies/fight_scene.hpp"

namespace game::testing {

namespace fs = std::filesystem;

class StructuresWindow : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData save = FreshSaveData(FreshGameSettings{}, std::chrono::system_clock::now());
        save.otherData.currentLevel = 1;
        // The last valid index into the slot counts, one less than their number, so a planet added
        // to that table is picked up here by itself.
        save.planetData.planetLevel =
            static_cast<int>(std::size(planet_templates::kSlotCounts)) - 1;
        ASSERT_TRUE(SaveFile(folder_).Write(save));
        engine::AppOptions o;
        o.windowed = true;
        o.dataDir = folder_.string();
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app_ = std::make_unique<engine::App>(o);
        // Skipping inside SetUp also keeps the test body from running, so a machine without a
        // display reports a skip, not a failure. TearDown still runs and drops the app.
        if (!app_->Init())
            GTEST_SKIP() << "no window could be opened here (run under xvfb-run): "
                         << SDL_GetError();
        engine::AddRenderer(*app_);
        app_->AddSubsystem<engine::Physics>();
        app_->RegisterScene(0, "Structures", [this](engine::Scene& s) { Build(s); });
        app_->LoadScene(0);
        // A frame of zero length, so no game time has passed when the test body begins.
        app_->Frame(0.0f);
    }
    void TearDown() override { app_.reset(); }

    void Build(engine::Scene& s) {
        SetupLayerMatrix();
        engine::GameObject& cam = s.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        camera_ = &cam.AddComponent<engine::Camera>();
        camera_->fieldOfView = 60.0f;
        cam.transform().SetPosition(engine::Vec3{0.0f, 0.0f, -18.0f});
        engine::GameObject& sun = s.CreateObject("Sun");
        sun.transform().SetRotation(engine::LookRotation(engine::Vec3{0.5f, -0.35f, 0.8f}));
        auto& light = sun.AddComponent<engine::Light>();
        light.intensity = 1.25f;
        light.ambient = engine::Color{0.16f, 0.18f, 0.26f, 1.0f};
        AddEffectHolders(s);
        engine::GameObject& root = AddGameRoot(s, folder_);
        root.AddComponent<SoundPlayer>();
        s.CreateObject("Rig").AddComponent<CamShake>();
        auto& planet = s.CreateObject("Planet").AddComponent<PlanetMan>();
        planet.planetPrefabs = planet_templates::Planets();
        planet.structureBase = planet_templates::StructureBase();
        planet.structureTypes = structure_templates::All();
        root.AddComponent<LevelMan>().upgradeMats = fleet_templates::HullTextures();
    }

    // A ship of the enemies' templates held still at `at`, facing the planet, that neither
    // flies nor fires: a target that waits to be photographed.
    void Target(engine::Vec3 at, int part) {
        const std::vector<engine::Prefab>& c = EnemiesMan::instance->cockpits;
        const std::vector<engine::Prefab>& w = EnemiesMan::instance->wings;
        const std::vector<engine::Prefab>& t = EnemiesMan::instance->tails;
        // Tables with one entry leave the assembly no choice of parts. The remainder lets `part`
        // be any number from 0 up although the lists may differ in length: 7 with five wings takes
        // wing 2. The lists must not be empty.
        const std::vector<engine::Prefab> cp{c[static_cast<std::size_t>(part) % c.size()]};
        const std::vector<engine::Prefab> wp{w[static_cast<std::size_t>(part) % w.size()]};
        const std::vector<engine::Prefab> tp{t[static_cast<std::size_t>(part) % t.size()]};
        // The nose points at the origin and the ship's top toward negative z, the side the camera
        // is on. `at` must therefore be neither the origin nor on the z axis, where the two
        // directions would coincide.
        AssembledShip ship = AssembleShip(
            app_->scene(), ShipPartTables{cp, wp, tp}, EnemiesMan::instance, 0, 0, false, 1, at,
            engine::LookRotation(-at, engine::Vec3{0.0f, 0.0f, -1.0f}), nullptr);
        // So much health that the structures' fire does not end the target before its picture is
        // taken.
        ship.cockpit->maxHealth = ship.cockpit->health = MegaInt(1.0e30f);
        if (ship.tail) ship.tail->SetEnabled(false);
        if (ship.wing) ship.wing->SetEnabled(false);
    }

    void Seconds(float s) {
        // Steps of a fixed sixtieth of a second, independent of real time. The count is cut to a
        // whole number: 0.5 gives 30 frames, and less than a sixtieth gives none.
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) app_->Frame(1.0f / 60.0f);
    }

    // Puts the camera beside and a little behind a structure, looking past it at its target.
    void CloseUp(const Structure& s) {
        // The axes are those of the base plate, so the same framing fits a slot at any angle on
        // the planet. The structure must already have its plate.
        const engine::Transform& base = s.structureBase->transform();
        const engine::Vec3 up = base.Up(), fwd = base.Forward(), right = base.Right();
        const engine::Vec3 p = base.Position();
        engine::Transform& cam = camera_->transform();
        cam.SetPosition(p + up * 0.75f - fwd * 0.6f + right * 1.3f);
        // Set after the position, which it reads. From the camera, the point looked at lies 1.6
        // ahead, 1.3 to the left and 0.25 down.
        cam.SetRotation(engine::LookRotation(p + fwd * 1.0f + up * 0.5f - cam.Position(), up));
    }
    void WideView() {
        // Half the distance of the view Build sets, and from the same side. The rotation is reset
        // too, since CloseUp turns the camera.
        camera_->transform().SetPosition(engine::Vec3{0.0f, 0.0f, -9.0f});
        camera_->transform().SetRotation(engine::kIdentity);
    }

    // Renders the frame and writes it; how many pixels are brighter than `threshold`.
    int Shot(const std::string& file, int threshold = 600) {
        app_->Frame(0.0f);
        std::string error;
        if (app_->window()->SavePng(file, error)) std::printf("written to %s\n", file.c_str());
        int w = 0, h = 0;
        const std::vector<std::uint8_t> px = app_->window()->ReadPixels(w, h);
        int bright = 0;
        // Four bytes make a pixel, and the fourth is not counted. The sum of the other three runs
        // from 0 to 765, so the default of 600 asks for more than 200 a channel on average. Adding
        // 3 to `i`, instead of taking it from the unsigned size, keeps an empty buffer from
        // wrapping round.
        for (std::size_t i = 0; i + 3 < px.size(); i += 4)
            bright += px[i] + px[i + 1] + px[i + 2] > threshold ? 1 : 0;
        return bright;
    }

    // The order of these members matters: `folder_` refers into `scratch_`, which must be built
    // first, and `app_` comes later so that it is destroyed before the folder it uses.
    ScratchFolder scratch_{"structures-window"};
    const std::filesystem::path& folder_ = scratch_.path();
    std::unique_ptr<engine::App> app_;
    // Owned by the scene, so it is valid only from Build until the app is reset.
    engine::Camera* camera_ = nullptr;
};

}  // namespace game::testing
