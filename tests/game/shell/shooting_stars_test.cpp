// The shooting stars: the spawner sends one every 10 to 40 seconds from a point of the
// screen far out in front of the camera; each flies on a slow curve, stops its streak after
// a second or two and is gone five seconds later. A spawner switched off sends no more,
// while the stars already out finish their flight.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/scene/ambient_sky.hpp"
#include "game/shell/move_shooting_star.hpp"
#include "game/shell/spawn_stars.hpp"
#include "shell_fixture.hpp"

namespace halcyra_test {
namespace {

using engine::Vec3;
using game::MoveShootingStar;
using game::SpawnStars;

class ShootingStarsTest : public ShellFixture {
protected:
    void SetUp() override {
        Build([this](engine::GameObject& canvas) {
            engine::Scene& s = canvas.scene();
            engine::GameObject& eye = s.CreateObject("Main Camera");
            eye.tag = "MainCamera";
            eye.transform().SetPosition(Vec3{0.0f, 0.0f, -18.0f});
            camera = &eye.AddComponent<engine::Camera>();
            spawner = &s.CreateObject("ShootingStars").AddComponent<SpawnStars>();
            spawner->shootingStar = game::ShootingStarTemplate();
        });
    }
    std::vector<engine::GameObject*> Stars() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : spawner->transform().Children())
            out.push_back(&t->gameObject());
        return out;
    }
    // Runs until the spawner has sent its next star (none may be out before); the seconds it
    // took.
    float UntilNextStar(float limit = 45.0f) {
        float waited = 0.0f;
        while (Stars().empty() && waited < limit) {
            Frames(1);
            waited += kFrame;
        }
        return waited;
    }

    engine::Camera* camera = nullptr;
    SpawnStars* spawner = nullptr;
};

TEST_F(ShootingStarsTest, StarsComeEveryTenToFortySecondsFarOutOnTheScreen) {
    for (int i = 0; i < 4; ++i) {
        const float waited = UntilNextStar();
        ASSERT_EQ(Stars().size(), 1u);
        EXPECT_GE(waited, 10.0f - kFrame) << "star " << i;
        EXPECT_LT(waited, 40.0f + kFrame) << "star " << i;
        const engine::GameObject& star = *Stars().back();
        // Where it appeared, 70 to 100 units in front of the camera and on the screen.
        const Vec3 seen = camera->WorldToScreenPoint(star.transform().Position());
        EXPECT_GE(seen.z, 69.0f);
        EXPECT_LE(seen.z, 101.0f);
        EXPECT_GE(seen.x, -20.0f);
        EXPECT_LE(seen.x, static_cast<float>(camera->PixelWidth()) + 20.0f);
        EXPECT_GE(seen.y, -20.0f);
        EXPECT_LE(seen.y, static_cast<float>(camera->PixelHeight()) + 20.0f);
        app->scene().Destroy(*Stars().back());
        Frames(1);
    }
}

TEST_F(ShootingStarsTest, AStarCurvesOnEachStepThenFadesAndGoes) {
    engine::GameObject& star =
        app->scene().Instantiate(spawner->shootingStar, Vec3{0.0f}, engine::kIdentity, nullptr);
    engine::Ref<engine::GameObject> ref = &star;
    auto* move = star.GetComponent<MoveShootingStar>();
    ASSERT_NE(move, nullptr);
    const Vec3 forward = star.transform().Forward();
    move->FixedUpdate();
    EXPECT_NEAR(glm::distance(star.transform().Position(), forward * 0.5f), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::Angle(star.transform().Rotation(), engine::kIdentity), 0.4f, 1e-3f);

    const auto streaks = star.GetComponentsInChildren<engine::ParticleSystem>();
    ASSERT_FALSE(streaks.empty());
    Frames(19);  // under a second: still streaking
    ASSERT_TRUE(ref);
    for (const engine::ParticleSystem* p : star.GetComponentsInChildren<engine::ParticleSystem>()) {
        if (p->looping) {
            EXPECT_TRUE(p->IsEmitting()) << p->gameObject().name;
        }
    }
    Frames(22);  // past two seconds: every streak has stopped
    ASSERT_TRUE(ref);
    for (const engine::ParticleSystem* p : star.GetComponentsInChildren<engine::ParticleSystem>())
        EXPECT_FALSE(p->IsEmitting()) << p->gameObject().name;
    Frames(59);  // before five seconds have passed since the latest possible stop
    EXPECT_TRUE(ref) << "its last particles still fading";
    Frames(42);  // five seconds after the stop, at the latest seven after the start
    EXPECT_FALSE(ref);
}

TEST_F(ShootingStarsTest, ASpawnerSwitchedOffSendsNoMoreWhileTheStarsOutFinish) {
    UntilNextStar();
    ASSERT_EQ(Stars().size(), 1u);
    engine::Ref<engine::GameObject> flying = Stars().front();
    const Vec3 at = flying->transform().Position();
    spawner->SetEnabled(false);
    Frames(2);
    ASSERT_TRUE(flying);
    EXPECT_GT(glm::distance(flying->transform().Position(), at), 0.5f) << "still flying";
    Frames(static_cast<int>(60.0f / kFrame));
    EXPECT_FALSE(flying) << "it finished its own life";
    EXPECT_TRUE(Stars().empty()) << "and no other came";
    spawner->SetEnabled(true);
    EXPECT_LT(UntilNextStar(), 40.0f + kFrame) << "switched on again, the stars come back";
}

}  // namespace
}  // namespace halcyra_test
