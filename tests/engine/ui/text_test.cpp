// Interface text: the font Fontconfig finds (and the error when there is none), line
// breaks, wrapping and alignment, glyphs on whole pixels at every canvas scale, and
// labels in the world.
#include "engine/ui/text.hpp"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/render/camera.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/world_text.hpp"
#include "text_fixture.hpp"
#include "ui_fixture.hpp"

namespace {

using engine::Rect;
using engine::TextAnchor;
using engine::Vec2;
using ui_test::Bounds;
using ui_test::DefaultFont;
using ui_test::UiTest;

// The name is checked only where the usual DejaVu file exists, so a machine with another font
// still passes. The glyph bounds are loose for the same reason.
TEST(Font, DejaVuSansIsTheInterfaceFontWhenInstalled) {
    engine::Font* font = engine::Font::Default();
    ASSERT_NE(font, nullptr);
    if (std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) {
        EXPECT_NE(font->Path().find("DejaVuSans"), std::string::npos) << font->Path();
    }
    const engine::GlyphInfo& a = font->Glyph(U'A', 24);
    EXPECT_GT(a.width, 8);
    EXPECT_GT(a.advance, 10.0f);
}

// Fontconfig's current configuration belongs to the whole process, so it is swapped for an empty
// one only around the single lookup.
TEST(Font, WithoutAnyFontTheErrorNamesThePackageToInstall) {
    // A Fontconfig set-up that knows no fonts at all.
    FcConfig* saved = FcConfigReference(nullptr);
    // The reference taken just before keeps the old configuration alive while this one replaces it
    // as the current one.
    FcConfig* empty = FcConfigCreate();
    ASSERT_TRUE(FcConfigSetCurrent(empty));
    std::string error;
    const auto font = engine::Font::Find("DejaVu Sans", false, error);
    // Put back before anything is checked, so the tests that follow find their fonts again. The
    // references are released only afterwards, when the empty configuration is no longer current.
    FcConfigSetCurrent(saved);
    FcConfigDestroy(saved);
    FcConfigDestroy(empty);
    EXPECT_EQ(font, nullptr);
    // The message has to be of use to whoever reads it: it names the package to install and the
    // font that was asked for.
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
    EXPECT_NE(error.find("DejaVu Sans"), std::string::npos) << error;
}

// Counts lines through lineWidths, which has an entry for an empty line too, and for an empty
// text.
TEST(TextLayout, LineBreaksAndWrapping) {
    struct Case {
        const char* text;
        float width;
        bool wrap;
        std::size_t lines;
        bool breakWords = true;
    };
    engine::TextLayoutSettings settings;
    // Set before measuring, because the width of three words is only right for the size the cases
    // are laid out at.
    settings.pixelSize = 20;
    settings.wrap = false;
    // Room for the first three words and a pixel more.
    const float threeWords =
        engine::LayoutText(DefaultFont(), "alpha beta gamma", Rect{}, settings).size.x + 1.0f;
    // The two rows around threeWords test the edge: with one pixel to spare three words stay on a
    // line, and two pixels less, one short of what they need, sends the last word down. With
    // breakWords off, a word too long for the line stays whole, on a line of its own between its
    // neighbours.
    const Case cases[] = {
        {"one\ntwo", 1000.0f, true, 2},
        {"one\n\nthree", 1000.0f, true, 3},  // an empty line keeps its place
        {"alpha beta gamma delta", threeWords, true, 2},
        {"alpha beta gamma delta epsilon", threeWords, true, 2},
        {"alpha beta gamma", threeWords, true, 1},
        {"alpha beta gamma", threeWords - 2.0f, true, 2},
        {"alpha beta gamma delta", 40.0f, false, 1},
        {"supercalifragilistic", 60.0f, true,
         4},  // a word longer than the line is cut between letters
        {"supercalifragilistic", 60.0f, true, 1, false},  // or kept whole
        {"a supercalifragilistic word", 60.0f, true, 3, false},
        {"", 100.0f, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        settings.wrap = c.wrap;
        settings.breakWords = c.breakWords;
        const auto r =
            engine::LayoutText(DefaultFont(), c.text, Rect{0, 0, c.width, 400}, settings);
        EXPECT_EQ(r.lineWidths.size(), c.lines);
        // A word kept whole may stick out, and so may a line that must not wrap, so the limit
        // applies only when both kinds of break are allowed.
        if (c.wrap && c.breakWords) {
            for (float w : r.lineWidths) EXPECT_LE(w, c.width);
        }
    }
}

// Six anchors, chosen so that each column and each row comes up twice. The box around the glyphs
// is compared with the edge or centre the anchor names.
TEST(TextLayout, NineWayAlignmentInTheBox) {
    const Rect box{0, 0, 400, 200};
    engine::TextLayoutSettings settings;
    settings.pixelSize = 24;
    struct Case {
        TextAnchor anchor;
        int column, row;  // 0 left / top, 1 centre, 2 right / bottom
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},  {TextAnchor::MiddleCenter, 1, 1},
                          {TextAnchor::LowerRight, 2, 2}, {TextAnchor::UpperRight, 2, 0},
                          {TextAnchor::MiddleLeft, 0, 1}, {TextAnchor::LowerCenter, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        settings.alignment = c.anchor;
        // The word has tall letters and a y that hangs below the line, so the box around it is
        // tall in both directions.
        const Rect b = Bounds(engine::LayoutText(DefaultFont(), "Halcyra", box, settings));
        const float tolerance = 4.0f;  // side bearings and the descender's depth
        if (c.column == 0) {
            EXPECT_NEAR(b.x, 0.0f, tolerance);
        }
        if (c.column == 1) {
            EXPECT_NEAR(b.Center().x, 200.0f, tolerance);
        }
        if (c.column == 2) {
            EXPECT_NEAR(b.x + b.width, 400.0f, tolerance);
        }
        // The y axis points up: the top row is measured at 200 and the bottom row at 0. The
        // allowance is wider than across, since a line's height includes room that the letters do
        // not fill.
        if (c.row == 0) {
            EXPECT_NEAR(b.y + b.height, 200.0f, 8.0f);
        }
        if (c.row == 1) {
            EXPECT_NEAR(b.Center().y, 100.0f, 8.0f);
        }
        if (c.row == 2) {
            EXPECT_NEAR(b.y, 0.0f, 8.0f);
        }
        // Whatever the anchor, the glyphs stay within the box's height to within a pixel.
        EXPECT_GE(b.y, -1.0f);
        EXPECT_LE(b.y + b.height, 201.0f);
    }
}

// C3 A9 gives (3 << 6) + 29 hex = E9, and the three bytes after it give 20AC. FF cannot begin a
// character, so it becomes one FFFD and the z after it survives. A sequence cut off by the end of
// the text gives a single FFFD for its two bytes, not one for each.
TEST(TextLayout, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(engine::DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), (std::u32string{U'a', 0xE9, 0x20AC}));
    EXPECT_EQ(engine::DecodeUtf8("\xFFz"), (std::u32string{0xFFFD, U'z'}));
    EXPECT_EQ(engine::DecodeUtf8("x\xE2\x82"), (std::u32string{U'x', 0xFFFD}));
}

// Adds nothing to UiTest and only gives these tests a suite of their own.
class ScreenText : public UiTest {};

// Calls Populate directly with a scale, so the vertices can be checked against the pixel grid
// without drawing a frame.
TEST_F(ScreenText, GlyphsLandOnWholePixelsAtTheirOwnSizeAtEveryScale) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Text& text = engine::UiFactory::CreateText(canvas.gameObject(), "Label", "Hull 72%",
                                                       20.0f, TextAnchor::MiddleCenter);
    // The fractional offset and odd sizes put the text's natural origin between pixels, so the
    // corners are whole only if the glyphs are snapped.
    engine::UiFactory::Place(text.gameObject(), Vec2{0.5f}, Vec2{13.3f, -7.7f},
                             Vec2{301.0f, 51.0f});
    struct Case {
        int width, height;
        float scale;
    };
    // Filled by the first case, the one at scale 1, and compared with in the others. That case has
    // to stay first.
    float capAt1 = 0.0f;
    for (const Case c : {Case{1280, 720, 1.0f}, Case{1920, 1080, 1.5f},
                         Case{1366, 768, 1366.0f / 1280.0f}, Case{1000, 1000, 0.78125f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // The scales in the table are the screen's width over 1280: 1920 gives 1.5 and 1000 gives
        // 0.78125.
        engine::Screen::Observe(c.width, c.height);
        engine::UiDrawList list;
        text.Populate(list, engine::UiDrawContext{1.0f, c.scale});
        ASSERT_EQ(list.QuadCount(), 7u);  // the space draws nothing
        float tallest = 0.0f;
        // A quad is six vertices, two triangles, of which the first and third are opposite corners
        // and enough to give its place and size.
        for (std::size_t q = 0; q < list.QuadCount(); ++q) {
            const engine::UiVertex& bl = list.Vertices()[q * 6];      // bottom-left
            const engine::UiVertex& tr = list.Vertices()[q * 6 + 2];  // top-right
            for (float v : {bl.position.x, bl.position.y, tr.position.x, tr.position.y})
                EXPECT_NEAR(v, std::round(v), 2e-3f) << "a glyph corner between pixels blurs it";
            // One atlas texel per screen pixel.
            EXPECT_NEAR(tr.position.x - bl.position.x, tr.uv.x - bl.uv.x, 2e-3f);
            // Texture coordinates run down while positions run up, so the difference is taken the
            // other way round than for x.
            EXPECT_NEAR(tr.position.y - bl.position.y, bl.uv.y - tr.uv.y, 2e-3f);
            tallest = std::max(tallest, tr.position.y - bl.position.y);
        }
        if (c.scale == 1.0f)
            capAt1 = tallest;
        else {
            // Glyphs stretched from one size would keep their texel count and fail the check
            // above; here the height must follow the scale, give or take the rounding to whole
            // pixels.
            EXPECT_NEAR(tallest, capAt1 * c.scale, 2.0f) << "rasterised at the size it covers";
        }
    }
}

// The group's 0.5 multiplies only the alpha, 0.8 to 0.4. Green stays at 0.5, so the vertex colours
// are not premultiplied.
TEST_F(ScreenText, GroupAlphaAndColourReachTheGlyphs) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Text& text = engine::UiFactory::CreateText(canvas.gameObject(), "Label", "A", 20.0f);
    text.color = engine::Color{1.0f, 0.5f, 0.0f, 0.8f};
    engine::UiDrawList list;
    text.Populate(list, engine::UiDrawContext{0.5f, 1.0f});
    ASSERT_EQ(list.QuadCount(), 1u);
    EXPECT_FLOAT_EQ(list.Vertices()[0].color.g, 0.5f);
    EXPECT_FLOAT_EQ(list.Vertices()[0].color.a, 0.4f);
}

// Fitting happens at the size on screen and the glyphs are then snapped to whole pixels. That last
// step could push one over the edge of a tight rectangle, which is what the many widths look for.
TEST_F(ScreenText, AFittedAmountStaysInsideItsRectangleAtEveryScale) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Text& text = engine::UiFactory::CreateText(
        canvas.gameObject(), "Amount", "$999.9 Quattuordecillion", 30.0f, TextAnchor::MiddleRight);
    text.bold = true;
    // With wrapping off, the text can only shrink or be cut, so the amount stays on one line.
    text.wrap = false;
    text.fit = true;
    text.minFontSize = 12.0f;
    for (const float scale : {1.0f, 1.5f, 1366.0f / 1280.0f, 0.78125f}) {
        engine::Screen::Observe(static_cast<int>(1280 * scale), static_cast<int>(720 * scale));
        // Rectangles off whole pixels, so drawing snaps the glyphs, and of many widths, so
        // some fit tightly.
        for (float width = 150.0f; width < 200.0f; width += 0.77f) {
            SCOPED_TRACE(::testing::Message() << "scale " << scale << " width " << width);
            engine::UiFactory::Place(text.gameObject(), Vec2{0.5f}, Vec2{13.3f, -7.7f},
                                     Vec2{width, 33.0f});
            // Corner 0 is the lower left and corner 2 the upper right; the margin of a thousandth
            // covers float rounding only.
            const auto corners = text.rectTransform().GetWorldCorners();
            engine::UiDrawList list;
            text.Populate(list, engine::UiDrawContext{1.0f, scale});
            // A layout with no glyphs would pass the loop below without checking anything.
            ASSERT_GT(list.QuadCount(), 0u);
            for (const engine::UiVertex& v : list.Vertices()) {
                EXPECT_GE(v.position.x, corners[0].x - 1e-3f);
                EXPECT_LE(v.position.x, corners[2].x + 1e-3f);
                EXPECT_GE(v.position.y, corners[0].y - 1e-3f);
                EXPECT_LE(v.position.y, corners[2].y + 1e-3f);
            }
            // Proves that the rectangle was too narrow for the full size, 45 pixels at scale 1.5,
            // so the bounds above were put to the test.
            EXPECT_LT(text.Layout(scale).pixelSize, std::lround(30.0f * scale)) << "set smaller";
        }
    }
}

