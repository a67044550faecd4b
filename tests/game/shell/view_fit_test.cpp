// The home view's fit: the room the interface leaves about the planet, and the distance at
// which the outermost orbit, with the largest enemy anywhere on it, shows inside that room.
// The distance is checked by looking through a real camera at every shape of screen.
#include "game/shell/view_fit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/play_field.hpp"

namespace game::testing {
namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// The circle is centred on the planet, so a cut is judged by the nearest edge it leaves. The
// corner plate at 20, 614 would leave 640 - 400 = 240 if cut from the side but 614 - 360 = 254 if
// cut from above, so the top goes. The plate 330 high leaves only 30 if cut from below, against
// 360 from the side.
TEST(ViewFitFreeRect, EachPanelIsCutAwayOnTheSideThatLeavesTheWiderCircle) {
    const Rect screen{0.0f, 0.0f, 1280.0f, 720.0f};
    const Vec2 centre{640.0f, 360.0f};
    struct Case {
        const char* what;
        std::vector<Rect> panels;
        Rect free;
    };
    const Case cases[] = {
        {"nothing over the field", {}, screen},
        {"a strip across the top", {{0, 620, 1280, 100}}, {0, 0, 1280, 620}},
        {"plates in a top corner cut from above, not from the side",
         {{20, 614, 380, 86}},
         {0, 0, 1280, 614}},
        {"a tall column at the side cuts from the side", {{245, 175, 58, 370}}, {303, 0, 977, 720}},
        {"a corner plate deep down the side cuts from the side",
         {{0, 0, 220, 330}},
         {220, 0, 1060, 720}},
        {"a panel already cut away changes nothing",
         {{0, 600, 1280, 120}, {500, 640, 280, 40}},
         {0, 0, 1280, 600}},
        {"panels on all four sides",
         {{0, 600, 1280, 120}, {0, 0, 1280, 80}, {100, 200, 60, 300}, {1100, 200, 60, 300}},
         {160, 80, 940, 520}},
    };
    for (const Case& c : cases) {
        const Rect free = view_fit::FreeRect(screen, centre, c.panels);
        EXPECT_NEAR(free.x, c.free.x, 1e-3f) << c.what;
        EXPECT_NEAR(free.y, c.free.y, 1e-3f) << c.what;
        EXPECT_NEAR(free.width, c.free.width, 1e-3f) << c.what;
        EXPECT_NEAR(free.height, c.free.height, 1e-3f) << c.what;
    }
}

TEST(ViewFitFreeRect, APanelOverThePlanetLeavesNoRoomAndNoDistance) {
    const Rect screen{0.0f, 0.0f, 1280.0f, 720.0f};
    const Vec2 centre{640.0f, 360.0f};
    // The panel spans 600 to 680 across and 300 to 420 up, so it holds the centre and no side cut
    // can clear it.
    const std::vector<Rect> panels{{600, 300, 80, 120}};
    const Rect free = view_fit::FreeRect(screen, centre, panels);
    EXPECT_EQ(view_fit::InscribedRadius(free, centre), 0.0f);
    // A free radius of 0 has no finite distance that fits; 0 is the answer that says so.
    EXPECT_EQ(view_fit::FitDistance(60.0f, 720.0f, 0.0f, kOutermostOrbit, kLargestEnemyRadius),
              0.0f);
}

// Runs a headless app so that the projection under test is the engine's own.
class ViewFitThroughACamera : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppOptions o;
        o.headless = true;
        app_ = std::make_unique<engine::App>(o);
        // A fatal failure here makes the test body be skipped, so camera_ is not used while null.
        ASSERT_TRUE(app_->Init());
        engine::GameObject& o2 = app_->scene().CreateObject("Main Camera");
        o2.tag = "MainCamera";
        camera_ = &o2.AddComponent<engine::Camera>();
        camera_->fieldOfView = 60.0f;
    }
    void TearDown() override {
        app_.reset();
        // The observed screen size is static and outlasts the app, so the last shape tried must
        // not leak into later tests.
        engine::Screen::Observe(1280, 720);
    }

    std::unique_ptr<engine::App> app_;
    // Belongs to the scene inside app_ and dangles once TearDown resets it.
    engine::Camera* camera_ = nullptr;
};

