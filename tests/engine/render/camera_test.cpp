// Screen and world points of the left-handed camera, the main-camera choice and the
// screen facade's size changes.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/screen.hpp"

namespace {

using engine::Camera;
using engine::Screen;
using engine::Vec3;

// Each test gets its own headless app, but the screen's size is static and outlives it. The
// constructor therefore sets 1280 by 720 every time; without that, the 1920 by 1080 left by the
// last test here would upset the fixed pixel numbers in the others.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() : app(Options()) {
        app.Init();
        engine::AddRenderer(app);
        Screen::SetResolution(1280, 720, engine::FullScreenMode::Windowed);
    }
    // Static, because it is called to build `app` before the fixture itself is complete.
    static engine::AppOptions Options() {
        engine::AppOptions o;
        o.headless = true;
        return o;
    }
    // The tag is what makes this camera win in Camera::Main. The returned reference is good only
    // as long as the scene keeps the object.
    Camera& MakeCamera(Vec3 position, Vec3 euler, float fov) {
        engine::GameObject& o = app.scene().CreateObject("Cam");
        o.tag = "MainCamera";
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles(euler);
        auto& c = o.AddComponent<Camera>();
        c.fieldOfView = fov;
        return c;
    }
    engine::App app;
};

// Maps a screen point to the world and back, so an error in either direction shows unless both
// share it; the next test pins the mapping to known world positions.
TEST_F(CameraTest, ScreenToWorldToScreenRoundTrips) {
    struct Case {
        Vec3 position;
        Vec3 euler;
        float fov;
        Vec3 screen;
    };
    // The z of a screen point is its depth in front of the camera, not a world coordinate. The
    // rows take the centre, two opposite corners, a camera turned about all three axes and one
    // pitched by a quarter turn.
    const Case cases[] = {
        {{0, 0, -18}, {0, 0, 0}, 60, {640, 360, 18}},
        {{0, 0, -18}, {0, 0, 0}, 60, {0, 0, 18}},
        {{0, 0, -18}, {0, 0, 0}, 60, {1280, 720, 5}},
        {{3, -2, -10}, {10, 25, 5}, 45, {100, 600, 7.5f}},
        {{0, 5, 0}, {90, 0, 0}, 90, {900, 80, 30}},
    };
    for (const Case& c : cases) {
        Camera& cam = MakeCamera(c.position, c.euler, c.fov);
        const Vec3 world = cam.ScreenToWorldPoint(c.screen);
        const Vec3 back = cam.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(back.z, c.screen.z, 1e-3f);
        // The camera goes and a frame passes before the next row makes its own, so tagged cameras
        // do not pile up in the scene.
        app.scene().Destroy(cam.gameObject());
        app.Frame(1.0f / 60.0f);
    }
}

TEST_F(CameraTest, ScreenPointsFollowTheWorldFrame) {
    Camera& cam = MakeCamera({0, 0, -18}, {0, 0, 0}, 60);
    // The screen centre at depth 18 is the origin of the play plane.
    const Vec3 centre = cam.ScreenToWorldPoint(640, 360, 18);
    EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.z, 0.0f, 1e-4f);
    // Top-right is +X and +Y; the visible half height at 18 is 18 * tan(30 degrees).
    const Vec3 corner = cam.ScreenToWorldPoint(1280, 720, 18);
    // 18 * tan(30 degrees) is about 10.39, and the 16:9 shape makes the half width about 18.48.
    // The field of view is thus the full vertical angle, and the width follows from the aspect.
    EXPECT_NEAR(corner.y, 18.0f * std::tan(30.0f * engine::kDeg2Rad), 1e-3f);
    EXPECT_NEAR(corner.x, corner.y * 1280.0f / 720.0f, 1e-3f);
    // A point behind the camera has a negative depth.
    EXPECT_LT(cam.WorldToScreenPoint(Vec3{0, 0, -30}).z, 0.0f);
    // The projection agrees with the screen mapping.
    const engine::Vec4 clip = cam.ViewProjectionMatrix() * engine::Vec4(corner, 1.0f);
    // After the division by w the top-right corner of the view lies at 1, 1.
    EXPECT_NEAR(clip.x / clip.w, 1.0f, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w, 1.0f, 1e-4f);
}

// Walks through the choice: no camera gives null, an untagged one serves when it is alone, and a
// tagged one takes over although it was made later. Deactivating the object or disabling the
// component both take a camera out of the running.
TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto& plain = app.scene().CreateObject("Plain").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &plain);
    Camera& tagged = MakeCamera({0, 0, -1}, {0, 0, 0}, 60);
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &plain);
    plain.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ScreenChangesAreAnnouncedAndBadSizesRefused) {
    Camera& cam = MakeCamera({0, 0, -18}, {0, 0, 0}, 60);
    int calls = 0, lastW = 0, lastH = 0;
    // The handler captures locals by reference, so the token must be kept for the unsubscribe at
    // the end.
    const engine::EventToken token = Screen::onResize.Subscribe([&](int w, int h) {
        ++calls;
        lastW = w;
        lastH = h;
    });
    // A phone turned on its side: width and height swap.
    Screen::SetResolution(720, 1280, engine::FullScreenMode::Windowed);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastW, 720);
    EXPECT_EQ(lastH, 1280);
    // The camera was made before the change, so this shows that it follows the current screen
    // size: 720 / 1280 is 0.5625.
    EXPECT_EQ(cam.PixelWidth(), 720);
    EXPECT_NEAR(cam.Aspect(), 720.0f / 1280.0f, 1e-6f);
    Screen::SetResolution(720, 1280, engine::FullScreenMode::Windowed);
    EXPECT_EQ(calls, 1) << "the same size is no change";

    // Emptied first, so that the message found below can only come from the refused call.
    engine::Log::Clear();
    Screen::SetResolution(0, -5, true);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_TRUE(engine::Log::Contains("refused"));

    // The overload with a bool turns true into exclusive full screen.
    Screen::SetResolution(1920, 1080, true);
    EXPECT_EQ(Screen::Mode(), engine::FullScreenMode::ExclusiveFullScreen);
    EXPECT_TRUE(Screen::FullScreen());
    // Changing the mode alone leaves the size as it was, and a maximised window does not count as
    // full screen.
    Screen::SetMode(engine::FullScreenMode::MaximizedWindow);
    EXPECT_FALSE(Screen::FullScreen());
    EXPECT_EQ(Screen::Width(), 1920);
    // The handler's counters die with this test; later tests must not reach them.
    Screen::onResize.Unsubscribe(token);
}

}  // namespace
