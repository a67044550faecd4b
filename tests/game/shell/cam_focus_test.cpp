// The camera's flights. The home view is the camera straight ahead of the planet at the
// fitted distance, looking along +Z, upright; it is found again exactly after the main
// menu's zoom and after a close-up. A close-up settles above and beside its point, moved
// sideways in the camera's own frame, and then circles the point slowly, following the point
// when its planet turns. A point that goes away ends the close-up, never the camera. Turning
// the screen during a close-up leaves the close-up be and refits the home view it returns to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/play_field.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/scene/space_backdrop.hpp"
#include "game/shell/cam_man.hpp"

namespace game::testing {
namespace {

using engine::Vec3;

class CamFocusTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::AppOptions o;
        o.headless = true;
        app_ = std::make_unique<engine::App>(o);
        ASSERT_TRUE(app_->Init());
        app_->RegisterScene(0, "Camera", [this](engine::Scene& s) {
            s.CreateObject("Enemies").AddComponent<EnemiesMan>();
            camera_ = &BuildCameraRig(s);
            engine::GameObject* rig = s.Find("CamRig");
            auto& cam = rig->AddComponent<CamMan>();
            cam.camHold = rig->FindChild("CamHold");
            cam.cam = camera_;
            // A slot on a turning planet, on the rim near the play plane, up out of the ground.
            planet_ = &s.CreateObject("Planet");
            slot_ = &planet_->CreateChild("Slot");
            const Vec3 out = glm::normalize(Vec3{-0.9f, 0.3f, -0.35f});
            slot_->transform().SetPosition(out * kHomePlanetRadius);
            slot_->transform().SetRotation(engine::FromToRotation(engine::kUp, out));
        });
        app_->LoadScene(0);
        Seconds(0.1f);
    }
    void TearDown() override {
        app_.reset();
        engine::Screen::Observe(1280, 720);
    }

    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) app_->Frame(kFrame);
    }
    CamMan& cam() { return *CamMan::instance; }
    const engine::Transform& Camera() const { return camera_->transform(); }
    const engine::Transform& Hold() { return cam().camHold->transform(); }
    // A close-up on the slot whose planet is destroyed `seconds` into it: the camera goes
    // home afterwards as ever.
    void LosePointAfter(float seconds) {
        cam().FocusCam(&slot_->transform(), 1.0f, 0.0f, -0.65f);
        Seconds(seconds);
        app_->scene().Destroy(*planet_);
        Seconds(1.0f);
        ASSERT_NE(engine::Camera::Main(), nullptr);
        cam().FocusHome(0.0f);
        Seconds(1.0f);
        ExpectHomeView("home again");
    }
    // The camera's view as the player sees it: where it is and where it looks.
    void ExpectHomeView(const char* when) {
        EXPECT_NEAR(glm::length(Camera().Position() - Vec3{0.0f, 0.0f, -cam().HomeDistance()}),
                    0.0f, 1e-4f)
            << when;
        EXPECT_NEAR(glm::length(Camera().Forward() - engine::kForward), 0.0f, 1e-4f) << when;
        EXPECT_NEAR(glm::length(Camera().Up() - engine::kUp), 0.0f, 1e-4f) << when;
    }
    // The camera holder's place relative to the slot, in the slot's own frame.
    Vec3 HoldInSlot() { return slot_->transform().InverseTransformPoint(Hold().Position()); }

    std::unique_ptr<engine::App> app_;
    engine::Camera* camera_ = nullptr;
    engine::GameObject* planet_ = nullptr;
    engine::GameObject* slot_ = nullptr;
};

TEST_F(CamFocusTest, TheHomeViewIsFittedOnTheFirstFrameAndComesBackExactly) {
    EXPECT_GT(cam().HomeDistance(), kOutermostOrbit);
    ExpectHomeView("fitted on the first frame");
    cam().FocusHome(0.0f);
    Seconds(1.0f);
    ExpectHomeView("the view reset at the start changes nothing");

    cam().FocusCam(5.0f, 0.0f);
    Seconds(0.2f);
    const float halfway = glm::length(Camera().Position());
    EXPECT_LT(halfway, cam().HomeDistance());
    EXPECT_GT(halfway, 5.0f) << "flies rather than jumps";
    Seconds(1.0f);
    EXPECT_NEAR(glm::length(Camera().Position() - Vec3{0.0f, 0.0f, -5.0f}), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(Camera().Forward() - engine::kForward), 0.0f, 1e-4f);

    cam().FocusCam(&slot_->transform(), 1.0f, 0.0f, -0.65f);
    Seconds(3.0f);
    cam().FocusHome(0.0f);
    Seconds(1.0f);
    ExpectHomeView("after a close-up");
    EXPECT_EQ(camera_->transform().LocalPosition(), Vec3{0.0f}) << "the sideways shift is undone";
}

