// What the interface keeps in its image between frames: which changes draw the image anew
// (anything that alters a pixel), which do not (values set to what they were, changes
// nobody sees), and how graphics that change are drawn live over it in the right order.
#include "engine/ui/static_layer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_draw.hpp"
#include "ui_fixture.hpp"

namespace {

using engine::Color;
using engine::PixelBox;
using engine::StaticLayer;
using engine::Vec2;
using ui_test::UiTest;

// Frames enough for any graphic to settle, however long it has been made to wait.
constexpr int kLongestSettle = StaticLayer::kMaxSettleFrames + 1;

// Drives a StaticLayer with the draw list of a real scene, without rendering anything. The layer
// lives as long as the test, because settling depends on how many frames pass without a change, so
// the frames a test draws are part of what it checks. The list and the items are rebuilt each
// frame, while the layer's split into live and kept quads is what the tests read.
class StaticLayerTest : public UiTest {
protected:
    // One frame of the scene, then the plan of what it draws, as the interface does it.
    void Draw(int frames = 1) {
        // The order matters: the scene is brought up to date first, then the list is filled, then
        // planned. The list and items are emptied once per frame and not per canvas, since the
        // canvases all add to the same list and Plan has to see them together.
        for (int i = 0; i < frames; ++i) {
            Frame();
            list.Clear();
            items.clear();
            for (engine::Canvas* c : engine::Canvas::SortedRootCanvases())
                engine::BuildCanvasDrawList(*c, list, &items);
            // The screen size and the atlas epoch go in beside the quads, so a resize or a
            // restarted glyph atlas can reach the plan even when the scene itself is the same.
            layer.Plan(list, items, engine::Screen::Width(), engine::Screen::Height(),
                       engine::Font::Atlas().Epoch());
            // Answers a request for a new image at once, as a renderer would after drawing it.
            // Without this the layer would not learn that its image is up to date, and counting
            // redraws through Version would mean nothing.
            if (layer.NeedsRedraw()) layer.Drawn();
        }
    }
    // One frame to notice the graphics and kSettleFrames more for them to stay the same. This is
    // the earliest frame at which new graphics are in the image, as the first test checks from
    // both sides.
    void Settle() { Draw(StaticLayer::kSettleFrames + 1); }
    std::size_t LiveQuads() const { return layer.Live().QuadCount(); }
    std::size_t KeptQuads() const { return layer.Kept().QuadCount(); }

