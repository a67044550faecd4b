// Fitting text that can grow into its box with the real font: unchanged when it fits,
// smaller down to the minimum, wrapped at whole words, cut short with "…", and never
// outside the box.
#include "engine/ui/text_fit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/font.hpp"
#include "engine/ui/text_layout.hpp"
#include "text_fixture.hpp"

namespace {

using engine::Rect;
using engine::TextAnchor;
using ui_test::DefaultFont;

// The widest amount the number display writes: three digits before the point and the
// longest power name.
constexpr const char* kLongest = "$999.9 Quattuordecillion";
// The size the table asks for. Its minimum sizes are chosen against this one: a minimum of 20
// leaves no room to shrink, 19 leaves a single step.
constexpr int kAsked = 20;

engine::TextLayoutSettings At(int px, bool wrap, TextAnchor alignment = TextAnchor::MiddleLeft) {
    engine::TextLayoutSettings s;
    s.pixelSize = px;
    s.wrap = wrap;
    s.alignment = alignment;
    return s;
}

// An empty box does no harm here, as nothing wraps and only the measured width is read. Taking
// widths from the font lets the cases below hold for whichever font is found.
float NaturalWidth(const std::string& text, int px) {
    return engine::LayoutText(DefaultFont(), text, Rect{}, At(px, false)).size.x;
}

// Edges that touch count as inside, and there is no tolerance: fitting has to be exact.
bool Inside(const engine::Rect& q, const Rect& box) {
    return q.x >= box.x && q.y >= box.y && q.x + q.width <= box.x + box.width &&
           q.y + q.height <= box.y + box.height;
}

// Also true of a layout without glyphs, so the callers check counts separately.
bool AllInside(const engine::TextLayoutResult& r, const Rect& box) {
    return std::all_of(r.glyphs.begin(), r.glyphs.end(),
                       [&](const engine::LaidGlyph& g) { return Inside(g.quad, box); });
}

// Code points that should leave a glyph, spaces and line breaks left out. Equal to the glyph count
// when no text was lost, it is counted after decoding so that a character of several bytes is one
// letter.
std::size_t Letters(const std::string& text) {
    const std::u32string codes = engine::DecodeUtf8(text);
    return static_cast<std::size_t>(std::count_if(
        codes.begin(), codes.end(), [](char32_t c) { return c != ' ' && c != '\n'; }));
}

// Recognises the ellipsis by its place in the glyph atlas. The lookup uses the size the layout
// ended at, since that is the size its glyphs were taken from.
std::size_t Ellipses(const engine::TextLayoutResult& r) {
    const engine::GlyphInfo& e = DefaultFont().Glyph(engine::kEllipsis, r.pixelSize);
    return static_cast<std::size_t>(
        std::count_if(r.glyphs.begin(), r.glyphs.end(), [&](const auto& g) {
            return g.uvMin.x == static_cast<float>(e.x) && g.uvMin.y == static_cast<float>(e.y);
        }));
}

// Picks the checks made for a case. In this table a wrapped text keeps the size asked for, and a
// cut one is at its minimum size.
enum class Outcome { Unchanged, Shrunk, Wrapped, Elided };

// The cases follow the order in which fitting gives way: as asked, then smaller on the same lines,
// then wrapped, then cut. Checks that hold for every outcome come first in the loop, those of a
// single outcome in the switch.
TEST(TextFit, UnchangedShrunkWrappedOrElidedAndInsideTheBox) {
    engine::Font& font = DefaultFont();
    const float whole = NaturalWidth(kLongest, kAsked);
    const float word = NaturalWidth("Quattuordecillion", kAsked);
    // Holds two words of the Greek row with four pixels to spare, but not a third.
    const float twoWords = NaturalWidth("alpha beta", kAsked) + 4.0f;
    const float line = font.Metrics(kAsked).lineHeight;
    struct Case {
        const char* name;
        const char* text;
        float width, height;
        int minPx;
        bool wrap;
        Outcome outcome;
        std::size_t lines;
        std::size_t ellipses = 0;
    };
    // Widths are shares of the natural width, which grows roughly with the size. At 0.8 the text
    // needs about 16 of its 20 pixels, above the minimum of 10, so it shrinks. At 0.5 it would
    // need about 10, but the minimum is 16, so it is cut. Heights work alike: 1.5 lines hold one
    // line, 2.5 hold two. At 3 pixels not even the ellipsis fits, hence none is expected.
    const Case cases[] = {
        {"room to spare", kLongest, whole + 4.0f, 40.0f, 10, true, Outcome::Unchanged, 1},
        {"letters reaching past their advances", "Jet Park",
         NaturalWidth("Jet Park", kAsked) + 8.0f, 40.0f, 10, false, Outcome::Unchanged, 1},
        {"a little narrow", kLongest, whole * 0.8f, 40.0f, 10, false, Outcome::Shrunk, 1},
        {"shrinks before it wraps", kLongest, whole * 0.8f, line * 3.0f, 10, true, Outcome::Shrunk,
         1},
        {"two lines, one narrow", "Settlers\n999.9 Quattuordecillion", whole * 0.7f, line * 3.0f,
         10, false, Outcome::Shrunk, 2},
        {"wraps at a word", kLongest, word + 4.0f, line * 2.5f, kAsked - 1, true, Outcome::Wrapped,
         2},
        {"cut short on its line", kLongest, whole * 0.5f, 40.0f, 16, false, Outcome::Elided, 1, 1},
        {"too low to wrap", "alpha beta gamma delta", twoWords, line * 1.5f, kAsked, true,
         Outcome::Elided, 1, 1},
        {"wrapped, the last line cut", "alpha beta gamma delta epsilon", twoWords, line * 2.5f,
         kAsked, true, Outcome::Elided, 2, 1},
        {"narrower than the ellipsis", kLongest, 3.0f, 40.0f, kAsked, false, Outcome::Elided, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Away from the origin and partly off whole pixels, so a layout that forgot the box's
        // position would fail.
        const Rect box{3.5f, -7.0f, c.width, c.height};
        const engine::TextLayoutResult r =
            engine::FitText(font, c.text, box, At(kAsked, c.wrap), c.minPx);
        EXPECT_TRUE(AllInside(r, box)) << "a glyph leaves the box";
        EXPECT_LE(r.size.y, box.height);
        // Checked besides the glyph quads, because a line's width and the reach of its bitmaps are
        // not the same measure.
        for (float w : r.lineWidths) EXPECT_LE(w, box.width);
        EXPECT_EQ(r.lineWidths.size(), c.lines);
        EXPECT_EQ(Ellipses(r), c.ellipses);
        EXPECT_EQ(r.elided, c.outcome == Outcome::Elided);
        switch (c.outcome) {
            case Outcome::Unchanged: {
                // Text that fits must come out exactly as plain layout places it, quad for quad.
                const auto plain = engine::LayoutText(font, c.text, box, At(kAsked, c.wrap));
                ASSERT_EQ(r.glyphs.size(), plain.glyphs.size());
                for (std::size_t i = 0; i < r.glyphs.size(); ++i)
                    EXPECT_EQ(r.glyphs[i].quad, plain.glyphs[i].quad);
                EXPECT_EQ(r.pixelSize, kAsked);
                break;
            }
            case Outcome::Shrunk: {
                EXPECT_LT(r.pixelSize, kAsked);
                EXPECT_GE(r.pixelSize, c.minPx);
                EXPECT_EQ(r.glyphs.size(), Letters(c.text));
                // The largest size that fits: one pixel more does not.
                const auto larger =
                    engine::LayoutText(font, c.text, box, At(r.pixelSize + 1, false));
                // A size can fail in two ways: the measured width is too large, or a bitmap leaves
                // the box. The larger size is laid out without wrapping even for a case that
                // allows it, since shrinking is tried before wrapping.
                EXPECT_TRUE(larger.size.x > box.width || !AllInside(larger, box));
                break;
            }
            case Outcome::Wrapped:
                EXPECT_EQ(r.pixelSize, kAsked);
                EXPECT_EQ(r.glyphs.size(), Letters(c.text));
                // Exact equality works because the word was measured at the same size, and it
                // shows that no letter of it was moved to another line.
                EXPECT_EQ(r.lineWidths.back(), word) << "the power name whole on its own line";
                break;
            case Outcome::Elided:
                EXPECT_EQ(r.pixelSize, c.minPx);
                // The ellipsis is no letter of the text, so it is taken off before comparing;
                // otherwise a text that lost one letter would seem whole.
                EXPECT_LT(r.glyphs.size() - Ellipses(r), Letters(c.text));
                break;
        }
    }
}

// Sweeps 1404 boxes: three texts, three anchors, wrapping on and off, three heights and 26 widths
// from 2 to 327. Only what must hold for every one of them is checked, not which outcome was
// chosen.
TEST(TextFit, NeverLeavesTheBoxAtAnyWidth) {
    engine::Font& font = DefaultFont();
    constexpr int kMin = 10;
    // The height a line of the smallest size takes up. In a lower box the text cannot shrink any
    // further, so only its sides are held to the box.
    const float lineAtMin = font.Metrics(kMin).ascender + font.Metrics(kMin).descender;
    // Besides the widest amount, bitmaps that reach past their advances at a line's start
    // (J) and end (k), and two lines.
    for (const char* text : {kLongest, "Jet Park", "Awaiting Transport\n12.66 Thousand"})
        for (TextAnchor anchor :
             {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight})
            for (bool wrap : {false, true})
                for (float height : {12.0f, 26.0f, 64.0f})
                    for (float width = 2.0f; width < 330.0f; width += 13.0f) {
                        SCOPED_TRACE(::testing::Message()
                                     << text << " anchor " << static_cast<int>(anchor) << " wrap "
                                     << wrap << " box " << width << " x " << height);
                        // The fractions keep the box edges off whole pixels, where rounding a
                        // glyph outwards would show.
                        const Rect box{0.5f, 0.25f, width, height};
                        const auto r = engine::FitText(font, text, box, At(24, wrap, anchor), kMin);
                        for (const engine::LaidGlyph& g : r.glyphs) {
                            EXPECT_GE(g.quad.x, box.x);
                            EXPECT_LE(g.quad.x + g.quad.width, box.x + box.width);
                            // Only a box lower than a line at the smallest size lets it out.
                            if (height >= lineAtMin) {
                                EXPECT_GE(g.quad.y, box.y);
                                EXPECT_LE(g.quad.y + g.quad.height, box.y + box.height);
                            }
                        }
                        // Fitting moves only between the minimum and the 24 asked for; it does not
                        // enlarge text to fill a roomy box.
                        EXPECT_GE(r.pixelSize, kMin);
                        EXPECT_LE(r.pixelSize, 24);
                    }
}

}  // namespace
