// The edge bars' slide: after its delay a bar's inner edge eases to the asked share of the
// travel area's width and ends exactly there; the left bar's right edge moves right, the
// right bar's left edge moves left, and each bar's other edge stays put.
#include "game/shell/canvas_man.hpp"

#include <gtest/gtest.h>

#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/shell/shell_fixture.hpp"

namespace game::testing {
namespace {

using engine::UiFactory;
using engine::Vec2;

class CanvasManTest : public halcyra_test::ShellFixture {
protected:
    void SetUp() override {
        Build([](engine::GameObject& canvas) {
            engine::GameObject& area = UiFactory::CreateElement(canvas, "UI");
            UiFactory::Stretch(area, Vec2{0.0f}, Vec2{1.0f}, Vec2{80.0f, 0.0f}, Vec2{-80.0f, 0.0f});
            engine::GameObject& buttons = UiFactory::CreateElement(area, "MainButtons");
            UiFactory::Stretch(buttons);
            // Built off their rest, which the bars' manager restores.
            UiFactory::Stretch(UiFactory::CreateElement(buttons, "BtnLeft"), Vec2{0.0f},
                               Vec2{0.0f, 1.0f}, Vec2{0.0f}, Vec2{33.0f, 0.0f});
            UiFactory::Stretch(UiFactory::CreateElement(buttons, "BtnRight"), Vec2{1.0f, 0.0f},
                               Vec2{1.0f}, Vec2{-33.0f, 0.0f}, Vec2{0.0f});
            area.AddComponent<CanvasMan>();
        });
    }
    CanvasMan& bars() { return *CanvasMan::instance; }
    float Width() { return bars().GetComponent<engine::RectTransform>()->Rect().width; }
};

TEST_F(CanvasManTest, TheBarsFindTheirRectanglesAndRestOnTheirAnchors) {
    ASSERT_TRUE(bars().UIRectLeft);
    ASSERT_TRUE(bars().UIRectRight);
    EXPECT_EQ(bars().UIRectLeft->OffsetMax(), Vec2{0.0f});
    EXPECT_EQ(bars().UIRectRight->OffsetMin(), Vec2{0.0f});
    EXPECT_FLOAT_EQ(Width(), 1280.0f - 160.0f);
}

TEST_F(CanvasManTest, ABarEasesToItsShareOfTheWidthAfterItsDelay) {
    struct Case {
        bool left;
        float percent;
        float delay;
    };
    for (const Case c : {Case{true, 0.7f, 0.0f}, Case{false, 0.32f, 0.2f}, Case{true, 0.2f, 0.1f},
                         Case{false, 0.0f, 0.0f}, Case{true, 0.0f, 0.07f}}) {
        engine::RectTransform& bar = c.left ? *bars().UIRectLeft : *bars().UIRectRight;
        const auto edge = [&] { return c.left ? bar.OffsetMax() : bar.OffsetMin(); };
        const auto other = [&] { return c.left ? bar.OffsetMin() : bar.OffsetMax(); };
        const Vec2 start = edge();
        const Vec2 otherStart = other();
        const float target = (c.left ? 1.0f : -1.0f) * Width() * c.percent;
        bars().TweenUIRect(c.left, c.percent, c.delay);
        if (c.delay > 0.0f) {
            Frames(1);
            EXPECT_EQ(edge(), start) << "waits out its delay";
        }
        Frames(4);  // into the slide
        if (start.x != target) {
            EXPECT_GT(std::abs(edge().x - start.x), 0.0f);
            EXPECT_GT(std::abs(edge().x - target), 0.0f) << "eases rather than jumps";
        }
        Frames(10);
        EXPECT_FLOAT_EQ(edge().x, target) << c.left << " " << c.percent;
        EXPECT_EQ(edge().y, 0.0f);
        EXPECT_EQ(other(), otherStart);
    }
}

}  // namespace
}  // namespace game::testing
