// Images: horizontal fills from the left and the right edge for every kind of shape, and
// fill amounts kept within [0, 1].
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/render/texture.hpp"
#include "ui_fixture.hpp"

namespace {

using engine::Image;
using engine::ImageShape;
using engine::Vec2;
using ui_test::UiTest;

// What one drawn quad covers: screen x from, to; the shape's half width and the x of
// its left and right edge measured from the shape's centre; texture u from, to.
struct Drawn {
    float x0, x1, halfWidth, local0, local1, u0, u1;
};

Drawn Measure(const engine::UiDrawList& list) {
    const auto& v = list.Vertices();
    Drawn d{1e9f, -1e9f, v[0].shape.x, 1e9f, -1e9f, 1e9f, -1e9f};
    for (const engine::UiVertex& p : v) {
        d.x0 = std::min(d.x0, p.position.x);
        d.x1 = std::max(d.x1, p.position.x);
        d.local0 = std::min(d.local0, p.local.x);
        d.local1 = std::max(d.local1, p.local.x);
        d.u0 = std::min(d.u0, p.uv.x);
        d.u1 = std::max(d.u1, p.uv.x);
    }
    return d;
}

class Images : public UiTest {
protected:
    Images() : canvas(MakeCanvas()) {}
    engine::UiDrawList Draw(const Image& image) {
        engine::UiDrawList list;
        scene.RunStarts();
        image.rectTransform().SyncChain();
        image.Populate(list, engine::UiDrawContext{});
        return list;
    }
    engine::Canvas& canvas;
};

TEST_F(Images, HorizontalFillsGrowFromTheirOriginEdge) {
    struct Case {
        const char* name;
        ImageShape shape;
        bool textured;
        Vec2 size;
        Image::FillOrigin origin;
        float amount;
        Drawn expected;  // u0, u1 only checked for textures
    };
    using O = Image::FillOrigin;
    // Every image is centred on the 1280 x 720 screen: a 200-wide one spans x 540..740,
    // a 100-wide one 590..690.
    const Case cases[] = {
        // Plain rectangles are cut; the shape stays the whole rectangle.
        {"rectangle from the left", ImageShape::Rectangle, false, {200, 40}, O::Left, 0.25f, {540, 590, 100, -100, -50, 0, 0}},
        {"rectangle from the right", ImageShape::Rectangle, false, {200, 40}, O::Right, 0.25f, {690, 740, 100, 50, 100, 0, 0}},
        {"rectangle full", ImageShape::Rectangle, false, {200, 40}, O::Right, 1.0f, {540, 740, 100, -100, 100, 0, 0}},
        // Textures show the matching part of the picture, not a squeezed whole.
        {"texture from the left", ImageShape::Rectangle, true, {200, 40}, O::Left, 0.5f, {540, 640, 0, 0, 0, 0.0f, 0.5f}},
        {"texture from the right", ImageShape::Rectangle, true, {200, 40}, O::Right, 0.25f, {690, 740, 0, 0, 0, 0.75f, 1.0f}},
        // Rounded bars shrink to the filled part so both ends stay rounded.
        {"bar from the left", ImageShape::RoundedRectangle, false, {200, 40}, O::Left, 0.5f, {540, 640, 50, -50, 50, 0, 0}},
        {"bar from the right", ImageShape::RoundedRectangle, false, {200, 40}, O::Right, 0.3f, {680, 740, 30, -30, 30, 0, 0}},
        // Circles and rings are cut across.
        {"circle from the left", ImageShape::Circle, false, {100, 100}, O::Left, 0.3f, {590, 620, 50, -50, -20, 0, 0}},
        {"ring from the right", ImageShape::Ring, false, {100, 100}, O::Right, 0.3f, {660, 690, 50, 20, 50, 0, 0}},
    };
    const auto texture = std::make_shared<engine::Texture2D>(8, 8, "Fill test");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image& image = Box(canvas.gameObject(), c.name, Vec2{0.0f}, c.size);
        image.shape = c.shape;
        if (c.textured) image.texture = texture;
        image.filled = true;
        image.fillOrigin = c.origin;
        image.SetFillAmount(c.amount);
        const engine::UiDrawList list = Draw(image);
        ASSERT_EQ(list.QuadCount(), 1u);
        const Drawn d = Measure(list);
        EXPECT_NEAR(d.x0, c.expected.x0, 1e-3f);
        EXPECT_NEAR(d.x1, c.expected.x1, 1e-3f);
        if (c.textured) {
            EXPECT_NEAR(d.u0, c.expected.u0, 1e-5f);
            EXPECT_NEAR(d.u1, c.expected.u1, 1e-5f);
        } else {
            EXPECT_NEAR(d.halfWidth, c.expected.halfWidth, 1e-3f);
            EXPECT_NEAR(d.local0, c.expected.local0, 1e-3f);
            EXPECT_NEAR(d.local1, c.expected.local1, 1e-3f);
        }
        image.gameObject().SetActive(false);
    }
}

TEST_F(Images, AnEmptyFillDrawsNothingAndAnUnfilledImageIgnoresTheAmount) {
    Image& image = Box(canvas.gameObject(), "Bar", Vec2{0.0f}, Vec2{200.0f, 40.0f});
    image.shape = ImageShape::RoundedRectangle;
    image.SetFillAmount(0.0f);
    image.filled = true;
    EXPECT_EQ(Draw(image).QuadCount(), 0u);
    image.filled = false;
    const engine::UiDrawList list = Draw(image);
    ASSERT_EQ(list.QuadCount(), 1u);
    EXPECT_NEAR(Measure(list).x0, 540.0f, 1e-3f);
    EXPECT_NEAR(Measure(list).x1, 740.0f, 1e-3f);
}

TEST_F(Images, FillAmountsStayWithinZeroAndOne) {
    Image& image = Box(canvas.gameObject(), "Bar", Vec2{0.0f}, Vec2{200.0f, 40.0f});
    struct Case {
        float given, kept;
    };
    const Case cases[] = {{0.4f, 0.4f}, {1.6f, 1.0f}, {-0.2f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {std::numeric_limits<float>::infinity(), 0.0f}};
    for (const Case& c : cases) {
        image.SetFillAmount(c.given);
        EXPECT_FLOAT_EQ(image.FillAmount(), c.kept) << "given " << c.given;
    }
}

}  // namespace
