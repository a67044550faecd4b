// The enemies drawn in a real window (Xvfb under scripts/test), saved to /tmp for a look: a
// line-up of every cockpit, wing set and tail in its skin, and ships circling a planet and
// firing at it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/enemy_assembly.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/enemies/tail_manager.hpp"
#include "game/enemies/wing_manager.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"

namespace game::testing {
namespace {

// Pixel holds one screen pixel's colour, and the fixture below opens the window, builds the
// camera, sun and part tables, and gives the tests Make to assemble a skinned ship. Each test
// places its ships, steps frames at a fixed thirtieth of a second, saves a screenshot and then
// judges the picture from pixels read back through At. The screenshots are for people only; the
// verdict rests on colour sums, counts and a few object states. The thresholds are loose, so they
// tell a drawn scene from a blank one rather than pin exact colours.
struct Pixel {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

class EnemiesWindow : public ::testing::Test {
protected:
    // The skip returns from SetUp and the test body is then not run, so the tests may use the
    // camera and part tables without checking them. They do so at once, which means Build has to
    // have run by the time the scene is loaded.
    void SetUp() override {
        engine::AppOptions o;
        o.windowed = true;
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app = std::make_unique<engine::App>(o);
        if (!app->Init()) GTEST_SKIP() << "no window could be opened here (run under xvfb-run): " << SDL_GetError();
        engine::AddRenderer(*app);
        app->AddSubsystem<engine::Physics>();
        app->RegisterScene(0, "Enemies", [this](engine::Scene& s) { Build(s); });
        app->LoadScene(0);
    }

    void Build(engine::Scene& s) {
        engine::GameObject& cam = s.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        camera = &cam;
        cam.transform().SetPosition(engine::Vec3{0.0f, 0.0f, -18.0f});
        cam.AddComponent<engine::Camera>().fieldOfView = 60.0f;
        engine::GameObject& sun = s.CreateObject("Sun");
        sun.transform().SetRotation(engine::LookRotation(engine::Vec3{0.6f, -0.3f, 0.75f}));
        auto& light = sun.AddComponent<engine::Light>();
        light.intensity = 1.2f;
        light.ambient = engine::Color{0.12f, 0.14f, 0.2f, 1.0f};
        engine::GameObject& temp = s.CreateObject("Effects").CreateChild("Temp");
        LevelMan::BulletHolder = &temp.CreateChild("BulletHolder").transform();
        cockpits = CockpitTemplates();
        wings = WingTemplates();
        tails = TailTemplates();
        skins = EnemyTextures(4);
    }

    // Each table handed to the assembly holds a single template, so whichever entry it picks is
    // the part asked for. The indices are not range-checked. Without a spawner the ship is built
    // with a null one.
    AssembledShip Make(int c, int w, int t, engine::Vec3 at, engine::Quat facing, int skin,
                       EnemiesMan* spawner = nullptr) {
        const std::vector<engine::Prefab> cp{cockpits[static_cast<std::size_t>(c)]};
        const std::vector<engine::Prefab> wp{wings[static_cast<std::size_t>(w)]};
        const std::vector<engine::Prefab> tp{tails[static_cast<std::size_t>(t)]};
        AssembledShip ship = AssembleShip(app->scene(), ShipPartTables{cp, wp, tp}, spawner, 0, 0, false, 1, at, facing, nullptr);
        // Renderers tagged "Effect" keep their own look; every other renderer found under the
        // cockpit gets the skin.
        for (engine::Renderer* r : ship.cockpit->gameObject().GetComponentsInChildren<engine::Renderer>(true))
            if (!r->gameObject().CompareTag("Effect")) r->GetMaterial().SetMainTexture(skins[static_cast<std::size_t>(skin)]);
        return ship;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(1.0f / 30.0f);
    }

    void Save(const std::string& file) {
        std::string error;
        if (app->window()->SavePng(file, error)) std::printf("enemies written to %s\n", file.c_str());
    }