    engine::UiDrawList list;
    std::vector<engine::UiDrawnItem> items;
    StaticLayer layer;
};

// Walks up to the exact frame of the switch. The first Draw and the kSettleFrames - 1 after it
// make kSettleFrames frames, with both boxes still live; one frame more moves both into the image
// together, for a single redraw.
TEST_F(StaticLayerTest, NewGraphicsAreDrawnLiveUntilTheyHaveSettledThenFromOneImage) {
    engine::Canvas& canvas = MakeCanvas();
    Box(canvas.gameObject(), "A", Vec2{-200.0f, 0.0f}, Vec2{100.0f});
    Box(canvas.gameObject(), "B", Vec2{200.0f, 0.0f}, Vec2{100.0f});
    Draw();
    EXPECT_EQ(LiveQuads(), 2u);
    EXPECT_EQ(KeptQuads(), 0u);
    Draw(StaticLayer::kSettleFrames - 1);
    EXPECT_EQ(LiveQuads(), 2u) << "one frame short of settling";
    const std::uint64_t before = layer.Version();
    Draw();
    EXPECT_EQ(layer.Version(), before + 1) << "the image is drawn once, when they settle";
    EXPECT_EQ(LiveQuads(), 0u);
    EXPECT_EQ(KeptQuads(), 2u);
    Draw(100);
    EXPECT_EQ(layer.Version(), before + 1) << "an unchanged interface never draws its image again";
}

// One row of the table below. The change is applied to a settled scene between two frames, so the
// frame after it shows that change alone.
struct Change {
    const char* what;
    bool shows;  // draws the image again or draws something live
    std::function<void(engine::Scene&)> apply;
};

// Dereferences what it finds without a check, so the path has to name an object that exists and
// carries an Image.
engine::Image& ImageAt(engine::Scene& scene, const char* path) {
    return *scene.Find(path)->GetComponent<engine::Image>();
}

// Each case builds the same canvas anew, lets it settle, applies one change and draws one frame.
// The values set "to what they were" must match the scene built in the loop: the panel's colour,
// the label's "Money 100" and the faded group's 0.5. Alter one there and its case here has to
// follow.
TEST_F(StaticLayerTest, EveryChangeThatAltersAPixelIsDrawnAndNoOtherCostsAnything) {
    // Held by the test as well as by the swatch box, so it outlives each case's canvas, and the
    // lambda that captures it by reference stays valid through the loop.
    auto texture = std::make_shared<engine::Texture2D>(4, 4, "swatch");
    const std::vector<Change> changes{
        {"nothing", false, [](engine::Scene&) {}},
        {"a colour set to what it was", false,
         [](engine::Scene& s) {
             ImageAt(s, "Canvas/Panel").color = Color{0.2f, 0.3f, 0.4f, 0.8f};
         }},
        {"a colour", true,
         [](engine::Scene& s) {
             ImageAt(s, "Canvas/Panel").color = Color{0.2f, 0.3f, 0.5f, 0.8f};
         }},
        {"a text set to what it was", false,
         [](engine::Scene& s) {
             s.Find("Canvas/Panel/Label")->GetComponent<engine::Text>()->text = "Money 100";
         }},
        {"a text", true,
         [](engine::Scene& s) {
             s.Find("Canvas/Panel/Label")->GetComponent<engine::Text>()->text = "Money 101";
         }},
        {"a group's alpha", true,
         [](engine::Scene& s) {
             s.Find("Canvas/Faded")->GetComponent<engine::CanvasGroup>()->SetAlpha(0.4f);
         }},
        {"a group's alpha set to what it was", false,
         [](engine::Scene& s) {
             s.Find("Canvas/Faded")->GetComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
         }},
        {"a colour under a group at alpha 0", false,
         [](engine::Scene& s) {
             ImageAt(s, "Canvas/Hidden/Inner").color = Color{1.0f, 0.0f, 0.0f, 1.0f};
         }},
        {"a bar's fill", true,
         [](engine::Scene& s) { ImageAt(s, "Canvas/Bar").SetFillAmount(0.6f); }},
        {"a place", true,
         [](engine::Scene& s) {
             ImageAt(s, "Canvas/Bar").rectTransform().SetAnchoredPosition(Vec2{0.0f, -190.0f});
         }},
        {"a move and back within the frame", false,
         [](engine::Scene& s) {
             // Two setter calls, but the frame ends with the place it began with. The case demands
             // that what is drawn gets compared, and not whether a setter ran.
             engine::RectTransform& rt = ImageAt(s, "Canvas/Bar").rectTransform();
             const Vec2 was = rt.AnchoredPosition();
             rt.SetAnchoredPosition(was + Vec2{30.0f, 0.0f});
             rt.SetAnchoredPosition(was);
         }},
        {"a hover tint", true,
         [](engine::Scene& s) { ImageAt(s, "Canvas/Panel").stateTint = Color{0.9f}; }},
        {"whether pointers hit it", false,
         [](engine::Scene& s) { ImageAt(s, "Canvas/Panel").raycastTarget = false; }},
        {"an object switched off", true,
         [](engine::Scene& s) { s.Find("Canvas/Bar")->SetActive(false); }},
        {"a graphic switched off", true,
         [](engine::Scene& s) { ImageAt(s, "Canvas/Bar").SetEnabled(false); }},
        {"the order of two boxes that overlap", true,
         [](engine::Scene& s) { s.Find("Canvas/Under")->transform().SetAsLastSibling(); }},
        {"a new graphic", true,
         [](engine::Scene& s) {
             engine::UiFactory::CreateImage(*s.Find("Canvas"), "New", engine::ImageShape::Circle,
                                            Color{1.0f});
         }},
        {"the pixels of a texture it shows", true,
         [&texture](engine::Scene&) {
             texture->SetPixel(1, 1, Color{1.0f, 0.0f, 0.0f, 1.0f});
         }},
        {"the screen's size", true, [](engine::Scene&) { engine::Screen::Observe(1024, 768); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        engine::Canvas& canvas = MakeCanvas("Canvas");
        engine::GameObject& root = canvas.gameObject();
        engine::Image& panel = engine::UiFactory::CreatePanel(root, "Panel");
        engine::UiFactory::Place(panel.gameObject(), Vec2{0.5f}, Vec2{0.0f, 100.0f},
                                 Vec2{400.0f, 160.0f});
        panel.color = Color{0.2f, 0.3f, 0.4f, 0.8f};
        engine::Text& label =
            engine::UiFactory::CreateText(panel.gameObject(), "Label", "Money 100", 24.0f);
        engine::UiFactory::Stretch(label.gameObject());
        engine::Image& bar = Box(root, "Bar", Vec2{0.0f, -150.0f}, Vec2{300.0f, 20.0f});
        bar.filled = true;
        bar.SetFillAmount(0.5f);
        engine::GameObject& faded = engine::UiFactory::CreateElement(root, "Faded");
        faded.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
        Box(faded, "Inner", Vec2{-450.0f, 0.0f}, Vec2{80.0f});
        engine::GameObject& hidden = engine::UiFactory::CreateElement(root, "Hidden");
        // At alpha 0 nothing inside this group can be seen, which is why recolouring its Inner box
        // must cost nothing, unlike a change to the group at 0.5.
        hidden.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
        Box(hidden, "Inner", Vec2{450.0f, 0.0f}, Vec2{80.0f});
        // The two boxes are 100 wide with centres 40 apart, so they share a strip 60 wide. Over is
        // green there, and moving Under to the end of the siblings changes the pixels of that
        // strip although neither box changes itself.
        Box(root, "Under", Vec2{-300.0f, -250.0f}, Vec2{100.0f});
        Box(root, "Over", Vec2{-260.0f, -250.0f}, Vec2{100.0f}).color =
            Color{0.0f, 1.0f, 0.0f, 1.0f};
        Box(root, "Swatch", Vec2{300.0f, -250.0f}, Vec2{64.0f}).texture = texture;
        Settle();
        // Everything must be in the image first. A quad still live at this point would make the
        // check below true for a change that shows nothing.
        ASSERT_EQ(LiveQuads(), 0u);
        const std::uint64_t before = layer.Version();
        change.apply(scene);
        Draw();
        // Either sign counts, since changes show in different ways: a recoloured graphic may be
        // drawn live, while one switched off leaves no quad behind and shows only as a new image.
        EXPECT_EQ(layer.Version() != before || LiveQuads() > 0, change.shows);
        // The layer is shared by all cases, so it gets a frame without this canvas before the next
        // one is built.
        scene.Destroy(root);
        Draw();
        // The screen size is global. It goes back to 1280 x 720 so that the resize does not carry
        // over into a later case.
        engine::Screen::Observe(1280, 720);
    }
}

// The clock spans 280 to 320 in height and the panel ends at 150, so they do not overlap and the
// panel has no reason to go live with it.
TEST_F(StaticLayerTest, AGraphicThatChangesEveryFrameIsDrawnLiveAndTheRestStaysInTheImage) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Text& clock = engine::UiFactory::CreateText(canvas.gameObject(), "Clock", "0", 24.0f);
    engine::UiFactory::Place(clock.gameObject(), Vec2{0.5f}, Vec2{0.0f, 300.0f},
                             Vec2{200.0f, 40.0f});
    Box(canvas.gameObject(), "Panel", Vec2{0.0f}, Vec2{300.0f});
    Settle();
    const std::uint64_t before = layer.Version();
    for (int i = 1; i <= 100; ++i) {
        // The remainder keeps the text to one digit, hence one quad, and still differs from the
        // frame before: 9 is followed by 0, and the first value, 1, follows the "0" it was created
        // with.
        clock.text = std::to_string(i % 10);
        Draw();
        ASSERT_EQ(LiveQuads(), 1u) << "frame " << i << ": one glyph, live";
        ASSERT_EQ(KeptQuads(), 1u) << "frame " << i << ": the panel, kept";
    }
    // The one redraw takes the clock out of the image at its first change. The 99 changes after
    // that touch only live quads.
    EXPECT_EQ(layer.Version(), before + 1) << "drawn once without the clock, then left alone";
}

// A live graphic is drawn over the image, so a kept one that belongs above it would end up
// underneath. Such graphics have to go live too, and so do those above them in turn.
TEST_F(StaticLayerTest, KeptGraphicsAboveALiveOneThatOverlapIt_AreDrawnLiveInTheirOrder) {
    engine::Canvas& canvas = MakeCanvas();
    // Spans -150 to 150 across. The frame covers 110 to 170 and so overlaps it; the cap covers 160
    // to 200, missing the bar but overlapping the frame.
    engine::Image& bar = Box(canvas.gameObject(), "Bar", Vec2{0.0f}, Vec2{300.0f, 40.0f});
    // Above the bar and overlapping it: the frame directly, the cap through the frame.
    Box(canvas.gameObject(), "Frame", Vec2{140.0f, 0.0f}, Vec2{60.0f});
    Box(canvas.gameObject(), "Cap", Vec2{180.0f, 0.0f}, Vec2{40.0f});
    // Above it but elsewhere, and below it on the same spot.
    Box(canvas.gameObject(), "Away", Vec2{0.0f, 200.0f}, Vec2{60.0f});
    engine::Image& under = Box(canvas.gameObject(), "Under", Vec2{0.0f}, Vec2{400.0f});
    // Created last, it would lie on top and be pulled live with the rest. As first sibling it is
    // below the bar, where staying in the image is right.
    under.transform().SetAsFirstSibling();
    Settle();
    bar.color = Color{1.0f, 0.0f, 0.0f, 1.0f};
    Draw();
    ASSERT_EQ(LiveQuads(), 3u) << "the bar, the frame and the cap";
    EXPECT_EQ(KeptQuads(), 2u) << "the box below and the one away from it";
    const auto& live = layer.Live().Vertices();
    EXPECT_EQ(live[0].color, (Color{1.0f, 0.0f, 0.0f, 1.0f})) << "the bar comes first";
    // The live and kept parts add up to the whole list, so no quad is lost and none is drawn
    // twice.
    EXPECT_EQ(layer.Live().Vertices().size() + layer.Kept().Vertices().size(),
              list.Vertices().size());
}

// Coming back into the image costs a redraw and so does leaving it again. A graphic that changes
// now and then is therefore made to wait longer before it returns.
TEST_F(StaticLayerTest, AGraphicThatKeepsChangingNowAndThenWaitsLongerEachTimeSoTheImageRests) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Text& money = engine::UiFactory::CreateText(canvas.gameObject(), "Money", "0", 24.0f);
    engine::UiFactory::Place(money.gameObject(), Vec2{0.5f}, Vec2{0.0f}, Vec2{200.0f, 40.0f});
    Settle();
    // A change every 40 frames: past the first wait, short of the next.
    auto redrawsOver = [&](int changes) {
        const std::uint64_t before = layer.Version();
        for (int i = 0; i < changes; ++i) {
            // Counting from 1 makes the first value differ from the "0" the text settled with, so
            // every pass is a real change.
            money.text = std::to_string(i + 1);
            Draw(StaticLayer::kSettleFrames + 10);
        }
        return layer.Version() - before;
    };
    // Were it to go back in after every wait, each change would draw the image twice.
    EXPECT_EQ(redrawsOver(20), 1u) << "drawn once without it, at its first change";
    // One frame past the longest wait there is, so the text must be back however far its own wait
    // has grown.
    Draw(kLongestSettle);
    EXPECT_EQ(LiveQuads(), 0u) << "and goes back in once it rests";
}

TEST_F(StaticLayerTest, TheImageGoesOnOnlyOverTheTilesItsGraphicsCover) {
    engine::Canvas& canvas = MakeCanvas();
    // Pixels 100..150 each way: tiles 3 and 4 of 32 pixels, in both directions.
    engine::Image& box = Box(canvas.gameObject(), "Box", Vec2{0.0f}, Vec2{50.0f});
    // Anchored to the lower left corner, the box is placed in plain screen coordinates: centre 125
    // and size 50 give 100 to 150.
    box.rectTransform().SetAnchors(Vec2{0.0f}, Vec2{0.0f});
    box.rectTransform().SetAnchoredPosition(Vec2{125.0f});
    Settle();
    constexpr int t = StaticLayer::kTile;
    // 100 / 32 falls in tile 3 and 150 / 32 in tile 4, so the cover reaches from 96 to 160, wider
    // than the box. It comes as one box per row of tiles, with neighbours in a row joined and the
    // far edges exclusive.
    EXPECT_EQ(layer.Covered(),
              (std::vector<PixelBox>{{3 * t, 3 * t, 5 * t, 4 * t}, {3 * t, 4 * t, 5 * t, 5 * t}}));
    box.transform().gameObject().SetActive(false);
    Draw();
    EXPECT_TRUE(layer.Covered().empty());
}

// With six vertices a quad, a's batch holds 0 to 11, b's 12 to 17 and the glyph's 18 to 23. The
// first range starts in the middle of a's batch, so the copy must look up that batch's source and
// count its vertices from there: 6 of a, not 12.
TEST(UiDrawList, AppendedRangesKeepTheSourceOfEachVertexsBatch) {
    engine::Texture2D a(1, 1), b(1, 1);
    engine::UiDrawList from;
    engine::UiQuad q;
    from.Add(q, {&a, false});
    from.Add(q);  // a shape joins the open batch
    from.Add(q, {&b, false});
    from.Add(q, {nullptr, true});
    engine::UiDrawList to;
    to.Append(from, 6, 12);  // the shape (in a's batch) and the quad of b
    to.Append(from, 18, 6);  // the glyph quad
    ASSERT_EQ(to.Vertices().size(), 18u);
    EXPECT_EQ(to.Batches(),
              (std::vector<engine::UiBatch>{
                  {{&a, false}, 0, 6}, {{&b, false}, 6, 6}, {{nullptr, true}, 12, 6}}));
}

}  // namespace
