// The camera manager fits the home view to the screen: the camera stands as near as it can
// while the outermost orbit, with the largest enemy on it, shows clear of the interface over
// the field; the enemies' orbit range stays what it is. The boundary, the backdrop and the
// far plane follow the home view, in the frame the screen changes.
#include "game/shell/cam_man.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/play_field.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/shell/orbit_rim.hpp"

namespace game::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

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
            sky_ = &s.CreateObject("Stars");
            engine::GameObject& rig = s.CreateObject("CamRig");
            rig.transform().SetRotation(engine::LookRotation(Vec3{0.0f, 0.0f, -1.0f}));
            engine::GameObject& hold = rig.CreateChild("CamHold");
            hold.transform().SetPosition({0.0f, 0.0f, -CamMan::kPlayDepth});
            engine::GameObject& camObject = hold.CreateChild("Main Camera");
            camObject.tag = "MainCamera";
            camera_ = &camObject.AddComponent<engine::Camera>();
            camera_->fieldOfView = 60.0f;
            camera_->farClipPlane = 200.0f;
            auto& cam = rig.AddComponent<CamMan>();
            cam.camHold = &hold;
            cam.cam = camera_;
            cam.boundingBox = boundary_;
            cam.backdrop = sky_;
            cam.interfacePanels = [this] { return panels_; };
        });
    }
    void TearDown() override {
        app_.reset();
        engine::Screen::Observe(1280, 720);
    }
    void Frame() { app_->Frame(1.0f / 60.0f); }

    std::unique_ptr<engine::App> app_;
    engine::GameObject* boundary_ = nullptr;
    engine::GameObject* sky_ = nullptr;
    engine::Camera* camera_ = nullptr;
    std::vector<engine::Rect> panels_;
};

TEST_F(CamManTest, TheHomeViewFitsTheOrbitsToTheScreenAsItTurnsAndTheRangeStays) {
    struct Case {
        int width, height;
    };
    app_->LoadScene(0);
    const Vec2 range = EnemiesMan::instance->enmDistRange;
    EXPECT_NEAR(range.x * range.y, kNearestOrbit, 1e-4f);
    EXPECT_NEAR(range.y, kFarthestOrbit, 1e-4f);
    // Landscape first, then the device turned: the fit changes in the frame the size does.
    for (const Case c : {Case{1280, 720}, Case{720, 1280}, Case{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::Observe(c.width, c.height);
        Frame();
        const CamMan& cam = *CamMan::instance;
        EXPECT_EQ(cam.m_width, c.width);
        EXPECT_EQ(cam.m_height, c.height);
        EXPECT_NEAR(
            glm::length(camera_->transform().Position() - Vec3{0.0f, 0.0f, -cam.HomeDistance()}),
            0.0f, 1e-3f)
            << "the camera at home moved to the new fit at once";
        // Nothing over the field: the rim just touches the screen's nearer edges.
        const float room = static_cast<float>(std::min(c.width, c.height)) / 2.0f;
        EXPECT_LE(OrbitRimOnScreen(*camera_), room + 0.5f);
        EXPECT_GT(OrbitRimOnScreen(*camera_), room * 0.99f);
        EXPECT_EQ(EnemiesMan::instance->enmDistRange, range) << "the orbits never change";

        const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
        const float h = 2.0f * std::tan(30.0f * engine::kDeg2Rad) * cam.HomeDistance();
        const Vec3 scale = boundary_->transform().LocalScale();
        EXPECT_NEAR(scale.x, h * aspect * 1.2f, 1e-3f);
        EXPECT_NEAR(scale.y, h * 1.2f, 1e-3f);
        EXPECT_NEAR(scale.z, 12.0f, 1e-4f);
        const float grown = cam.HomeDistance() / CamMan::kPlayDepth;
        EXPECT_NEAR(sky_->transform().LocalScale().x, grown, 1e-4f) << "the sky looks the same";
        EXPECT_NEAR(camera_->farClipPlane, 200.0f * grown, 1e-2f) << "and stays in sight";
    }
}

TEST_F(CamManTest, PanelsOverTheFieldPushTheHomeViewBackUntilTheOrbitsClearThem) {
    engine::Screen::Observe(1280, 720);
    app_->LoadScene(0);
    Frame();
    const float open = CamMan::instance->HomeDistance();
    // A band of plates across the top and a pad low on the left.
    panels_ = {{0.0f, 560.0f, 1280.0f, 160.0f}, {20.0f, 20.0f, 200.0f, 200.0f}};
    CamMan::instance->FocusHome(0.0f);
    for (int i = 0; i < 60; ++i) Frame();
    const float fitted = CamMan::instance->HomeDistance();
    EXPECT_GT(fitted, open);
    EXPECT_NEAR(glm::length(camera_->transform().Position()), fitted, 1e-3f);
    EXPECT_LE(OrbitRimOnScreen(*camera_), 200.5f)
        << "clear of the band, 200 pixels above the planet";
    EXPECT_GT(OrbitRimOnScreen(*camera_), 198.0f);
}

TEST_F(CamManTest, FitsOnlyWhenTheScreenChanges) {
    app_->LoadScene(0);
    int fits = 0;
    CamMan::OnScreenSchange.Subscribe([&] { ++fits; });
    engine::Screen::Observe(1280, 720);
    Frame();  // the first frame always fits
    const int first = fits;
    EXPECT_EQ(first, 1);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(fits, first) << "same size, no refit";
    engine::Screen::Observe(1024, 768);
    Frame();
    EXPECT_EQ(fits, first + 1);
}

}  // namespace
}  // namespace game::testing
