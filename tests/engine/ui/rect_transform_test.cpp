// Canvas scaling from the 1280 x 720 reference and the rectangle maths of RectTransform,
// checked against hand-worked screen pixels.
#include <gtest/gtest.h>

#include <algorithm>

#include "ui_fixture.hpp"

namespace {

using engine::Vec2;
using ui_test::UiTest;

struct ScreenCase {
    int width, height;
    float scale;  // screen pixels per canvas unit
    Vec2 canvas;  // canvas size in units
};

class CanvasScaling : public UiTest {};

TEST_F(CanvasScaling, MatchesWidthOnNarrowScreensAndHeightOnWideOnes) {
    // The scale is the smaller of width / 1280 and height / 720, and the canvas is the screen
    // divided by it. For 1000 x 1000 that is min(0.78125, 1.389) = 0.78125, giving 1280 x 1280
    // units; for 720 x 1280 it is 0.5625, giving a height of 1280 / 0.5625 = 2275.56.
    const ScreenCase cases[] = {
        {1280, 720, 1.0f, {1280.0f, 720.0f}},         // the reference itself
        {1920, 1080, 1.5f, {1280.0f, 720.0f}},        // same aspect, larger
        {640, 360, 0.5f, {1280.0f, 720.0f}},          // same aspect, smaller
        {1000, 1000, 0.78125f, {1280.0f, 1280.0f}},   // narrower: the width matches
        {2560, 720, 1.0f, {2560.0f, 720.0f}},         // wider: the height matches
        {720, 1280, 0.5625f, {1280.0f, 2275.5557f}},  // a phone held upright
    };
    // One canvas serves all the cases, so each new screen size must reach a canvas that already
    // exists.
    engine::Canvas& canvas = MakeCanvas();
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::Screen::Observe(c.width, c.height);
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale);
        EXPECT_NEAR(canvas.Size().x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(canvas.Size().y, c.canvas.y, 1e-3f);
        // The canvas covers the screen exactly.
        const auto corners = canvas.rectTransform().GetWorldCorners();
        // World corners of the interface are screen pixels with the origin at the bottom left;
        // corner 2 is the top right.
        EXPECT_NEAR(corners[0].x, 0.0f, 1e-3f);
        EXPECT_NEAR(corners[0].y, 0.0f, 1e-3f);
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2f);
    }
}

TEST_F(CanvasScaling, TheInterfaceScaleGrowsTheLayoutUnlessItsFitSizeWouldLeaveTheScreen) {
    // The limit is the canvas size at scale 1 divided by the fit size, the smaller of both axes,
    // but at least 1. For 1280 x 720 that is min(1280 / 1048, 720 / 644) = min(1.221, 1.118), so
    // 1.5 is held at 1.118 while 1.1 passes. Upright, the canvas is 1280 x 2275.6 units and the
    // width decides, 1.221. With 1400 x 800 the quotient is 0.9, so the limit stays at 1.
    const struct {
        int width, height;
        float interfaceScale;
        Vec2 fitSize;
        float applied;  // the interface scale the canvas is drawn at
    } cases[] = {
        {1280, 720, 1.5f, {0.0f, 0.0f}, 1.5f},                    // no fit size: scales fully
        {1280, 720, 0.75f, {1048.0f, 644.0f}, 0.75f},             // smaller always fits
        {1280, 720, 1.5f, {1048.0f, 644.0f}, 720.0f / 644.0f},    // held by the height
        {1280, 720, 1.1f, {1048.0f, 644.0f}, 1.1f},               // fits as asked
        {720, 1280, 1.5f, {1048.0f, 644.0f}, 1280.0f / 1048.0f},  // upright: by the width
        {1920, 1080, 1.5f, {1048.0f, 644.0f}, 720.0f / 644.0f},   // the same at any size
        {1280, 720, 1.5f, {1400.0f, 800.0f}, 1.0f},  // too big even at 1: never shrunk below
    };
    engine::Canvas& canvas = MakeCanvas();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " at " << c.interfaceScale);
        engine::Screen::Observe(c.width, c.height);
        canvas.fitSize = c.fitSize;
        canvas.SetInterfaceScale(c.interfaceScale);
        EXPECT_NEAR(canvas.AppliedInterfaceScale(), c.applied, 1e-4f);
        // Worked out here independently of the canvas, so ScaleFactor is shown to be the product
        // of both scales: 1.5 x 1.118 = 1.677 at 1920 x 1080.
        const float screenScale =
            std::min(static_cast<float>(c.width) / 1280.0f, static_cast<float>(c.height) / 720.0f);
        EXPECT_NEAR(canvas.ScaleFactor(), screenScale * c.applied, 1e-4f);
        // Only a layout that was really enlarged is checked. At an applied scale of 1 the 1400 x
        // 800 fit size does not fit the 1280 x 720 units, and the checks below would fail.
        if (c.fitSize.x > 0.0f && c.applied > 1.0f) {
            EXPECT_LE(canvas.Size().x,
                      static_cast<float>(c.width) / screenScale / c.applied + 1e-2f);
            EXPECT_GE(canvas.Size().x + 1e-2f, c.fitSize.x) << "the fit size still fits";
            // When the height holds the scale, the canvas is about 1144.9 x 644 units: its height
            // equals the fit size, so the tolerance is needed for rounding.
            EXPECT_GE(canvas.Size().y + 1e-2f, c.fitSize.y);
        }
    }
}

