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
#include "tests/game/enemies/boss_window_fixture.hpp"

namespace game::testing {
namespace {

class ZirudWindow : public BossWindowTest {
protected:
    void SetUp() override {
        SetupLayerMatrix();
        OpenStage("Zirud", engine::Vec3{0.0f, 0.0f, -22.0f}, true);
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
};

TEST_F(ZirudWindow, RodsWhirlOutAndSettleOneLitThenTheLasersBurn) {
    const engine::Vec3 at{0.0f, 11.3f, 0.0f};
    engine::GameObject& o = app->scene().Instantiate(
        ZirudTemplate(), at, engine::LookRotation(-at, engine::kBack), &spawner->transform());
    auto& boss = *o.GetComponent<Enm_Zirud>();
    boss.EnemiesManInstance = spawner;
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