    // Coordinates off the screen are pulled to the nearest edge pixel, so sampling around a point
    // near the border stays in the buffer. Pixels lie row by row, four bytes each with the fourth
    // ignored: at width 1280, x 10 and y 2 start at byte (2 * 1280 + 10) * 4 = 10280. An image
    // without width or height has no valid range to clamp to, hence the width check before the
    // tests sample.
    static Pixel At(const std::vector<std::uint8_t>& px, int w, int h, int x, int y) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    std::unique_ptr<engine::App> app;
    engine::GameObject* camera = nullptr;
    std::vector<engine::Prefab> cockpits, wings, tails;
    std::vector<engine::TexturePtr> skins;
};

TEST_F(EnemiesWindow, EveryPartInItsSkinSideBySide) {
    // Two rows of three, nose up the screen, large enough to see the parts.
    camera->transform().SetPosition(engine::Vec3{0.0f, 0.0f, -8.2f});
    // Forward is up the screen and the ship's top points to negative z, where the camera stands,
    // so the hulls are seen from above.
    const engine::Quat noseUp = engine::LookRotation(engine::kUp, engine::kBack);
    std::vector<engine::Vec3> spots;
    for (int i = 0; i < 6; ++i) {
        // Ship 0 lands at (-2.6, 1.5) and ship 5 at (2.6, -1.8).
        const engine::Vec3 at{(static_cast<float>(i % 3) - 1.0f) * 2.6f, i < 3 ? 1.5f : -1.8f, 0.0f};
        AssembledShip ship = Make(i, i, i, at, noseUp, i);
        ASSERT_TRUE(ship.cockpit);
        // The pixels are later read at the spot where each ship was made, so tail and wing are
        // switched off before the first frame runs.
        ship.tail->SetEnabled(false);
        ship.wing->SetEnabled(false);
        ship.cockpit->transform().SetLocalScale(engine::Vec3{1.5f});
        spots.push_back(at);
    }
    Frames(20);
    Save("/tmp/halcyra_enemies_lineup.png");

    int w = 0, h = 0;
    const auto px = app->window()->ReadPixels(w, h);
    ASSERT_GT(w, 0);
    // Each hull's centre is lit and coloured by its skin; the six differ.
    std::vector<Pixel> centres;
    for (const engine::Vec3& at : spots) {
        const engine::Vec3 p = app->scene().FindObjectOfType<engine::Camera>()->WorldToScreenPoint(at);
        Pixel sum{0, 0, 0};
        int n = 0;
        for (int dy = -6; dy <= 6; dy += 3)
            for (int dx = -6; dx <= 6; dx += 3) {
                // Screen points count y from the bottom but image rows count from the top, so y is
                // flipped: in a 720-row image a point at y 500 is read from row 220. The two loops
                // take 5 by 5 samples, three pixels apart.
                const Pixel q = At(px, w, h, static_cast<int>(p.x) + dx, h - static_cast<int>(p.y) + dy);
                sum = {sum.r + q.r, sum.g + q.g, sum.b + q.b};
                ++n;
            }
        centres.push_back({sum.r / n, sum.g / n, sum.b / n});
        EXPECT_GT(centres.back().Sum(), 60) << "a hull at " << at.x << ", " << at.y;
    }
    for (std::size_t a = 0; a < centres.size(); ++a)
        for (std::size_t b = a + 1; b < centres.size(); ++b) {
            // The difference is summed over the channels: (100, 80, 60) against (104, 85, 64)
            // gives 4 + 5 + 4 = 13 and just passes.
            const int d = std::abs(centres[a].r - centres[b].r) + std::abs(centres[a].g - centres[b].g) +
                          std::abs(centres[a].b - centres[b].b);
            EXPECT_GT(d, 12) << "ships " << a << " and " << b;
        }
}

TEST_F(EnemiesWindow, ShipsCircleThePlanetAndFireAtIt) {
    engine::GameObject& planet = app->scene().CreateObject("Planet");
    auto& r = planet.AddComponent<engine::MeshRenderer>();
    engine::gen::IcosphereSettings settings;
    settings.radius = 3.0f;
    settings.subdivisions = 4;
    r.mesh = engine::gen::Icosphere(settings);
    auto material = std::make_shared<engine::Material>("Planet");
    material->SetColor(engine::Color{0.25f, 0.45f, 0.8f, 1.0f});
    material->SetColor("_RimColor", engine::Color{0.4f, 0.7f, 1.0f, 1.0f});
    r.SetSharedMaterial(material);
    planet.layer = 17;
    planet.AddComponent<engine::SphereCollider>().radius = 3.0f;
    planet.GetComponent<engine::SphereCollider>()->isTrigger = true;

    // A fixed seed, set before the ships are assembled, keeps draws from this generator repeatable
    // between runs.
    engine::Random::InitState(5);
    std::vector<AssembledShip> ships;
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 36.0f * engine::kDeg2Rad;
        const engine::Vec3 at{std::cos(a) * 7.5f, std::sin(a) * 7.5f, 0.0f};
        // The multipliers mix the parts: ship 4 gets cockpit 4, wing 20 % 6 = 2 and tail 9 % 6 =
        // 3. Skins run up to index 9, so the skin table needs at least ten entries.
        ships.push_back(Make(i % 6, (i * 5) % 6, (i * 2 + 1) % 6, at, engine::LookRotation(-at, engine::kBack), i % 10));
    }
    for (int f = 0; f < 150; ++f) {
        Frames(1);
        // This scene has no level controller to raise the tick. Every third frame at 30 a second
        // gives ten ticks a second, 50 over the whole run.
        if (f % 3 == 0) LevelMan::Tick.Invoke();
    }
    Save("/tmp/halcyra_enemies_battle.png");
    int inOrbit = 0;
    for (const AssembledShip& s : ships) inOrbit += s.cockpit->inOrbit ? 1 : 0;
    EXPECT_GT(inOrbit, 0);