TEST_F(CanvasScaling, AChangedInterfaceScaleMovesTheLayoutAtOnce) {
    engine::Canvas& canvas = MakeCanvas();
    // A 200 x 100 box in the top-right corner, 20 units in from both edges.
    engine::Image& box = Box(canvas.gameObject(), "Box", Vec2{0.0f}, Vec2{200.0f, 100.0f});
    // Anchor and pivot are both the top-right corner, so the position of -20 is the distance of
    // the box's own corner from the canvas corner.
    engine::UiFactory::Place(box.gameObject(), Vec2{1.0f}, Vec2{1.0f}, Vec2{-20.0f},
                             Vec2{200.0f, 100.0f});
    // Lays everything out once at the old scale. No frame runs inside the loop, so the corners
    // read there must follow SetInterfaceScale by themselves.
    Frame();
    for (const float scale : {1.0f, 1.5f, 0.75f}) {
        SCOPED_TRACE(scale);
        canvas.SetInterfaceScale(scale);
        const auto corners = box.rectTransform().GetWorldCorners();
        // Still 20 units in from the corner, 200 x 100 units, in pixels of the new size.
        EXPECT_NEAR(corners[2].x, 1280.0f - 20.0f * scale, 1e-2f);
        EXPECT_NEAR(corners[2].y, 720.0f - 20.0f * scale, 1e-2f);
        // 220 is the 20 inset plus the 200 width, and 120 below is 20 plus 100. At scale 1.5 the
        // box runs from (950, 540) to (1250, 690).
        EXPECT_NEAR(corners[0].x, 1280.0f - 220.0f * scale, 1e-2f);
        EXPECT_NEAR(corners[0].y, 720.0f - 120.0f * scale, 1e-2f);
    }
}

// The canvases are made in neither sorted nor reversed order, so the list cannot come out right by
// creation order alone. First and Second share order 0 and keep the order in which they were
// enabled.
TEST_F(CanvasScaling, RootCanvasesSortByOrderThenByEnabling) {
    engine::Canvas& top = MakeCanvas("Top", 5);
    engine::Canvas& first = MakeCanvas("First", 0);
    engine::Canvas& second = MakeCanvas("Second", 0);
    engine::Canvas& back = MakeCanvas("Back", -3);
    // A canvas inside another is an element of it, not a canvas of its own.
    engine::GameObject& inner = engine::UiFactory::CreateElement(first.gameObject(), "Inner");
    // Left out of the sorted list, which is why four canvases are expected although five exist.
    inner.AddComponent<engine::Canvas>();
    const auto sorted = engine::Canvas::SortedRootCanvases();
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0], &back);
    EXPECT_EQ(sorted[1], &first);
    EXPECT_EQ(sorted[2], &second);
    EXPECT_EQ(sorted[3], &top);
}

struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot;
    // Either a position and size, or (when stretch) corner offsets.
    bool stretch;
    // Without stretch, a is the anchored position and b the size delta, which is added to the span
    // between the anchors and may be negative. With stretch, a and b are the offsets of the
    // bottom-left and top-right corners from their anchors.
    Vec2 a, b;
    // Expected bottom-left and top-right world corners at 1280x720, 1920x1080, 1000x1000.
    Vec2 bl[3], tr[3];
};

