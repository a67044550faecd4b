// Vivoz's fight drawn in a real window (Xvfb under scripts/test), saved to /tmp for a look:
// the white boss behind its ring with orb bullets curving in and a rock tumbling toward the
// planet, then the ring shot down and the fire burning the planet.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/asteroid_templates.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/enemies/enm_asteroid.hpp"
#include "game/enemies/enm_vivoz.hpp"
#include "game/enemies/enm_vivoz_orb.hpp"
#include "game/enemies/vivoz_templates.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"

namespace game::testing {
namespace {

class VivozWindow : public ::testing::Test {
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
        app->RegisterScene(0, "Vivoz", [this](engine::Scene& s) { Build(s); });
        app->LoadScene(0);
    }

    void Build(engine::Scene& s) {
        // The top of the field, where Vivoz arrives, with the planet at the bottom edge.
        engine::GameObject& cam = s.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition(engine::Vec3{0.0f, 4.5f, -17.0f});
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
        engine::gen::IcosphereSettings settings;
        settings.radius = 1.9f;
        settings.subdivisions = 4;
        r.mesh = engine::gen::Icosphere(settings);
        auto material = std::make_shared<engine::Material>("Planet");
        material->SetColor(engine::Color{0.25f, 0.45f, 0.8f, 1.0f});
        r.SetSharedMaterial(material);

        spawner = &s.CreateObject("Enemies").AddComponent<EnemiesMan>();
        spawner->spawnEffectParticle = SpawnEffectTemplate();
        spawner->destroyEffectParticle = DestroyEffectTemplate();
        spawner->enemyTextures = EnemyTextures(4);
        spawner->destroyEffectModelsAsteroid = AsteroidFragmentTemplates();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(1.0f / 30.0f);
    }

    void Save(const std::string& file) {
        std::string error;
        if (app->window()->SavePng(file, error)) std::printf("vivoz written to %s\n", file.c_str());
    }

    // Pixels around the screen point of `world` within `radius`, counted when `hot`.
    template <typename Test>
    int CountNear(engine::Vec3 world, int radius, Test hot) {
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
                n += hot(px[i], px[i + 1], px[i + 2]) ? 1 : 0;
            }
        return n;
    }

    std::unique_ptr<engine::App> app;
    engine::Camera* camera = nullptr;
    EnemiesMan* spawner = nullptr;
};

TEST_F(VivozWindow, TheShieldedRingThenTheFireBurningThePlanet) {
    engine::Random::InitState(3);
    engine::Scene& s = app->scene();
    const engine::Vec3 at{0.0f, 11.3f, 0.0f};
    engine::GameObject& o = s.Instantiate(
        VivozTemplate(), at, engine::LookRotation(-at, engine::kBack), &spawner->transform());
    auto& boss = *o.GetComponent<Enm_Vivoz>();
    boss.EnemiesManInstance = spawner;
    boss.CustomAwake(0, 1.0f, true);
    boss.GenerateCollider(true);
    const engine::Vec3 rockAt{-9.0f, 7.0f, 0.0f};
    engine::GameObject& rockObject =
        s.Instantiate(AsteroidTemplates().front(), rockAt,
                      engine::LookRotation(-rockAt, engine::kBack), &spawner->transform());
    auto& rock = *rockObject.GetComponent<Enm_Asteroid>();
    rock.EnemiesManInstance = spawner;
    rock.CustomAwake(40, 1.0f, false);
    Frames(75);
    ASSERT_TRUE(boss.inOrbit);
    Save("/tmp/halcyra_vivoz_ring.png");
    const auto lit = [](int r, int g, int b) { return r + g + b > 150; };
    int orbsSeen = 0;
    for (const auto& ref : boss.orbList)
        if (const Enemy* orb = ref.Get();
            orb && CountNear(orb->transform().Position(), 6, lit) > 10)
            ++orbsSeen;
    EXPECT_GE(orbsSeen, 3) << "the top of the ring is in view";
    // Shielded it is drawn nearly white.
    EXPECT_GT(CountNear(boss.transform().Position(), 8,
                        [](int r, int g, int b) {
                            return std::min({r, g, b}) > 170;
                        }),
              40);
    EXPECT_GT(CountNear(rock.transform().Position(), 6, lit), 10) << "the rock";

    for (const auto& ref : boss.orbList)
        if (Enemy* orb = ref.Get(); orb && orb->alive) orb->DestroyEffect(true);
    ASSERT_FALSE(boss.Invin());
    Frames(45);
    Save("/tmp/halcyra_vivoz_burning.png");
    // Halfway from the maw to the planet the flame is the hottest thing there.
    const engine::Vec3 flame = boss.transform().Position() * 0.5f;
    EXPECT_GT(CountNear(flame, 6, [](int r, int g, int b) { return r > 200 && g > 90 && b < r; }),
              40);
}

}  // namespace
}  // namespace game::testing