TEST_F(ViewFitThroughACamera, TheOrbitWithTheLargestEnemyShowsInsideTheRoomAtEveryShape) {
    struct Case {
        const char* shape;
        int width, height;
        // The room, as shares of the screen: left, bottom, right, top.
        float left, bottom, right, top;
    };
    const Case cases[] = {
        {"16:9", 1920, 1080, 0.24f, 0.11f, 0.76f, 0.78f},
        {"4:3", 1024, 768, 0.24f, 0.08f, 0.76f, 0.84f},
        {"21:9", 2560, 1080, 0.23f, 0.11f, 0.77f, 0.78f},
        {"9:19.5 portrait", 720, 1560, 0.24f, 0.11f, 0.76f, 0.94f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        engine::Screen::Observe(c.width, c.height);
        const Vec2 size{static_cast<float>(c.width), static_cast<float>(c.height)};
        const Rect room{c.left * size.x, c.bottom * size.y, (c.right - c.left) * size.x,
                        (c.top - c.bottom) * size.y};
        const Vec2 centre = size / 2.0f;
        // The nearest edge sets the radius, since the room is not centred on the planet. At 1920 x
        // 1080 the top is nearest: (0.78 - 0.5) x 1080 = 302.4 pixels. In portrait the sides are:
        // 0.26 x 720 = 187.2.
        const float freeRadius = view_fit::InscribedRadius(room, centre);
        const float d = view_fit::FitDistance(camera_->fieldOfView, size.y, freeRadius,
                                              kOutermostOrbit, kLargestEnemyRadius);
        // Any nearer and the camera would stand within the orbit's own radius of the planet.
        ASSERT_GT(d, kOutermostOrbit);
        camera_->transform().SetPosition(Vec3{0.0f, 0.0f, -d});

        // The rim of the largest enemy wherever it sits on the orbit, in all directions
        // (toward the camera too, where it looks largest).
        float farthest = 0.0f;
        // 72 steps of 5 degrees go once round the orbit, which lies in the plane facing the
        // camera.
        for (int i = 0; i < 72; ++i) {
            const float a = static_cast<float>(i) * 5.0f * engine::kDeg2Rad;
            const Vec3 at{std::cos(a) * kOutermostOrbit, std::sin(a) * kOutermostOrbit, 0.0f};
            for (int j = 0; j < 36; ++j) {
                const float b = static_cast<float>(j) * 10.0f * engine::kDeg2Rad;
                // Under perspective a sphere's outline lies on its near side, not at z = 0, so
                // several slices toward the camera are tried.
                for (const float z : {-1.0f, -0.7f, -0.4f, 0.0f, 0.4f}) {
                    // Keeps the point on the unit sphere: z = -0.7 leaves about 0.714 across.
                    const float across = std::sqrt(1.0f - z * z);
                    const Vec3 rim = at + Vec3{std::cos(b) * across, std::sin(b) * across, z} *
                                              kLargestEnemyRadius;
                    const Vec3 s = camera_->WorldToScreenPoint(rim);
                    // A point behind the camera has no meaningful screen position, so the test
                    // stops here before using it.
                    ASSERT_GT(s.z, 0.0f);
                    EXPECT_TRUE(room.Contains(Vec2{s.x, s.y}))
                        << "a rim point at " << s.x << ", " << s.y;
                    farthest = std::max(farthest, glm::length(Vec2{s.x, s.y} - centre));
                }
            }
        }
        // Together these bounds pin the distance from both sides: too near pushes the rim out of
        // the circle, too far leaves it short. For a radius of 302.4 the farthest point must fall
        // between about 299.4 and 302.6 pixels. The slack below allows for the sampled points
        // missing the exact outermost one.
        EXPECT_LE(farthest, freeRadius * 1.0005f);
        EXPECT_GT(farthest, freeRadius * 0.99f) << "no room given away";
    }
}

}  // namespace
}  // namespace game::testing