TEST_F(CamFocusTest, ACloseUpSettlesBesideItsPointAndCirclesIt) {
    cam().FocusCam(&slot_->transform(), 1.0f, 0.0f, -0.65f);
    Seconds(0.5f);
    EXPECT_GT(glm::length(HoldInSlot()), 1.5f) << "still on its way";
    Seconds(0.3f);  // the flight takes two thirds of a second
    const Vec3 settled = HoldInSlot();
    EXPECT_NEAR(settled.y, 1.0f, 0.02f) << "a unit above the point";
    EXPECT_NEAR(std::hypot(settled.x, settled.z), 0.75f, 0.02f) << "and three quarters to its side";
    EXPECT_NEAR(glm::length(camera_->transform().LocalPosition() - Vec3{-0.65f, 0.0f, 0.0f}), 0.0f,
                1e-5f);
    Seconds(1.0f);
    const Vec3 toPoint = glm::normalize(slot_->transform().Position() - Hold().Position());
    EXPECT_GT(glm::dot(Hold().Forward(), toPoint), 0.999f) << "the holder looks at the point";

    // The orbit: ten degrees a second about the point's up, at the same height and reach.
    const float before = std::atan2(HoldInSlot().z, HoldInSlot().x);
    Seconds(3.0f);
    const Vec3 later = HoldInSlot();
    float turned = (std::atan2(later.z, later.x) - before) * engine::kRad2Deg;
    if (turned > 180.0f) turned -= 360.0f;
    if (turned < -180.0f) turned += 360.0f;
    EXPECT_NEAR(std::abs(turned), 30.0f, 1.5f);
    EXPECT_NEAR(later.y, 1.0f, 0.02f);
    EXPECT_NEAR(std::hypot(later.x, later.z), 0.75f, 0.02f);
}

TEST_F(CamFocusTest, TheOrbitFollowsAPointOnATurningPlanet) {
    cam().FocusCam(&slot_->transform(), 1.0f, 0.0f, -0.65f);
    Seconds(1.5f);
    for (int i = 0; i < 120; ++i) {
        planet_->transform().Rotate(Vec3{0.0f, 0.5f, 0.0f});
        app_->Frame(kFrame);
    }
    const Vec3 in = HoldInSlot();
    EXPECT_NEAR(in.y, 1.0f, 0.02f) << "still above the point";
    EXPECT_NEAR(std::hypot(in.x, in.z), 0.75f, 0.02f);
    const Vec3 toPoint = glm::normalize(slot_->transform().Position() - Hold().Position());
    EXPECT_GT(glm::dot(Hold().Forward(), toPoint), 0.99f) << "and looking at it";
    EXPECT_EQ(cam().transform().Parent(), nullptr) << "rides along without being parented";
}

TEST_F(CamFocusTest, APointThatGoesAwayEndsTheCloseUpNotTheCamera) {
    LosePointAfter(1.5f);
}

// A planet replaced while the camera is still flying to one of its slots (a new planet
// straight after a purchase in the shop): the flight ends and no orbit follows a point
// that is gone.
TEST_F(CamFocusTest, APointThatGoesAwayDuringTheFlightEndsItToo) {
    LosePointAfter(0.3f);
}

TEST_F(CamFocusTest, TurningTheScreenDuringACloseUpRefitsTheHomeViewItReturnsTo) {
    const float landscape = cam().HomeDistance();
    cam().FocusCam(&slot_->transform(), 1.0f, 0.0f, -0.65f);
    Seconds(1.5f);
    const Vec3 closeUp = HoldInSlot();
    engine::Screen::Observe(720, 1280);
    app_->Frame(kFrame);
    EXPECT_GT(cam().HomeDistance(), landscape * 1.5f) << "a narrow screen needs the camera back";
    EXPECT_NEAR(glm::length(HoldInSlot() - closeUp), 0.0f, 0.02f) << "the close-up goes on";
    cam().FocusHome(0.0f);
    Seconds(1.0f);
    ExpectHomeView("home at the new fit");
}

}  // namespace
}  // namespace game::testing