// LayoutRuns counts the layouts really made, so a kept one shows as a count that stands still.
TEST_F(ScreenText, TheLayoutIsKeptUntilWhatItIsMadeOfChanges) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Text& text = engine::UiFactory::CreateText(
        canvas.gameObject(), "Amount", "$12.66 Thousand", 20.0f, TextAnchor::MiddleLeft);
    text.fit = true;
    engine::RectTransform& rect =
        engine::UiFactory::Place(text.gameObject(), Vec2{0.5f}, Vec2{0.0f}, Vec2{120.0f, 30.0f});
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool relayout;
    };
    // The changes build on each other, as nothing is undone between rows, so their order matters.
    // "The same text again" only repeats the text while no row before it has set another, and the
    // smallest size is changed while fitting is still on. Place and colour are applied outside the
    // layout and must not cost one. Clearing the atlas must, because laid-out glyphs refer to
    // their places in it.
    const Change changes[] = {
        {"nothing", [] {}, false},
        {"moved",
         [&] {
             rect.SetAnchoredPosition(Vec2{40.0f, 12.0f});
         },
         false},
        {"the same text again", [&] { text.text = std::string("$12.66 Thousand"); }, false},
        {"colour",
         [&] {
             text.color = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
         },
         false},
        {"text", [&] { text.text = "$4.220 Thousand"; }, true},
        {"size", [&] { text.fontSize = 24.0f; }, true},
        {"smallest size", [&] { text.minFontSize = 8.0f; }, true},
        {"rectangle",
         [&] {
             rect.SetSizeDelta(Vec2{90.0f, 30.0f});
         },
         true},
        {"alignment", [&] { text.alignment = TextAnchor::MiddleRight; }, true},
        {"fit", [&] { text.fit = false; }, true},
        {"wrap", [&] { text.wrap = false; }, true},
        {"bold", [&] { text.bold = true; }, true},
        {"glyph atlas started over", [] { engine::Font::Atlas().Clear(); }, true},
    };
    // Makes the first layout, so that "nothing" starts with one to keep.
    text.Layout(1.0f);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        const std::uint64_t before = text.LayoutRuns();
        c.apply();
        text.Layout(1.0f);
        // Asked twice on purpose: the first call may lay the text out again, the second must reuse
        // the result, so a change costs one run and not two.
        text.Layout(1.0f);
        EXPECT_EQ(text.LayoutRuns(), before + (c.relayout ? 1u : 0u));
    }
    // The scale is an argument and not a field of the text, yet a kept layout is good only for the
    // scale it was made at.
    const std::uint64_t before = text.LayoutRuns();
    text.Layout(1.5f);
    EXPECT_EQ(text.LayoutRuns(), before + 1) << "another screen scale";
}

