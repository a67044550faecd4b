// The small motions that keep the scene alive: a constant turn, a drift and a swell on
// noise, an eased sway, a spinning icon, a turn toward the planet and a timed removal. None
// of them may move the game's shared random draws.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/shell/ambient_particles.hpp"
#include "game/shell/ambient_random.hpp"
#include "game/shell/const_rot_ui.hpp"
#include "game/shell/constant_move.hpp"
#include "game/shell/constant_rotate.hpp"
#include "game/shell/constant_scale.hpp"
#include "game/shell/constant_sway.hpp"
#include "game/shell/look_at_centre.hpp"
#include "game/shell/self_destroy.hpp"
#include "shell_fixture.hpp"

namespace halcyra_test {
namespace {

using engine::Vec3;
using namespace game;

class AmbientMotionTest : public ShellFixture {
protected:
    void SetUp() override {
        // The object is made in the canvas's scene but not under the canvas, so its local pose is
        // free of any layout.
        Build([this](engine::GameObject& c) {
            canvas = &c;
            object = &c.scene().CreateObject("Thing");
        });
    }
    // Gives the size of the turn between the two rotations in degrees, without its direction.
    float AngleTo(engine::Quat q) const {
        return engine::Angle(object->transform().LocalRotation(), q);
    }

    // Both are borrowed from the scene and set while Build runs, so they are null before SetUp.
    engine::GameObject* canvas = nullptr;
    engine::GameObject* object = nullptr;
};

TEST_F(AmbientMotionTest, ConstantRotateTurnsByItsRateTimesMultAndInitStartsFromNoTurn) {
    auto& spin = object->AddComponent<ConstantRotate>();
    // The first vector is the starting tilt and the second the rate in degrees per second.
    spin.Init(Vec3{0.0f, 30.0f, 0.0f}, Vec3{0.0f, 0.0f, 40.0f});
    EXPECT_LT(AngleTo(engine::Euler(Vec3{0.0f, 30.0f, 0.0f})), 1e-3f) << "tilted by the start";
    spin.mult = 0.0f;
    const engine::Quat still = object->transform().LocalRotation();
    Frames(10);
    EXPECT_LT(AngleTo(still), 1e-4f) << "mult 0 never turns";
    spin.mult = 0.5f;
    Frames(10);
    // Ten frames of 0.05 s at 40 degrees a second, halved by mult, make 10 degrees.
    EXPECT_NEAR(AngleTo(still), 10 * kFrame * 40.0f * 0.5f, 1e-2f);
    // Without arguments Init goes back to the tilt given earlier, so the 10 degrees are dropped
    // and the 30 degree tilt remains.
    spin.Init();
    EXPECT_LT(AngleTo(engine::Euler(Vec3{0.0f, 30.0f, 0.0f})), 1e-3f)
        << "Init forgets the turns made so far";
}

TEST_F(AmbientMotionTest, ConstantMoveDriftsWithinItsScaleOnEachAxis) {
    auto& move = object->AddComponent<ConstantMove>();
    move.speed = 0.7f;
    move.scale = 3.0f;
    // The bounds start inside out, so the first position sampled replaces both.
    Vec3 lo{1e9f}, hi{-1e9f};
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        const Vec3 p = object->transform().LocalPosition();
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    for (int axis = 0; axis < 3; ++axis) {
        // The drift runs from 0 up to scale, not to either side of the start. The last check
        // catches an axis that stands still, which would pass the two bounds.
        EXPECT_GE(lo[axis], 0.0f) << axis;
        EXPECT_LE(hi[axis], 3.0f) << axis;
        EXPECT_GT(hi[axis] - lo[axis], 0.1f) << "axis " << axis << " drifts";
    }
}

TEST_F(AmbientMotionTest, ConstantScaleStartsOnItsOwnAndSwellsWithinItsMult) {
    // Lets game time move on first, so that the seed is compared with a time later than the
    // scene's start.
    Frames(7);
    auto& swell = object->AddComponent<ConstantScale>();
    swell.mult = 0.2f;
    swell.speed = 2.0f;
    Frames(1);
    // Must be read straight after the first frame, since the game time moves on with the next one
    // while the seed stays.
    EXPECT_FLOAT_EQ(swell.seed, static_cast<float>(engine::Time::time))
        << "seeded with the game time of its first frame";
    // The first frame may shift the speed by up to 0.1 either way from the 2.0 set above.
    EXPECT_GE(swell.speed, 1.9f);
    EXPECT_LE(swell.speed, 2.1f);
    float lo = 9.0f, hi = 0.0f;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        const Vec3 s = object->transform().LocalScale();
        EXPECT_FLOAT_EQ(s.x, s.y);
        EXPECT_FLOAT_EQ(s.x, s.z);
        lo = std::min(lo, s.x);
        hi = std::max(hi, s.x);
    }
    // The swell is centred on 1, so a mult of 0.2 keeps the scale between 0.8 and 1.2.
    EXPECT_GE(lo, 0.8f);
    EXPECT_LE(hi, 1.2f);
    EXPECT_GT(hi - lo, 0.05f);
}

TEST_F(AmbientMotionTest, ConstantSwayEasesOutAndBackTurningRoundWithoutAMove) {
    auto& sway = object->AddComponent<ConstantSway>();
    sway.moveDist = Vec3{0.0f, 4.0f, 0.0f};
    // Between two frames' times, so the turn comes on a known frame.
    constexpr float kTaken = 0.975f;
    sway.timeTaken = kTaken;
    // Smoothstep times the 4 units of moveDist. For example, 0.25 s of 0.975 gives u = 0.256 and a
    // height of about 0.65.
    const auto eased = [](float u) { return 4.0f * u * u * (3.0f - 2.0f * u); };
    const struct {
        int update;  // the sway's own frames so far
        float y;
    } cases[] = {
        {1, 0.0f},                          // placed at the start
        {6, eased(0.25f / kTaken)},         // on the way out
        {20, eased(0.95f / kTaken)},        // nearly there
        {21, eased(0.95f / kTaken)},        // turns round: no move that frame
        {22, 4.0f},                         // and starts back from the far end
        {32, eased(1.0f - 0.5f / kTaken)},  // on the way back
    };
    // The table counts frames from the start, so each row runs just the difference from the row
    // before.
    int done = 0;
    for (const auto& c : cases) {
        Frames(c.update - done);
        done = c.update;
        EXPECT_NEAR(object->transform().LocalPosition().y, c.y, 1e-3f) << "frame " << c.update;
    }
    // Frame 32 is still on the way back, so the direction has flipped exactly once.
    EXPECT_FALSE(sway.direction);
}

// With no time to travel, each frame is a turning frame like frame 21 above: the timer goes back
// to zero and the position is left alone, so a zero duration never reaches the position.
TEST_F(AmbientMotionTest, ConstantSwayWithNoTimeNeverMovesAndFlipsEveryFrame) {
    object->transform().SetLocalPosition(Vec3{1.0f, 2.0f, 3.0f});
    auto& sway = object->AddComponent<ConstantSway>();
    sway.moveDist = Vec3{5.0f};
    sway.timeTaken = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const bool before = sway.direction;
        Frames(1);
        EXPECT_NE(sway.direction, before);
        EXPECT_EQ(sway.timer, 0.0f);
        EXPECT_EQ(object->transform().LocalPosition(), (Vec3{1.0f, 2.0f, 3.0f}));
    }
}

