// Vivoz Reborn drawn in a real window (Xvfb under scripts/test), saved to /tmp for a look:
// its three fights side by side with the main laser firing, the broken boss, and the
// planet's white flash when the boss falls.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/enemies/enm_vivoz_re.hpp"
#include "game/enemies/vivoz_reborn_templates.hpp"
#include "game/progression/level_man.hpp"
#include "tests/game/enemies/fight_scene.hpp"

namespace game::testing {
namespace {

// Adds red, green and blue of one pixel, giving 0 for black up to 765 for white. Points outside
// the picture read the nearest edge pixel, so callers need not check their offsets, but w and h
// must be at least 1 or the clamp has no valid range.
int Brightness(const std::vector<std::uint8_t>& px, int w, int h, int x, int y) {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    // Rows follow each other with four bytes a pixel: at width 100, x 5 and y 2 start at byte (2 *
    // 100 + 5) * 4 = 820.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) *
        4;
    return px[i] + px[i + 1] + px[i + 2];
}

// Null means that no window could be opened, and the tests then skip instead of failing, so they
// can run on a machine without a display.
std::unique_ptr<engine::App> OpenWindow() {
    engine::AppOptions o;
    o.windowed = true;
    o.assetsDir = HALCYRA_ASSETS_DIR;
    auto app = std::make_unique<engine::App>(o);
    if (!app->Init()) return nullptr;
    engine::AddRenderer(*app);
    return app;
}

// The camera stands back on the z axis and everything shown lies near z = 0, so distance alone
// sets how large it appears. The returned camera belongs to the scene and must not be used after
// it.
engine::Camera& AddCameraAndSun(engine::Scene& s, float distance) {
    engine::GameObject& cam = s.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition(engine::Vec3{0.0f, 0.0f, -distance});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    engine::GameObject& sun = s.CreateObject("Sun");
    sun.transform().SetRotation(engine::LookRotation(engine::Vec3{0.6f, -0.3f, 0.75f}));
    auto& light = sun.AddComponent<engine::Light>();
    light.intensity = 1.2f;
    light.ambient = engine::Color{0.12f, 0.14f, 0.2f, 1.0f};
    return camera;
}

TEST(RebornWindow, TheThreeFightsFiringAndTheBrokenBoss) {
    auto app = OpenWindow();
    if (!app)
        GTEST_SKIP() << "no window could be opened here (run under xvfb-run): " << SDL_GetError();
    std::vector<engine::Vec3> spots;
    engine::Camera* camera = nullptr;
    // The builder fills camera and spots through references, so both are usable only once the
    // scene has been loaded.
    app->RegisterScene(0, "Reborn", [&](engine::Scene& s) {
        camera = &AddCameraAndSun(s, 22.0f);
        const std::vector<engine::TexturePtr> skins = EnemyTextures(4);
        // Noses down the screen, toward a planet below them, as they face it in a fight.
        const engine::Quat noseDown = engine::LookRotation(engine::kDown, engine::kBack);
        for (int i = 0; i < 4; ++i) {
            // Centres the row of four on x = 0: the bosses stand at -12.75, -4.25, 4.25 and 12.75.
            const engine::Vec3 at{(static_cast<float>(i) - 1.5f) * 8.5f, 5.0f, 0.0f};
            engine::GameObject& boss = s.Instantiate(
                i < 3 ? VivozRebornTemplate(i) : VivozRebornBrokenTemplate(), at, noseDown);
            // Held still in the line-up, skinned as in its fight.
            if (auto* e = boss.GetComponent<Enemy>()) e->SetEnabled(false);
            // Parts tagged Effect keep their own texture. The remainder gives the broken boss,
            // number 3, the same skin as the first fight.
            for (engine::Renderer* r : boss.GetComponentsInChildren<engine::Renderer>(true))
                if (!r->gameObject().CompareTag("Effect"))
                    r->GetMaterial().SetMainTexture(skins[static_cast<std::size_t>(i % 3)]);
            // With the Enemy component disabled nothing else widens the beam, so its width is set
            // by hand. The broken boss is expected to have no such child.
            if (engine::GameObject* laser = boss.Find("MainLaser")) {
                auto* beam = laser->GetComponent<engine::LineRenderer>();
                beam->startWidth = beam->endWidth = 0.1f;
            }
            spots.push_back(at);
        }
    });
    app->LoadScene(0);
    for (int i = 0; i < 40; ++i) app->Frame(1.0f / 30.0f);
    std::string error;
    // A picture that can't be saved does not fail the test; the checks below read the window
    // itself.
    if (app->window()->SavePng("/tmp/halcyra_reborn_looks.png", error))
        std::printf("Vivoz Reborn written to /tmp/halcyra_reborn_looks.png\n");

    int w = 0, h = 0;
    const auto px = app->window()->ReadPixels(w, h);
    ASSERT_GT(w, 0);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // The hull draws around each spot.
        const engine::Vec3 c = camera->WorldToScreenPoint(spots[i]);
        // The grid takes 21 by 21 samples, 441 in all, three pixels apart. More than 40 must be
        // brighter than 60 of 765, so a hull with gaps passes and an empty sky does not.
        int lit = 0;
        // Screen points count y upwards from the bottom and pixel rows count down from the top,
        // hence h minus y: in a picture 720 high, y 700 is row 20.
        for (int dy = -30; dy <= 30; dy += 3)
            for (int dx = -30; dx <= 30; dx += 3)
                lit += Brightness(px, w, h, static_cast<int>(c.x) + dx,
                                  h - static_cast<int>(c.y) + dy) > 60
                           ? 1
                           : 0;
        EXPECT_GT(lit, 40) << "boss " << i;
        // Five units below the nose the main laser burns bright, on the fighting looks only.
        const engine::Vec3 b =
            camera->WorldToScreenPoint(spots[i] + engine::Vec3{0.0f, -6.0f, 0.0f});
        int beam = 0;
        // The beam is thin, so the brightest of nine neighbouring pixels counts; a single sample
        // could miss it through rounding.
        for (int dx = -4; dx <= 4; ++dx)
            beam = std::max(
                beam, Brightness(px, w, h, static_cast<int>(b.x) + dx, h - static_cast<int>(b.y)));
        if (i < 3)
            EXPECT_GT(beam, 400) << "the laser of fight " << i;
        else
            EXPECT_LT(beam, 120) << "the broken boss has no laser";
    }
}

TEST(RebornWindow, ThePlanetFlashesWhiteWhenTheBossFallsToItsWounds) {
    auto app = OpenWindow();
    if (!app)
        GTEST_SKIP() << "no window could be opened here (run under xvfb-run): " << SDL_GetError();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "halcyra-reborn-window";
    // A run that stopped at a failed assertion leaves its folder behind, and its save must not
    // carry over into this one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Camera* camera = nullptr;
    app->RegisterScene(0, "Pulse", [&](engine::Scene& s) {
        camera = &AddCameraAndSun(s, 18.0f);
        AddEffectHolders(s);
        engine::GameObject& root = AddGameRoot(s, folder);
        LevelMan& level = root.AddComponent<LevelMan>();
        engine::GameObject& planet = s.CreateObject("Planet");
        auto& look = planet.AddComponent<engine::MeshRenderer>();
        look.mesh = engine::gen::Sphere(1.9f, 32, 16);
        auto skin = std::make_shared<engine::Material>("Planet");
        // At full strength this blue adds up to about 383 of 765, well below the 600 asked for at
        // the end, so the plain skin can't pass for the flash.
        skin->SetColor(engine::Color{0.25f, 0.45f, 0.8f, 1.0f});
        look.SetSharedMaterial(skin);
        level.planetRenderer = &look;
        level.planetDeathGradient =
            engine::Gradient(engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, engine::Color{1.0f});
    });
    app->LoadScene(0);
    for (int i = 0; i < 5; ++i) app->Frame(1.0f / 30.0f);

    // The instance is dereferenced unchecked, which is why the scene has to be loaded first.
    EnemiesMan& spawner = *EnemiesMan::instance;
    const engine::Vec3 at{0.0f, 8.0f, 0.0f};
    engine::GameObject& o = app->scene().Instantiate(
        VivozRebornTemplate(0), at, engine::LookRotation(-at, engine::kBack), &spawner.transform());
    auto& boss = *o.GetComponent<Enm_VivozRe>();
    // The boss is instantiated directly, so the test itself links it to the spawner and then wakes
    // it, before any damage is dealt.
    boss.EnemiesManInstance = &spawner;
    boss.CustomAwake(0, 1.0f, true);
    // The shield has to be down for the one hit, as large as all its health, to fell it.
    boss.SetInvin(false);
    boss.TakeDamage(boss.health);
    // Eight frames are about 0.27 seconds. The flash fades, so a change to its timing means
    // changing this count too.
    for (int i = 0; i < 8; ++i) app->Frame(1.0f / 30.0f);  // the flash is at its whitest
    std::string error;
    if (app->window()->SavePng("/tmp/halcyra_reborn_pulse.png", error))
        std::printf("the planet's flash written to /tmp/halcyra_reborn_pulse.png\n");

    int w = 0, h = 0;
    const auto px = app->window()->ReadPixels(w, h);
    ASSERT_GT(w, 0);
    const engine::Vec3 c = camera->WorldToScreenPoint(engine::Vec3{0.0f});
    EXPECT_GT(Brightness(px, w, h, static_cast<int>(c.x), h - static_cast<int>(c.y)), 600)
        << "the planet glows white";
    // The app goes first, so that nothing in its scene still uses the folder when it is deleted.
    app.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game::testing
