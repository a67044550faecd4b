// Zirud drawn in a real window (Xvfb under scripts/test), saved to /tmp for a look: its rods
// whirling out and settling, the lit rod, a rod's laser as a ship crosses its beam and the
// main laser.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/layers.hpp"
#include "game/core/play_field.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/enemies/enm_zirud.hpp"
#include "game/enemies/zirud_rod.hpp"
#include "game/enemies/zirud_templates.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"

namespace game::testing {
namespace {

class ZirudWindow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppOptions o;
        o.windowed = true;
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app = std::make_unique<engine::App>(o);
        if (!app->Init())
            GTEST_SKIP() << "no window could be opened here (run under xvfb-run): "
                         << SDL_GetError();
        engine::AddRenderer(*app);
        app->AddSubsystem<engine::Physics>();
        app->RegisterScene(0, "Zirud", [this](engine::Scene& s) { Build(s); });
        app->LoadScene(0);
    }

    void Build(engine::Scene& s) {
        SetupLayerMatrix();
        engine::GameObject& cam = s.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition(engine::Vec3{0.0f, 0.0f, -22.0f});
        cam.AddComponent<engine::Camera>().fieldOfView = 60.0f;
        engine::GameObject& sun = s.CreateObject("Sun");
        sun.transform().SetRotation(engine::LookRotation(engine::Vec3{0.6f, -0.3f, 0.75f}));
        auto& light = sun.AddComponent<engine::Light>();
        light.intensity = 1.2f;
        light.ambient = engine::Color{0.12f, 0.14f, 0.2f, 1.0f};
        engine::GameObject& temp = s.CreateObject("Effects").CreateChild("Temp");
        LevelMan::BulletHolder = &temp.CreateChild("BulletHolder").transform();

        engine::GameObject& planet = s.CreateObject("Planet");
        auto& r = planet.AddComponent<engine::MeshRenderer>();
        engine::gen::IcosphereSettings settings;
        settings.radius = kHomePlanetRadius;
        settings.subdivisions = 4;
        r.mesh = engine::gen::Icosphere(settings);
        auto material = std::make_shared<engine::Material>("Planet");
        material->SetColor(engine::Color{0.25f, 0.45f, 0.8f, 1.0f});
        r.SetSharedMaterial(material);

        auto& spawner = s.CreateObject("Game").AddComponent<EnemiesMan>();
        spawner.enemyTextures = EnemyTextures(4);
        spawner.spawnEffectParticle = SpawnEffectTemplate();
    }

    void Frames(int n, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < n; ++i) app->Frame(dt);
    }

    void Save(const std::string& file) {
        std::string error;
        if (app->window()->SavePng(file, error)) std::printf("Zirud written to %s\n", file.c_str());
    }

    // Bright green pixels on screen: the beams.
    int GreenPixels() {
        int w = 0, h = 0;
        const auto px = app->window()->ReadPixels(w, h);
        int n = 0;
        for (std::size_t i = 0; i + 3 < px.size(); i += 4)
            n += (px[i + 1] > 200 && px[i] < px[i + 1] && px[i + 2] < px[i + 1]) ? 1 : 0;
        return n;
    }

    std::unique_ptr<engine::App> app;
};

TEST_F(ZirudWindow, RodsWhirlOutAndSettleOneLitThenTheLasersBurn) {
    EnemiesMan& spawner = *EnemiesMan::instance;
    const engine::Vec3 at{0.0f, 11.3f, 0.0f};
    engine::GameObject& o = app->scene().Instantiate(
        ZirudTemplate(), at, engine::LookRotation(-at, engine::kBack), &spawner.transform());
    auto& boss = *o.GetComponent<Enm_Zirud>();
    boss.EnemiesManInstance = &spawner;
    boss.CustomAwake(10, 1.0f, true);
    boss.GenerateCollider(true);
    for (int i = 0; i < 900 && boss.rods.size() < 3; ++i) Frames(1);
    Frames(8);
    Save("/tmp/halcyra_zirud_rods_whirling.png");

    ZirudRod* lit = nullptr;
    for (int i = 0; i < 900 && !lit; ++i) {
        Frames(1);
        for (const auto& r : boss.rods)
            if (r && r->rodActive && r->inOrbit) lit = r.Get();
    }
    ASSERT_TRUE(lit);
    Frames(75);  // the last rod has settled too
    Save("/tmp/halcyra_zirud_lit_rod.png");

    // A ship's hit sphere crossing an unlit rod's beam on the fleet's ring.
    ZirudRod* crossed = nullptr;
    for (const auto& r : boss.rods)
        if (r && !r->rodActive) crossed = r.Get();
    ASSERT_TRUE(crossed);
    const int before = GreenPixels();
    engine::GameObject& ship = app->scene().CreateObject("Ship");
    ship.layer = kLayerShips;
    ship.AddComponent<engine::SphereCollider>().radius = 0.6f;
    ship.AddComponent<engine::Rigidbody>().isKinematic = true;
    ship.transform().SetPosition(engine::Normalized(crossed->transform().Position()) * 2.5f);
    for (int i = 0; i < 30 && crossed->fireEffect->startWidth < ZirudRod::kLaserWidth * 0.9f; ++i)
        Frames(1, 1.0f / 60.0f);
    Save("/tmp/halcyra_zirud_rod_laser.png");
    EXPECT_GT(crossed->fireEffect->startWidth, 0.0f);
    EXPECT_GT(GreenPixels(), before + 100) << "the rod's laser from the ring to the planet";

    // The main laser at full width.
    for (int i = 0; i < 26; ++i) LevelMan::Tick.Invoke();
    for (int i = 0; i < 60 && boss.fireEffect->startWidth < 0.095f; ++i) Frames(1, 1.0f / 60.0f);
    Save("/tmp/halcyra_zirud_main_laser.png");
    EXPECT_GT(boss.fireEffect->startWidth, 0.09f);
    EXPECT_GT(GreenPixels(), before + 300) << "Zirud's main laser";
}

}  // namespace
}  // namespace game::testing
