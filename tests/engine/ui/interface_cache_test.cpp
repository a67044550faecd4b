// The interface keeps its list of graphics, its sizes and its hit-test matrices between
// frames; every change to the tree below a canvas must show in the next hit test, and a
// resting mouse must follow widgets that change under it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/ui_graphics.hpp"
#include "ui_fixture.hpp"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using ui_test::UiTest;

// Makes a box on a canvas during its first Update, as game code does mid-frame.
class Spawner : public engine::Component {
public:
    // Must be set before the first frame that runs this component, since Update dereferences it
    // without a check.
    GameObject* canvas = nullptr;
    void Update() override {
        // Update runs again each frame, so the flag keeps a test of several frames from piling up
        // boxes.
        if (done_) return;
        done_ = true;
        engine::Image& image = engine::UiFactory::CreateImage(
            *canvas, "Spawned", engine::ImageShape::Rectangle, engine::Color{1.0f});
        // Centred and 50 units square, the box covers x 615..665 and y 335..385 at 1280 x 720, so
        // it lies over the screen centre.
        engine::UiFactory::Place(image.gameObject(), Vec2{0.5f}, Vec2{0.0f}, Vec2{50.0f});
    }

private:
    bool done_ = false;
};

// Counts calls rather than keeping a hovered flag, so a repeated enter or a missed exit shows up
// as a wrong number.
class HoverCount : public engine::Component, public engine::PointerHandler {
public:
    int enters = 0, exits = 0;
    void OnPointerEnter(const engine::PointerEventData&) override { ++enters; }
    void OnPointerExit(const engine::PointerEventData&) override { ++exits; }
};

// On a 1280 x 720 screen (one pixel per unit): Behind (600 square) and Panel (400 square)
// at the centre of the lower canvas, Leaf stretched over Panel; an empty upper canvas.
struct Layout {
    // The references point at objects living in the scene; none may be used once its object has
    // been destroyed, and all of them end with TakeDown.
    engine::Canvas& lower;
    engine::Canvas& upper;
    engine::Image& behind;
    engine::Image& panel;
    engine::Image& leaf;
};

// Frame and scene are made public because the case functions reach them through an
// InterfaceCache&. C++ refuses protected access through a base reference, even from a test derived
// from this fixture.
class InterfaceCache : public UiTest {
public:
    using UiTest::Frame;
    using UiTest::scene;

protected:
    Layout Build() {
        engine::Canvas& lower = MakeCanvas("Lower", 0);
        engine::Canvas& upper = MakeCanvas("Upper", 1);
        engine::Image& behind = Box(lower.gameObject(), "Behind", Vec2{0.0f}, Vec2{600.0f});
        // Made after Behind under the same parent, so Panel is the later sibling and is drawn, and
        // hit, above it.
        engine::Image& panel = Box(lower.gameObject(), "Panel", Vec2{0.0f}, Vec2{400.0f});
        engine::Image& leaf = Box(panel.gameObject(), "Leaf", Vec2{0.0f}, Vec2{0.0f});
        // With the anchors at the parent's corners, the zero size given above means no difference
        // from the parent, so Leaf is exactly Panel's 400 x 400.
        leaf.rectTransform().SetAnchors(Vec2{0.0f}, Vec2{1.0f});
        Frame();
        return Layout{lower, upper, behind, panel, leaf};
    }
    // Takes a layout apart and puts the screen back, for the next case.
    void TakeDown(Layout& l) {
        // Both canvases must go, or an old Leaf could answer the next case's hit test. Only
        // canvases are touched here because a case may already have destroyed Leaf.
        scene.Destroy(l.lower.gameObject());
        scene.Destroy(l.upper.gameObject());
        Frame();
        // Some cases shrink the screen to 640 x 360, where the next case's first probe at (640,
        // 360) would be the corner instead of the centre.
        engine::Screen::Observe(1280, 720);
    }

    static std::string TopAt(Vec2 p) {
        // The graphics are collected anew on each call, so whatever the interface keeps between
        // calls is put to the test here. A miss gives null, reported as "nothing".
        const engine::Graphic* hit = engine::RaycastTopGraphic(engine::CollectAllGraphics(), p);
        return hit ? hit->gameObject().name : "nothing";
    }
};