// Expects letters to be rasterised at the size they cover on screen: pixels per unit at the
// label's distance times characterSize, rounded to the nearest pixel.
TEST_F(ScreenText, WorldLabelsAreSizedByTheirDistanceFromTheCamera) {
    engine::GameObject& cam = scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition(engine::Vec3{0.0f, 0.0f, -18.0f});
    engine::Camera& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    engine::GameObject& labelObject = scene.CreateObject("Label");
    labelObject.transform().SetPosition(engine::Vec3{2.0f, 1.0f, 0.0f});
    engine::WorldText& label = labelObject.AddComponent<engine::WorldText>();
    label.text = "Tovik";
    label.characterSize = 0.62f;
    // 720 pixels over 2 * tan(30 degrees) * 18 units: 34.6 pixels per unit.
    EXPECT_EQ(label.PixelSize(camera), 21);
    engine::UiDrawList list;
    label.Populate(list, camera);
    // One quad a letter, placed in world units and not in pixels: the checks below compare them
    // with the object's own position.
    ASSERT_EQ(list.QuadCount(), 5u);
    float x0 = 1e9f, x1 = -1e9f;
    for (const auto& v : list.Vertices()) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        EXPECT_NEAR(v.position.z, 0.0f, 1e-4f);
    }
    EXPECT_NEAR((x0 + x1) * 0.5f, 2.0f, 0.1f) << "centred on its object";
    // Five letters of this size are more than one unit wide, so a label collapsed to a point at
    // its centre would not pass.
    EXPECT_LT(x0, x1 - 1.0f);
    // Twice as far away, 36 units, gives half the size: 10.74, which this time rounds up.
    labelObject.transform().SetPosition(engine::Vec3{2.0f, 1.0f, 18.0f});
    EXPECT_EQ(label.PixelSize(camera), 11);
}

}  // namespace
