// Vendetta drawn in a real window (Xvfb under scripts/test), saved to /tmp for a look: its
// drones circling while it is shielded, one of them diving with its trail, and its laser
// striking the planet once the drones are gone.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/play_field.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/enemies/enm_vendetta.hpp"
#include "game/enemies/enm_vendetta_drone.hpp"
#include "game/enemies/vendetta_templates.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "tests/game/enemies/boss_window_fixture.hpp"

namespace game::testing {
namespace {

class VendettaWindow : public BossWindowTest {
protected:
    void SetUp() override { OpenStage("Vendetta", engine::Vec3{0.0f, 0.0f, -18.0f}, false); }

    int WarmPixelsNear(engine::Vec3 world, int radius) {
        return PixelsNear(world, radius, [](int r, int, int b) { return r > 120 && r > b + 30; });
    }
    int BrightPixelsNear(engine::Vec3 world, int radius) {
        return PixelsNear(world, radius, [](int r, int g, int b) { return r + g + b > 300; });
    }
};

TEST_F(VendettaWindow, DronesCircleOneDivesWithItsTrailAndTheLaserStrikes) {
    // In its orbit, up and to the right of the planet (it circles on from there), in its first
    // stage with no wave sent.
    const float a = 35.0f * engine::kDeg2Rad;
    const engine::Vec3 at{std::cos(a) * 10.9f, std::sin(a) * 10.9f, 0.0f};
    engine::GameObject& o = app->scene().Instantiate(
        VendettaTemplate(), at, engine::LookRotation(-at, engine::kBack), &spawner->transform());
    auto& boss = *o.GetComponent<Enm_Vendetta>();
    boss.EnemiesManInstance = spawner;
    boss.CustomAwake(10, 1.0f, true);
    boss.GenerateCollider(true);
    boss.inOrbit = true;
    boss.stage = 1;

    std::vector<Enm_VendettaDrone*> drones;
    for (int i = 0; i < 6; ++i) {
        const float d = (static_cast<float>(i) * 60.0f + 10.0f) * engine::kDeg2Rad;
        engine::GameObject& g = app->scene().Instantiate(
            boss.dronePrefab, engine::Vec3{std::cos(d) * 8.9f, std::sin(d) * 8.9f, 0.0f},
            engine::kIdentity, &boss.droneHolder->transform());
        auto& drone = *g.GetComponent<Enm_VendettaDrone>();
        drone.ven = &boss;
        drone.EnemiesManInstance = spawner;
        drone.CustomAwake(0.325f);
        drone.inOrbit = true;
        drones.push_back(&drone);
    }
    Frames(40);
    Save("/tmp/halcyra_vendetta_drones.png");
    EXPECT_GT(WarmPixelsNear(drones[3]->transform().Position(), 14), 3) << "a drone's red eye";

    drones[3]->Attack();
    Frames(30);
    Save("/tmp/halcyra_vendetta_dive.png");
    // Behind the diving drone, back along its way in, its trail glows.
    const engine::Vec3 p = drones[3]->transform().Position();
    EXPECT_GT(WarmPixelsNear(p * 1.1f, 6), 10) << "the trail";

    for (Enm_VendettaDrone* d : drones) d->DestroyEffect(false);
    ASSERT_FALSE(boss.Invin());
    Frames(40);  // the white flash fades and the debris goes
    for (int i = 0; i < 21; ++i) LevelMan::Tick.Invoke();
    Frames(6);
    Save("/tmp/halcyra_vendetta_laser.png");
    EXPECT_GT(boss.fireEffect->startWidth, 0.05f) << "the beam is out";
    EXPECT_GT(BrightPixelsNear(boss.transform().Position() * 0.5f, 8), 10)
        << "the beam halfway to the planet";
}

}  // namespace
}  // namespace game::testing