TEST_F(InterfaceCache, EveryKindOfChangeShowsInTheNextHitTest) {
    struct Case {
        const char* name;
        std::function<void(InterfaceCache&, Layout&)> change;
        // In screen pixels as they are after the change. At 640 x 360 a unit is half a pixel, so
        // Leaf spans x 220..420 and Behind 170..470: x 410 hits Leaf and 450 only Behind.
        Vec2 point;
        const char* expected;
    };
    // At the start Behind spans x 340..940 and Panel with Leaf 440..840. Panel shrunk to 100 spans
    // 590..690, so x 740 reaches Behind. Pivoted to its corner, Panel runs from (640, 360) to
    // (1040, 760), so (1000, 700) lies outside Behind and Leaf answers.
    const Case cases[] = {
        {"nothing changed", [](InterfaceCache&, Layout&) {}, {640, 360}, "Leaf"},
        {"leaf deactivated",
         [](InterfaceCache&, Layout& l) { l.leaf.gameObject().SetActive(false); },
         {640, 360},
         "Panel"},
        {"leaf graphic disabled",
         [](InterfaceCache&, Layout& l) { l.leaf.SetEnabled(false); },
         {640, 360},
         "Panel"},
        {"panel's group lets pointers through",
         [](InterfaceCache&, Layout& l) {
             // The group sits on Panel but also governs its child Leaf, so both are passed over
             // and Behind answers.
             l.panel.gameObject().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
         },
         {640, 360},
         "Behind"},
        {"a group added, then switched off",
         [](InterfaceCache&, Layout& l) {
             auto& g = l.panel.gameObject().AddComponent<engine::CanvasGroup>();
             // Collects the tree while the group still blocks. The switch below must then be
             // noticed by itself and not merely along with the added component.
             TopAt(Vec2{640.0f, 360.0f});
             g.SetBlocksRaycasts(false);
         },
         {640, 360},
         "Behind"},
        {"behind moved to the upper canvas",
         [](InterfaceCache&, Layout& l) { l.behind.transform().SetParent(&l.upper.transform()); },
         {640, 360},
         "Behind"},
        {"behind drawn last",
         [](InterfaceCache&, Layout& l) { l.behind.transform().SetAsLastSibling(); },
         {640, 360},
         "Behind"},
        {"leaf destroyed",
         [](InterfaceCache& t, Layout& l) {
             t.scene.Destroy(l.leaf.gameObject());
             t.Frame();
         },
         {640, 360},
         "Panel"},
        {"panel shrunk: the stretched leaf shrinks with it",
         [](InterfaceCache&, Layout& l) { l.panel.rectTransform().SetSizeDelta(Vec2{100.0f}); },
         {740, 360},
         "Behind"},
        {"panel pivoted to its corner",
         [](InterfaceCache&, Layout& l) { l.panel.rectTransform().SetPivot(Vec2{0.0f}); },
         {1000, 700},
         "Leaf"},
        {"leaf's anchors narrowed",
         [](InterfaceCache&, Layout& l) {
             // Leaf now fills only Panel's top-right quarter, x 640..840, so x 600 is still on
             // Panel but no longer on Leaf.
             l.leaf.rectTransform().SetAnchors(Vec2{0.5f}, Vec2{1.0f});
         },
         {600, 360},
         "Panel"},
        {"leaf's transform moved by hand",
         [](InterfaceCache&, Layout& l) {
             // Leaf's centre moves from x 640 to 1140, so it spans 940..1340, beyond its own
             // parent; x 1100 can hit nothing else.
             l.leaf.transform().SetLocalPosition(engine::Vec3{500.0f, 0.0f, 0.0f});
         },
         {1100, 360},
         "Leaf"},
        {"a smaller screen",
         [](InterfaceCache&, Layout&) { engine::Screen::Observe(640, 360); },
         {410, 180},
         "Leaf"},
        {"a smaller screen, outside the panel",
         [](InterfaceCache&, Layout&) { engine::Screen::Observe(640, 360); },
         {450, 180},
         "Behind"},
        {"a box made during a frame",
         [](InterfaceCache& t, Layout& l) {
             // The box appears only while the frame below is running, and on the upper canvas, so
             // a list kept from before would still answer "Leaf".
             t.scene.CreateObject("Maker").AddComponent<Spawner>().canvas = &l.upper.gameObject();
             t.Frame();
         },
         {640, 360},
         "Spawned"},
    };
    for (const Case& c : cases) {
        Layout l = Build();
        // Besides checking the start, this probe fills whatever is kept. Without it the second
        // probe could be the first collection, and a change that goes unnoticed would still pass.
        EXPECT_EQ(TopAt(Vec2{640.0f, 360.0f}), "Leaf")
            << c.name << ": the tree was collected before the change";
        c.change(*this, l);
        EXPECT_EQ(TopAt(c.point), c.expected) << c.name;
        TakeDown(l);
    }
}

