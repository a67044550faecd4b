// The anchor helpers: moving the anchors onto a rectangle's corners and clearing its
// offsets keeps it in place, after which it scales with its parent.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/static_reset.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/tovik_anchors.hpp"

namespace {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
using game::TovikAnchors;

// Gives each test its own scene with a 400 x 300 holder on a canvas, the parent for the rectangles
// under test. The tests resize that holder, so none may rely on its size after another step has
// changed it.
class AnchorHelpers : public testing::Test {
protected:
    // Shared engine state is reset and the screen size set before the canvas exists, so the canvas
    // is built against 1280 x 720 whatever ran earlier.
    AnchorHelpers() {
        engine::StaticReset::RunAll();
        engine::Screen::Observe(1280, 720);
        engine::Canvas& canvas = engine::UiFactory::CreateCanvas(scene, "Canvas");
        engine::GameObject& p = engine::UiFactory::CreateElement(canvas.gameObject(), "Holder");
        parent = &engine::UiFactory::Place(p, Vec2{0.5f}, Vec2{-100.0f, 50.0f}, Vec2{400.0f, 300.0f});
    }
    // The screen size outlives the fixture, and the first test ends at 1920 x 1080.
    ~AnchorHelpers() override { engine::Screen::Observe(1280, 720); }

    // Compares x and y corner by corner, in the same order; z is left out.
    static void ExpectSameCorners(const std::array<Vec3, 4>& a, const std::array<Vec3, 4>& b) {
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(a[i].x, b[i].x, 1e-3f) << "corner " << i;
            EXPECT_NEAR(a[i].y, b[i].y, 1e-3f) << "corner " << i;
        }
    }

    engine::Scene scene;
    // Not owned: it points at the holder's component inside scene and must not be used after the
    // scene is gone.
    RectTransform* parent;
};

TEST_F(AnchorHelpers, CornerAnchorsKeepTheRectangleInPlaceAndScaleItWithItsParent) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
    };
    // Cargo slots are placed like the first case: from the lower-left, by anchored position.
    const Case cases[] = {
        {"lower-left slot", {0, 0}, {0, 0}, {0.5f, 0.5f}, {30, 270}, {60, 60}},
        {"centred, off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.2f, 0.9f}, {-40, 25}, {90, 30}},
        {"already stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -5}, {-20, -30}},
    };
    const int screens[2][2] = {{1280, 720}, {1920, 1080}};
    for (const auto& screen : screens) {
        engine::Screen::Observe(screen[0], screen[1]);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << screen[0] << "x" << screen[1]);
            // The previous case left the parent at 800 x 600, so its size is put back before the
            // new child is measured.
            parent->SetSizeDelta(Vec2{400.0f, 300.0f});
            engine::GameObject& o = engine::UiFactory::CreateElement(parent->gameObject(), c.name);
            RectTransform& t = *o.GetComponent<RectTransform>();
            t.SetAnchors(c.anchorMin, c.anchorMax);
            t.SetPivot(c.pivot);
            t.SetSizeDelta(c.size);
            t.SetAnchoredPosition(c.position);
            const auto before = t.GetWorldCorners();

            // The order matters: AnchorToCorner leaves the offsets as they were, so the rectangle
            // is displaced until CornerToAnchor clears them.
            TovikAnchors::AnchorToCorner(t);
            TovikAnchors::CornerToAnchor(t);
            ExpectSameCorners(t.GetWorldCorners(), before);
            EXPECT_NEAR(t.OffsetMin().x, 0.0f, 1e-4f);
            EXPECT_NEAR(t.OffsetMax().y, 0.0f, 1e-4f);

            // The parent doubles: the rectangle keeps its share of it.
            const auto p0 = parent->GetWorldCorners();
            parent->SetSizeDelta(Vec2{800.0f, 600.0f});
            const auto p1 = parent->GetWorldCorners();
            const auto after = t.GetWorldCorners();
            for (std::size_t i = 0; i < 4; ++i) {
                // Corners 0 and 2 are diagonal opposites, so their difference is the parent's
                // width and height. In the first case the slot spans x 0 to 60 of 400, so its
                // right edge has share 0.15 and must land 120 units into the doubled width of 800.
                const Vec2 share{(before[i].x - p0[0].x) / (p0[2].x - p0[0].x), (before[i].y - p0[0].y) / (p0[2].y - p0[0].y)};
                EXPECT_NEAR(after[i].x, p1[0].x + share.x * (p1[2].x - p1[0].x), 1e-2f) << "corner " << i;
                EXPECT_NEAR(after[i].y, p1[0].y + share.y * (p1[2].y - p1[0].y), 1e-2f) << "corner " << i;
            }
            o.SetActive(false);
        }
    }
}