class RectLayout : public UiTest {};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RectLayout, WorldCornersOfAnchorAndOffsetCasesAtThreeScreens) {
    // The centred case at 1280 x 720: anchor (640, 360) plus (10, 20) puts the pivot at (650,
    // 380), and half of 100 x 50 either way gives (600, 355) and (700, 405). At 1000 x 1000 the
    // canvas is 1280 units high, so the pivot is at (650, 660) and the left edge at 600 x 0.78125
    // = 468.75. The bottom strip is 1280 - 100 = 1180 units wide, from 50 to 1230.
    const RectCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         false,
         {10, 20},
         {100, 50},
         {{600, 355}, {900, 532.5f}, {468.75f, 496.09375f}},
         {{700, 405}, {1050, 607.5f}, {546.875f, 535.15625f}}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         false,
         {-20, -10},
         {200, 40},
         {{1060, 670}, {1590, 1005}, {828.125f, 960.9375f}},
         {{1260, 710}, {1890, 1065}, {984.375f, 992.1875f}}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         true,
         {10, 20},
         {-30, -40},
         {{10, 20}, {15, 30}, {7.8125f, 15.625f}},
         {{1250, 680}, {1875, 1020}, {976.5625f, 968.75f}}},
        {"bottom strip",
         {0, 0},
         {1, 0},
         {0.5f, 0.0f},
         false,
         {0, 30},
         {-100, 60},
         {{50, 30}, {75, 45}, {39.0625f, 23.4375f}},
         {{1230, 90}, {1845, 135}, {960.9375f, 70.3125f}}},
    };
    const int screens[3][2] = {{1280, 720}, {1920, 1080}, {1000, 1000}};
    engine::Canvas& canvas = MakeCanvas();
    for (const RectCase& c : cases) {
        engine::GameObject& o = engine::UiFactory::CreateElement(canvas.gameObject(), c.name);
        auto& rt = *o.GetComponent<engine::RectTransform>();
        // Anchors and pivot go first: offsets are measured from the anchors, and a later pivot
        // change would keep position and size but shift the corners.
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        if (c.stretch) {
            rt.SetOffsetMin(c.a);
            // Setting the second offset leaves the first in place, so the size delta becomes (-30
            // - 10, -40 - 20) = (-40, -60), which is 1240 x 660 units on the reference screen.
            rt.SetOffsetMax(c.b);
        } else {
            rt.SetSizeDelta(c.b);
            rt.SetAnchoredPosition(c.a);
        }
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(testing::Message()
                         << c.name << " at " << screens[s][0] << "x" << screens[s][1]);
            // The element is not set up again for each screen; its corners must follow the new
            // size on their own.
            engine::Screen::Observe(screens[s][0], screens[s][1]);
            const auto w = rt.GetWorldCorners();
            // Bottom-left first, then clockwise: top-left, top-right, bottom-right.
            EXPECT_NEAR(w[0].x, c.bl[s].x, 1e-3f);
            EXPECT_NEAR(w[0].y, c.bl[s].y, 1e-3f);
            EXPECT_NEAR(w[1].x, c.bl[s].x, 1e-3f);
            EXPECT_NEAR(w[1].y, c.tr[s].y, 1e-3f);
            EXPECT_NEAR(w[2].x, c.tr[s].x, 1e-3f);
            EXPECT_NEAR(w[2].y, c.tr[s].y, 1e-3f);
            EXPECT_NEAR(w[3].x, c.tr[s].x, 1e-3f);
            EXPECT_NEAR(w[3].y, c.bl[s].y, 1e-3f);
        }
    }
}

TEST_F(RectLayout, RectIsInOwnUnitsAroundThePivot) {
    engine::Canvas& canvas = MakeCanvas();
    engine::GameObject& o = engine::UiFactory::CreateElement(canvas.gameObject(), "Box");
    auto& rt = engine::UiFactory::Place(o, Vec2{0.0f}, Vec2{0.25f, 1.0f}, Vec2{300.0f, 200.0f},
                                        Vec2{80.0f, 40.0f});
    engine::Screen::Observe(1920, 1080);
    const engine::Rect r = rt.Rect();
    // The rectangle starts at minus pivot times size: -0.25 x 80 = -20 and -1 x 40 = -40. The 1.5
    // screen scale must not show in it, unlike in the position checked below.
    EXPECT_FLOAT_EQ(r.x, -20.0f);
    EXPECT_FLOAT_EQ(r.y, -40.0f);
    EXPECT_FLOAT_EQ(r.width, 80.0f);
    EXPECT_FLOAT_EQ(r.height, 40.0f);
    // The pivot sits at the anchored position: (300, 200) units, 1.5 pixels each.
    EXPECT_NEAR(rt.transform().Position().x, 450.0f, 1e-3f);
    EXPECT_NEAR(rt.transform().Position().y, 300.0f, 1e-3f);
}

