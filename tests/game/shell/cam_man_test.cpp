// The camera manager fits the play area to the screen: the enemies' orbit range and the
// play-area boundary follow the visible area at the play plane, in the frame the screen
// changes.
#include "game/shell/cam_man.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/progression/enemies_man.hpp"

namespace game::testing {
namespace {

class CamManTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppOptions o;
        o.headless = true;
        app_ = std::make_unique<engine::App>(o);
        ASSERT_TRUE(app_->Init());
        app_->RegisterScene(0, "Camera", [this](engine::Scene& s) {
            s.CreateObject("Enemies").AddComponent<EnemiesMan>();
            boundary_ = &s.CreateObject("Boundary");
            engine::GameObject& rig = s.CreateObject("CamRig");
            engine::GameObject& hold = rig.CreateChild("CamHold");
            hold.transform().SetLocalPosition({0.0f, 0.0f, -CamMan::kPlayDepth});
            engine::GameObject& camObject = hold.CreateChild("Main Camera");
            camObject.tag = "MainCamera";
            camera_ = &camObject.AddComponent<engine::Camera>();
            camera_->fieldOfView = 60.0f;
            auto& cam = rig.AddComponent<CamMan>();
            cam.camHold = &hold;
            cam.cam = camera_;
            cam.boundingBox = boundary_;
        });
    }
    void TearDown() override {
        app_.reset();
        engine::Screen::Observe(1280, 720);
    }

    std::unique_ptr<engine::App> app_;
    engine::GameObject* boundary_ = nullptr;
    engine::Camera* camera_ = nullptr;
};

TEST_F(CamManTest, OrbitRangeAndBoundaryFollowTheScreen) {
    struct Case {
        int width, height;
    };
    const float halfHeight = std::tan(30.0f * engine::kDeg2Rad) * CamMan::kPlayDepth;  // 10.39
    app_->LoadScene(0);
    // Landscape first, then the device turned: the fit changes in the frame the size does.
    for (const Case c : {Case{1280, 720}, Case{720, 1280}, Case{1920, 1080}}) {
        engine::Screen::Observe(c.width, c.height);
        app_->Frame(1.0f / 60.0f);
        const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
        const float m = halfHeight * std::min(aspect, 1.0f);  // the smaller half of the view
        const engine::Vec2 range = EnemiesMan::instance->enmDistRange;
        EXPECT_NEAR(range.x, 3.0f / m, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(range.y, 0.95f * m, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(range.x * range.y, 2.85f, 1e-3f) << "the nearest orbit never changes";
        const engine::Vec3 scale = boundary_->transform().LocalScale();
        EXPECT_NEAR(scale.x, 2.0f * halfHeight * aspect * 1.2f, 1e-3f)
            << c.width << "x" << c.height;
        EXPECT_NEAR(scale.y, 2.0f * halfHeight * 1.2f, 1e-3f);
        EXPECT_NEAR(scale.z, 12.0f, 1e-4f);
        EXPECT_EQ(CamMan::instance->m_width, c.width);
        EXPECT_EQ(CamMan::instance->m_height, c.height);
    }
}

TEST_F(CamManTest, FitsOnlyWhenTheScreenChanges) {
    app_->LoadScene(0);
    int fits = 0;
    CamMan::OnScreenSchange.Subscribe([&] { ++fits; });
    engine::Screen::Observe(1280, 720);
    app_->Frame(1.0f / 60.0f);  // the first frame always fits
    const int first = fits;
    EXPECT_EQ(first, 1);
    for (int i = 0; i < 5; ++i) app_->Frame(1.0f / 60.0f);
    EXPECT_EQ(fits, first) << "same size, no refit";
    engine::Screen::Observe(1024, 768);
    app_->Frame(1.0f / 60.0f);
    EXPECT_EQ(fits, first + 1);
}

}  // namespace
}  // namespace game::testing