TEST_F(AnchorHelpers, AnchorToCornerAloneMovesOnlyTheAnchors) {
    engine::GameObject& o = engine::UiFactory::CreateElement(parent->gameObject(), "Slot");
    // The centre pivot sits at (100, 60), so half of the 40 x 20 size on either side gives the
    // edges used below.
    RectTransform& t = engine::UiFactory::Place(o, Vec2{0.0f}, Vec2{0.5f}, Vec2{100.0f, 60.0f}, Vec2{40.0f, 20.0f});
    TovikAnchors::AnchorToCorner(t);
    // Offsets (80, 50) and (120, 70) over a 400 x 300 parent.
    EXPECT_NEAR(t.AnchorMin().x, 0.2f, 1e-6f);
    EXPECT_NEAR(t.AnchorMin().y, 50.0f / 300.0f, 1e-6f);
    EXPECT_NEAR(t.AnchorMax().x, 0.3f, 1e-6f);
    EXPECT_NEAR(t.AnchorMax().y, 70.0f / 300.0f, 1e-6f);
    // The offsets keep their old values although the anchors moved; without a following
    // CornerToAnchor the rectangle is therefore no longer where it was placed.
    EXPECT_NEAR(t.OffsetMin().x, 80.0f, 1e-4f);
    EXPECT_NEAR(t.OffsetMax().y, 70.0f, 1e-4f);
}

TEST_F(AnchorHelpers, AnchorToCanvasStretchesOverTheWholeParent) {
    engine::GameObject& o = engine::UiFactory::CreateElement(parent->gameObject(), "Backdrop");
    // Starts as a point with no size away from the parent's corners, so the final match with the
    // parent comes from the stretched anchors.
    RectTransform& t = engine::UiFactory::Place(o, Vec2{0.3f}, Vec2{0.0f}, Vec2{0.0f}, Vec2{0.0f});
    TovikAnchors::AnchorToCanvas(t);
    EXPECT_EQ(t.AnchorMin(), (Vec2{0.0f}));
    EXPECT_EQ(t.AnchorMax(), (Vec2{1.0f}));
    ExpectSameCorners(t.GetWorldCorners(), parent->GetWorldCorners());
}

TEST_F(AnchorHelpers, AParentWithoutSizeLeavesTheAnchorsAlone) {
    // Just the width is zero. The height could still be divided by, yet both anchor axes are
    // expected to stay at 0.25, so the helper must not update one axis alone.
    parent->SetSizeDelta(Vec2{0.0f, 300.0f});
    engine::GameObject& o = engine::UiFactory::CreateElement(parent->gameObject(), "Slot");
    RectTransform& t = engine::UiFactory::Place(o, Vec2{0.25f}, Vec2{10.0f}, Vec2{40.0f});
    TovikAnchors::AnchorToCorner(t);  // would divide by a zero width
    EXPECT_EQ(t.AnchorMin(), (Vec2{0.25f}));
    EXPECT_EQ(t.AnchorMax(), (Vec2{0.25f}));
}

}  // namespace