TEST_F(InterfaceCache, GroupFadesReachTheCollectedGraphicsEveryTime) {
    Layout l = Build();
    auto& group = l.panel.gameObject().AddComponent<engine::CanvasGroup>();
    auto alphaOf = [](const engine::Graphic& g) {
        for (const auto& e : engine::CollectAllGraphics())
            if (e.graphic == &g) return e.alpha;
        // No fade gives -1, so a graphic missing from the list fails the test even when the
        // expected alpha is 0.
        return -1.0f;
    };
    // Several values in a row, because a fade that reached the list only once would pass with a
    // single one. Behind is Panel's sibling, outside the group, and must stay at 1.
    for (const float a : {1.0f, 0.5f, 0.25f, 0.0f}) {
        group.SetAlpha(a);
        EXPECT_FLOAT_EQ(alphaOf(l.leaf), a);
        EXPECT_FLOAT_EQ(alphaOf(l.behind), 1.0f);
    }
    // The canvas group added next would otherwise fade Leaf too: 0.8 times 0.5 would give 0.4.
    // Behind has no group of its own and takes the 0.5.
    group.ignoreParentGroups = true;
    l.lower.gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    group.SetAlpha(0.8f);
    EXPECT_FLOAT_EQ(alphaOf(l.leaf), 0.8f);
    EXPECT_FLOAT_EQ(alphaOf(l.behind), 0.5f);
}

TEST_F(InterfaceCache, SizesFollowTheirParentsAtOnce) {
    Layout l = Build();
    const RectTransform& leafRect = l.leaf.rectTransform();
    EXPECT_EQ(leafRect.Rect().Size(), Vec2{400.0f});
    l.panel.rectTransform().SetSizeDelta(Vec2{200.0f, 100.0f});
    EXPECT_EQ(leafRect.Rect().Size(), (Vec2{200.0f, 100.0f}));
    // The false keeps Leaf's layout values instead of its place on screen, so its anchors stretch
    // it over the new parent.
    l.leaf.transform().SetParent(&l.behind.transform(), false);
    EXPECT_EQ(leafRect.Rect().Size(), Vec2{600.0f});
    l.behind.rectTransform().SetAnchors(Vec2{0.0f}, Vec2{1.0f});
    l.behind.rectTransform().SetSizeDelta(Vec2{0.0f});
    EXPECT_EQ(leafRect.Rect().Size(), (Vec2{1280.0f, 720.0f})) << "two levels below a change";
    engine::Screen::Observe(1920, 1080);  // the same 1280 x 720 canvas units
    EXPECT_EQ(leafRect.Rect().Size(), (Vec2{1280.0f, 720.0f}));
    engine::Screen::Observe(1280, 1080);  // narrower: the canvas keeps the width
    EXPECT_EQ(leafRect.Rect().Size(), (Vec2{1280.0f, 1080.0f}));
    // At 1280 x 1080 this reference gives a scale of min(1280 / 640, 1080 / 360) = 2, so the upper
    // canvas is 640 x 540 units, and Behind and Leaf both fill it.
    l.upper.referenceResolution = Vec2{640.0f, 360.0f};
    l.behind.transform().SetParent(&l.upper.transform(), false);
    EXPECT_EQ(leafRect.Rect().Size(), (Vec2{640.0f, 540.0f}));
}

TEST_F(InterfaceCache, ARestingMouseFollowsWidgetsThatChangeUnderIt) {
    Layout l = Build();
    HoverCount& hover = l.leaf.gameObject().AddComponent<HoverCount>();
    Events();
    // The mouse is moved only here; every later enter or exit has to come from a widget changing
    // under it.
    engine::ScriptedInput::MoveMouse(Vec2{640.0f, 360.0f});
    // Three frames at rest must still count as one enter.
    Frame(3);
    EXPECT_EQ(hover.enters, 1);
    EXPECT_EQ(hover.exits, 0);

    l.leaf.rectTransform().SetAnchoredPosition(Vec2{500.0f, 0.0f});
    Frame();
    EXPECT_EQ(hover.exits, 1) << "the leaf moved away from the mouse";
    l.leaf.rectTransform().SetAnchoredPosition(Vec2{0.0f});
    Frame();
    EXPECT_EQ(hover.enters, 2) << "the leaf came back under the mouse";

    Box(l.upper.gameObject(), "Cover", Vec2{0.0f}, Vec2{50.0f});
    Frame();
    EXPECT_EQ(hover.exits, 2) << "a box on a higher canvas covers the leaf";
    // Further frames without a change must not make the hover flicker between Leaf and Cover.
    Frame(3);
    EXPECT_EQ(hover.enters, 2);
    EXPECT_EQ(hover.exits, 2);
}

}  // namespace
