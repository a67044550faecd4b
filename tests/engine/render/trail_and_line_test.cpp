// Trails sampled headless in the frame loop, lines in local and world space, gradients.
#include <gtest/gtest.h>

#include "engine/platform/app.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/trail_renderer.hpp"

namespace {

using engine::Color;
using engine::Vec3;

engine::AppOptions Headless() {
    engine::AppOptions o;
    o.headless = true;
    return o;
}

TEST(Trail, LeavesPointsThatAgeOutAndClears) {
    engine::App app(Headless());
    app.Init();
    engine::AddRenderer(app);
    auto& trail = app.scene().CreateObject("Mover").AddComponent<engine::TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.1f;
    // Ten frames of 0.05 s leave one point each at x = 0 to 9. The first is 0.45 s old at the last
    // frame, still under the 0.5 s lifetime, so the count is exactly 10.
    for (int i = 0; i < 10; ++i) {
        trail.transform().SetPosition(Vec3{static_cast<float>(i), 0, 0});
        app.Frame(0.05f);
    }
    EXPECT_EQ(trail.PositionCount(), 10);
    EXPECT_EQ(trail.GetPosition(0), (Vec3{9, 0, 0})) << "newest first";

    // Standing still: the head follows the object, nothing new is left behind.
    for (int i = 0; i < 3; ++i) app.Frame(0.05f);
    EXPECT_LE(trail.PositionCount(), 10);
    // After `time` without moving only the head is left.
    for (int i = 0; i < 12; ++i) app.Frame(0.05f);
    // Fifteen still frames make 0.75 s, longer than the lifetime, so even the last point left
    // while moving has expired.
    EXPECT_LE(trail.PositionCount(), 1);

    trail.transform().SetPosition(Vec3{20, 0, 0});
    app.Frame(0.05f);
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
    // Switched off before the next frame, so that the frame has no reason to lay a new point at
    // the object.
    trail.emitting = false;
    app.Frame(0.05f);
    EXPECT_EQ(trail.PositionCount(), 0);
}

TEST(Trail, ASlowMoverStillLeavesATrailBehind) {
    engine::App app(Headless());
    app.Init();
    engine::AddRenderer(app);
    auto& trail = app.scene().CreateObject("Drifter").AddComponent<engine::TrailRenderer>();
    trail.time = 5.0f;
    trail.minVertexDistance = 0.1f;
    // A quarter of the vertex distance a frame, a unit in all.
    for (int i = 0; i <= 40; ++i) {
        // Each step of 0.025 is below minVertexDistance, so the distance has to build up from the
        // last point left. Measured from the previous frame it would never reach 0.1 and the trail
        // would not grow.
        trail.transform().SetPosition(Vec3{static_cast<float>(i) * 0.025f, 0, 0});
        app.Frame(0.05f);
    }
    // One unit at 0.1 spacing gives about ten points, and 8 leaves room for rounding. The 41
    // frames last 2.05 s, under the 5 s lifetime, so the starting point is still there.
    ASSERT_GE(trail.PositionCount(), 8);
    EXPECT_NEAR(trail.GetPosition(0).x, 1.0f, 1e-5f) << "the head is at the object";
    EXPECT_NEAR(trail.GetPosition(trail.PositionCount() - 1).x, 0.0f, 1e-5f)
        << "the tail where it began";
}

TEST(Line, LocalPointsMoveWithTheObject) {
    engine::Scene scene;
    auto& line = scene.CreateObject("Line").AddComponent<engine::LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(0, Vec3{0, 0, 0});
    line.SetPosition(1, Vec3{2, 0, 0});
    line.SetPosition(5, Vec3{9, 9, 9});  // ignored
    EXPECT_EQ(line.GetPosition(5), Vec3{0});
    // Zero width keeps the line's thickness out of the bounds, so they span just the two points.
    line.startWidth = line.endWidth = 0.0f;
    line.transform().SetPosition(Vec3{0, 3, 0});
    EXPECT_NEAR(line.Bounds().center.y, 0.0f, 1e-5f) << "world space ignores the transform";
    line.useWorldSpace = false;
    EXPECT_NEAR(line.Bounds().center.y, 3.0f, 1e-5f);
    EXPECT_NEAR(line.Bounds().size.x, 2.0f, 1e-5f);
}

TEST(GradientTest, InterpolatesColourAndAlphaKeys) {
    engine::Gradient g;
    // The keys are given out of time order on purpose: blue at 1 comes before red at 0, and the
    // result must not depend on that.
    g.SetKeys({{Color{0, 0, 1, 1}, 1.0f}, {Color{1, 0, 0, 1}, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    struct Case {
        float t;
        Color expected;
    };
    // Halfway, red and blue mix to 0.5 each and alpha falls to 0.5. Alpha follows its own keys, so
    // t = 1 gives 0 although the blue key carries 1. Times outside 0 to 1 take the nearest end.
    for (const Case c :
         {Case{0.0f, {1, 0, 0, 1}}, Case{0.5f, {0.5f, 0, 0.5f, 0.5f}}, Case{1.0f, {0, 0, 1, 0}},
          Case{-3.0f, {1, 0, 0, 1}}, Case{7.0f, {0, 0, 1, 0}}}) {
        const Color got = g.Evaluate(c.t);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-5f) << "t=" << c.t;
    }
}

}  // namespace