    int w = 0, h = 0;
    const auto px = app->window()->ReadPixels(w, h);
    ASSERT_GT(w, 0);
    int lit = 0;
    // Every fourth pixel both ways is sampled, so 2000 lit samples stand for about 32000 pixels.
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) lit += At(px, w, h, x, y).Sum() > 90 ? 1 : 0;
    EXPECT_GT(lit, 2000) << "a planet and ships";
}

TEST_F(EnemiesWindow, ShipsAppearInAFlashAndBlowUpIntoDebris) {
    engine::GameObject& game = app->scene().CreateObject("Game");
    auto& spawner = game.AddComponent<EnemiesMan>();
    spawner.spawnEffectParticle = SpawnEffectTemplate();
    spawner.destroyEffectParticle = DestroyEffectTemplate();
    std::vector<AssembledShip> ships;
    for (int i = 0; i < 6; ++i) {
        const float a = (static_cast<float>(i) * 60.0f + 30.0f) * engine::kDeg2Rad;
        const engine::Vec3 at{std::cos(a) * 5.0f, std::sin(a) * 5.0f, 0.0f};
        ships.push_back(Make(i, (i + 2) % 6, (i + 4) % 6, at, engine::LookRotation(-at, engine::kBack), i + 2, &spawner));
        ships.back().tail->SetEnabled(false);
    }
    Frames(4);
    Save("/tmp/halcyra_enemies_spawn.png");
    Frames(40);
    // These references are taken before the ships blow up, so the end of the test can ask whether
    // each hull object is gone without touching a destroyed one.
    std::vector<engine::Ref<engine::GameObject>> hulls;
    for (int i = 0; i < 6; i += 2) {
        Enemy& e = *ships[static_cast<std::size_t>(i)].cockpit;
        hulls.emplace_back(e.gameObject());
        e.DestroyEffect(false);
    }
    Frames(6);
    Save("/tmp/halcyra_enemies_explosions.png");
    int w = 0, h = 0;
    const auto px = app->window()->ReadPixels(w, h);
    ASSERT_GT(w, 0);
    // The fireballs are the brightest warm spots on screen.
    int hot = 0;
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; x += 2) {
            const Pixel p = At(px, w, h, x, y);
            // Blue must stay below red, so pure white does not count, while (255, 160, 40) does.
            hot += (p.r > 200 && p.g > 90 && p.b < p.r) ? 1 : 0;
        }
    EXPECT_GT(hot, 50) << "three explosions";
    Frames(90);  // the debris has faded away
    for (const auto& hull : hulls) EXPECT_FALSE(hull);
}

}  // namespace
}  // namespace game::testing
