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
#include "tests/game/enemies/boss_window_fixture.hpp"

namespace game::testing {
namespace {

class VivozWindow : public BossWindowTest {
protected:
    void SetUp() override {
        // The top of the field, where Vivoz arrives, with the planet at the bottom edge.
        OpenStage("Vivoz", engine::Vec3{0.0f, 4.5f, -17.0f}, true);
        if (spawner) spawner->destroyEffectModelsAsteroid = AsteroidFragmentTemplates();
    }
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
            orb && PixelsNear(orb->transform().Position(), 6, lit) > 10)
            ++orbsSeen;
    EXPECT_GE(orbsSeen, 3) << "the top of the ring is in view";
    // Shielded it is drawn nearly white.
    EXPECT_GT(PixelsNear(boss.transform().Position(), 8,
                         [](int r, int g, int b) {
                             return std::min({r, g, b}) > 170;
                         }),
              40);
    EXPECT_GT(PixelsNear(rock.transform().Position(), 6, lit), 10) << "the rock";

    for (const auto& ref : boss.orbList)
        if (Enemy* orb = ref.Get(); orb && orb->alive) orb->DestroyEffect(true);
    ASSERT_FALSE(boss.Invin());
    Frames(45);
    Save("/tmp/halcyra_vivoz_burning.png");
    // Halfway from the maw to the planet the flame is the hottest thing there.
    const engine::Vec3 flame = boss.transform().Position() * 0.5f;
    EXPECT_GT(PixelsNear(flame, 6, [](int r, int g, int b) { return r > 200 && g > 90 && b < r; }),
              40);
}

}  // namespace
}  // namespace game::testing
