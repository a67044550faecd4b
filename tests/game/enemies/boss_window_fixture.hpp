#pragma once
// A stage for drawing one boss fight in a real window (Xvfb under scripts/test): a camera
// looking at the play field, a sun, the effect holders, a plain planet and a spawner with the
// enemy skins and effects. Each boss's window test opens it from its SetUp, spawns its boss,
// steps frames, saves screenshots to /tmp and counts lit pixels near what it must show.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/physics/physics.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/play_field.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"

namespace game::testing {

class BossWindowTest : public ::testing::Test {
protected:
    // Opens the window and builds the stage with the camera at `cameraAt`; skips the test when
    // no window can be opened. With `physics`, contacts between colliders are delivered.
    void OpenStage(const char* name, engine::Vec3 cameraAt, bool physics) {
        engine::AppOptions o;
        o.windowed = true;
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app = std::make_unique<engine::App>(o);
        if (!app->Init())
            GTEST_SKIP() << "no window could be opened here (run under xvfb-run): "
                         << SDL_GetError();
        engine::AddRenderer(*app);
        if (physics) app->AddSubsystem<engine::Physics>();
        app->RegisterScene(0, name, [this, cameraAt](engine::Scene& s) { Build(s, cameraAt); });
        app->LoadScene(0);
    }

    void Frames(int n, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < n; ++i) app->Frame(dt);
    }

    void Save(const std::string& file) {
        std::string error;
        if (app->window()->SavePng(file, error)) std::printf("written to %s\n", file.c_str());
    }

    // Pixels around the screen point of `world` within `radius` that pass `lit`.
    template <typename Lit>
    int PixelsNear(engine::Vec3 world, int radius, Lit lit) {
        int w = 0, h = 0;
        const auto px = app->window()->ReadPixels(w, h);
        const engine::Vec3 p = camera->WorldToScreenPoint(world);
        int n = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const int x = std::clamp(static_cast<int>(p.x) + dx, 0, w - 1);
                const int y = std::clamp(h - static_cast<int>(p.y) + dy, 0, h - 1);
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                       static_cast<std::size_t>(x)) *
                                      4;
                n += lit(px[i], px[i + 1], px[i + 2]) ? 1 : 0;
            }
        return n;
    }

    std::unique_ptr<engine::App> app;
    engine::Camera* camera = nullptr;
    EnemiesMan* spawner = nullptr;

private:
    void Build(engine::Scene& s, engine::Vec3 cameraAt) {
        engine::GameObject& cam = s.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition(cameraAt);
        camera = &cam.AddComponent<engine::Camera>();
        camera->fieldOfView = 60.0f;
        engine::GameObject& sun = s.CreateObject("Sun");
        sun.transform().SetRotation(engine::LookRotation(engine::Vec3{0.6f, -0.3f, 0.75f}));
        auto& light = sun.AddComponent<engine::Light>();
        light.intensity = 1.2f;
        light.ambient = engine::Color{0.12f, 0.14f, 0.2f, 1.0f};
        engine::GameObject& temp = s.CreateObject("Effects").CreateChild("Temp");
        LevelMan::BulletHolder = &temp.CreateChild("BulletHolder").transform();
        LevelMan::PickupHolder = &temp.CreateChild("PickupHolder").transform();

        engine::GameObject& planet = s.CreateObject("Planet");
        auto& r = planet.AddComponent<engine::MeshRenderer>();
        r.mesh = engine::gen::Icosphere({.radius = kHomePlanetRadius, .subdivisions = 4});
        auto material = std::make_shared<engine::Material>("Planet");
        material->SetColor(engine::Color{0.25f, 0.45f, 0.8f, 1.0f});
        r.SetSharedMaterial(material);

        spawner = &s.CreateObject("Enemies").AddComponent<EnemiesMan>();
        spawner->spawnEffectParticle = SpawnEffectTemplate();
        spawner->destroyEffectParticle = DestroyEffectTemplate();
        spawner->enemyTextures = EnemyTextures(4);
    }
};

}  // namespace game::testing
