// The camera shake: trauma stays within [0, 1], shakes the holder while it lasts and dies
// away faster the larger it is (a full trauma is gone in about 1.13 s); switched off, the
// shake stops and the holder eases back to rest while the trauma stays where it was; a
// reduced shake moves the camera a third as far for as long.
#include "game/shell/cam_shake.hpp"

#include <gtest/gtest.h>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "shell_fixture.hpp"

namespace halcyra_test {
namespace {

using engine::Vec3;
using game::CamShake;

class CamShakeTest : public ShellFixture {
protected:
    void SetUp() override {
        Build([this](engine::GameObject& canvas) {
            shake = &canvas.scene().CreateObject("CamShake").AddComponent<CamShake>();
        });
    }
    // Frames of `dt` until the trauma is gone; the seconds it took.
    float SecondsToCalm(float dt) {
        float t = 0.0f;
        while (shake->Trauma() > 0.0f && t < 5.0f) {
            app->Frame(dt);
            t += dt;
        }
        return t;
    }
    float Offset() const { return engine::Magnitude(shake->transform().LocalPosition()); }

    CamShake* shake = nullptr;
};

TEST_F(CamShakeTest, TraumaStaysWithinZeroAndOne) {
    const struct {
        float start, add, min, expected;
    } cases[] = {
        {3.0f, 0.0f, 0.0f, 1.0f},   // set to 3
        {0.9f, 0.2f, 0.0f, 1.0f},   // 0.9 + 0.2
        {0.3f, -0.5f, 0.0f, 0.0f},  // below nothing
        {0.2f, 0.0f, 0.6f, 0.6f},   // held at a minimum
        {0.8f, 0.0f, 0.6f, 0.8f},   // a minimum below it changes nothing
        {0.5f, 0.0f, 1.7f, 1.0f},   // a minimum above one
    };
    for (const auto& c : cases) {
        shake->SetTrauma(c.start);
        shake->AddTrauma(c.add);
        shake->MinTrauma(c.min);
        EXPECT_FLOAT_EQ(shake->Trauma(), c.expected)
            << c.start << " + " << c.add << ", at least " << c.min;
    }
}

TEST_F(CamShakeTest, AFullTraumaShakesAndDiesAwayInAboutASecond) {
    shake->SetTrauma(1.0f);
    app->Frame(1.0f / 60.0f);
    EXPECT_GT(Offset(), 0.0f) << "it shakes";
    EXPECT_LT(Offset(), shake->traumaMag * 1.5f);
    EXPECT_LT(shake->Trauma(), 1.0f);
    shake->SetTrauma(1.0f);
    EXPECT_NEAR(SecondsToCalm(1.0f / 60.0f), 1.13f, 0.05f);
    // Half the trauma lasts far less than half as long as a full one would.
    shake->SetTrauma(0.5f);
    EXPECT_LT(SecondsToCalm(1.0f / 60.0f), 1.0f);
}

TEST_F(CamShakeTest, AReducedShakeFollowsTheSameNoiseAtAThirdOfTheStrengthForAsLong) {
    // A second holder beside the first, shaken by the same trauma: the noise is the same.
    CamShake& reduced = shake->scene().CreateObject("Reduced").AddComponent<CamShake>();
    reduced.reducedShake = true;
    for (const float trauma : {1.0f, 0.4f}) {
        SCOPED_TRACE(trauma);
        shake->SetTrauma(trauma);
        reduced.SetTrauma(trauma);
        int frames = 0;
        while (shake->Trauma() > 0.0f && frames < 300) {
            app->Frame(1.0f / 60.0f);
            ++frames;
            EXPECT_NEAR(engine::Magnitude(reduced.transform().LocalPosition()),
                        Offset() * CamShake::kReducedStrength, 1e-5f)
                << "frame " << frames;
            EXPECT_FLOAT_EQ(reduced.Trauma(), shake->Trauma()) << "it lasts as long";
        }
        EXPECT_LT(frames, 300);
    }
    EXPECT_FLOAT_EQ(reduced.Amplitude(), shake->traumaMag * CamShake::kReducedStrength);
}

TEST_F(CamShakeTest, SwitchedOffItEasesBackToRestWhileTheTraumaStays) {
    shake->SetTrauma(1.0f);
    for (int i = 0; i < 3; ++i) app->Frame(1.0f / 60.0f);
    const float shaking = Offset();
    ASSERT_GT(shaking, 0.01f);
    const float trauma = shake->Trauma();
    shake->camShakeAcive = false;
    float last = shaking;
    for (int i = 0; i < 30; ++i) {
        app->Frame(1.0f / 60.0f);
        EXPECT_LT(Offset(), last) << "frame " << i << ": only ever nearer rest";
        last = Offset();
    }
    EXPECT_LT(last, shaking * 0.7f);
    EXPECT_FLOAT_EQ(shake->Trauma(), trauma);
    // The rotation follows the offset back.
    const Vec3 p = shake->transform().LocalPosition();
    EXPECT_LT(
        engine::Angle(shake->transform().LocalRotation(), engine::Euler(p * shake->traumaRotMag)),
        1e-3f);
    for (int i = 0; i < 600; ++i) app->Frame(1.0f / 60.0f);
    EXPECT_LT(Offset(), 1e-3f);
}

}  // namespace
}  // namespace halcyra_test