TEST_F(AmbientMotionTest, ConstRotUITurnsItsRectangleClockwise) {
    // The component works on a RectTransform, so it needs an element from the factory and not the
    // fixture's plain object.
    engine::GameObject& icon = engine::UiFactory::CreateElement(*canvas, "Icon");
    auto& spin = icon.AddComponent<ConstRotUI>();
    ASSERT_EQ(spin.rectTransform.Get(), icon.GetComponent<engine::RectTransform>());
    spin.speed = 90.0f;
    Frames(4);
    // Clockwise on the screen: the rectangle's right edge turns down.
    const Vec3 right = icon.transform().LocalRotation() * engine::kRight;
    // The angle of the turned right axis is negative when the turn is clockwise: 4 frames of 0.05
    // s at 90 degrees a second give -18 degrees.
    EXPECT_NEAR(std::atan2(right.y, right.x) * engine::kRad2Deg, -4 * kFrame * 90.0f, 1e-2f);
}

TEST_F(AmbientMotionTest, LookAtCentreFacesThePlanetOnItsFirstFrame) {
    object->transform().SetPosition(Vec3{4.0f, -3.0f, 12.0f});
    object->AddComponent<LookAtCentre>();
    Frames(1);
    const Vec3 toCentre = engine::Normalized(-object->transform().Position());
    // The position is 13 units from the centre and off every axis, so no default facing could
    // pass. The limit allows an error of about 0.8 degrees.
    EXPECT_GT(glm::dot(object->transform().Forward(), toCentre), 0.9999f);
}

TEST_F(AmbientMotionTest, SelfDestroyRemovesItsObjectOnceItsTimeIsUp) {
    engine::GameObject& effect = app->scene().CreateObject("Effect");
    effect.CreateChild("Sparks");
    effect.AddComponent<SelfDestroy>().timeToDestroy = 0.5f;
    // The Ref turns false once the object is destroyed, whereas the plain reference above must not
    // be used after that.
    engine::Ref<engine::GameObject> ref = &effect;
    // Nine frames make 0.45 s, just short of the limit; three more make 0.6 s, just past it.
    Frames(9);
    EXPECT_TRUE(ref) << "still playing out";
    Frames(3);
    EXPECT_FALSE(ref);
}

// Decorations come and go at moments of their own; the levels must play the same with or
// without them.
TEST_F(AmbientMotionTest, AmbientDrawsLeaveTheSharedGeneratorWhereItWas) {
    // Notes the first value after seeding with 42, then seeds again. If anything below drew from
    // the shared generator, the final value would be a later one of the sequence.
    engine::Random::InitState(42);
    const float expected = engine::Random::Value();
    engine::Random::InitState(42);
    AmbientRandom::Range(0, 100);
    AmbientRandom::Range(-1.0f, 1.0f);
    AmbientRandom::RotationUniform();
    auto& sparks = object->AddComponent<AmbientParticles>();
    sparks.shape = engine::ParticleSystem::ShapeType::Sphere;
    sparks.rateOverTime = 200.0f;
    sparks.startSize = {0.1f, 0.5f};
    object->AddComponent<LookAtCentre>();
    object->AddComponent<ConstantScale>();
    // The components draw while frames run, so adding them alone would prove nothing.
    Frames(5);
    // Proves that particles were really emitted; with none, the comparison below would pass
    // without testing them. At 200 a second, five frames are enough for about 50.
    EXPECT_GT(sparks.ParticleCount(), 0);
    EXPECT_EQ(engine::Random::Value(), expected);
}

}  // namespace
}  // namespace halcyra_test