TEST_F(RectLayout, SettingOneCornerOffsetKeepsTheOther) {
    engine::Canvas& canvas = MakeCanvas();
    engine::GameObject& o = engine::UiFactory::CreateElement(canvas.gameObject(), "Box");
    auto& rt = engine::UiFactory::Place(o, Vec2{0.5f}, Vec2{0.3f, 0.7f}, Vec2{40.0f, -10.0f},
                                        Vec2{100.0f, 60.0f});
    // The lower offset is the position minus pivot times size: 40 - 0.3 x 100 = 10 and -10 - 0.7 x
    // 60 = -52. The upper one adds the size: 110 and 8.
    ExpectNear(rt.OffsetMin(), Vec2{10.0f, -52.0f});
    ExpectNear(rt.OffsetMax(), Vec2{110.0f, 8.0f});
    // To hold the top-right corner still, both size and position have to change: the size becomes
    // (110, 68) and the pivot moves to (33, -12.4).
    rt.SetOffsetMin(Vec2{0.0f, -60.0f});
    ExpectNear(rt.OffsetMax(), Vec2{110.0f, 8.0f});
    ExpectNear(rt.SizeDelta(), Vec2{110.0f, 68.0f});
    rt.SetOffsetMax(Vec2{120.0f, 20.0f});
    ExpectNear(rt.OffsetMin(), Vec2{0.0f, -60.0f});
    ExpectNear(rt.SizeDelta(), Vec2{120.0f, 80.0f});
}

TEST_F(RectLayout, AnchoredElementsFollowTheirEdgeWhenTheScreenChanges) {
    engine::Canvas& canvas = MakeCanvas();
    engine::GameObject& o = engine::UiFactory::CreateElement(canvas.gameObject(), "Corner");
    auto& rt = engine::UiFactory::Place(o, Vec2{1.0f}, Vec2{-20.0f, -10.0f}, Vec2{40.0f});
    // Twice as wide at the same height, the scale stays 1 and the canvas becomes 2560 units wide,
    // so the element moves from x 1260 to 2560 - 20 = 2540.
    engine::Screen::Observe(2560, 720);
    EXPECT_NEAR(rt.transform().Position().x, 2540.0f, 1e-3f);
    EXPECT_NEAR(rt.transform().Position().y, 710.0f, 1e-3f);
}

TEST_F(RectLayout, ChildrenNestInsideTheirParentsRectangle) {
    engine::Canvas& canvas = MakeCanvas();
    engine::GameObject& panel = engine::UiFactory::CreateElement(canvas.gameObject(), "Panel");
    engine::UiFactory::Place(panel, Vec2{0.0f}, Vec2{0.0f}, Vec2{100.0f, 100.0f},
                             Vec2{400.0f, 300.0f});
    engine::GameObject& child = engine::UiFactory::CreateElement(panel, "Child");
    // Panel covers (100, 100) to (500, 400). The anchors pick its right half and lower half, (300,
    // 100) to (500, 250), and the offsets pull each side in by 10, giving (310, 110) to (490,
    // 240).
    auto& rt = engine::UiFactory::Stretch(child, Vec2{0.5f, 0.0f}, Vec2{1.0f, 0.5f}, Vec2{10.0f},
                                          Vec2{-10.0f});
    const auto w = rt.GetWorldCorners();
    EXPECT_NEAR(w[0].x, 310.0f, 1e-3f);
    EXPECT_NEAR(w[0].y, 110.0f, 1e-3f);
    EXPECT_NEAR(w[2].x, 490.0f, 1e-3f);
    EXPECT_NEAR(w[2].y, 240.0f, 1e-3f);
    // The parent grows: the child's anchors hold it to the right half, lower half.
    panel.GetComponent<engine::RectTransform>()->SetSizeDelta(Vec2{600.0f, 300.0f});
    // Panel's pivot is its bottom-left corner, so it grows to the right only, up to x 700. Its
    // middle is now 400, and the insets of 10 give 410 and 690.
    EXPECT_NEAR(rt.GetWorldCorners()[2].x, 690.0f, 1e-3f);
    EXPECT_NEAR(rt.GetWorldCorners()[0].x, 410.0f, 1e-3f);
}

TEST_F(RectLayout, MovingTheTransformDirectlyBecomesTheAnchoredPosition) {
    engine::Canvas& canvas = MakeCanvas();
    engine::GameObject& o = engine::UiFactory::CreateElement(canvas.gameObject(), "Knob");
    auto& rt = engine::UiFactory::Place(o, Vec2{0.5f}, Vec2{0.0f}, Vec2{40.0f});
    // The anchor is the screen centre (640, 360) and the scale is 1, so the written position must
    // read back as an offset of (60, 40).
    o.transform().SetPosition(engine::Vec3{700.0f, 400.0f, 0.0f});
    EXPECT_NEAR(rt.AnchoredPosition().x, 60.0f, 1e-3f);
    EXPECT_NEAR(rt.AnchoredPosition().y, 40.0f, 1e-3f);
    // The layout must keep the moved place instead of returning to the old one: 700 less half of
    // the 40 width is 680.
    EXPECT_NEAR(rt.GetWorldCorners()[0].x, 680.0f, 1e-3f);
}

}  // namespace
