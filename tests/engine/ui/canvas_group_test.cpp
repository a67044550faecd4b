// Canvas groups: alpha multiplies down the tree, interactable and blocking are inherited,
// and a group that does not block lets pointers through to what lies behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_graphics.hpp"
#include "ui_fixture.hpp"

namespace {

using engine::CanvasGroup;
using engine::Vec2;
using ui_test::UiTest;

// Builds a chain of outer, middle and leaf, with a group on the upper two and none on the leaf.
// What the tests read for the leaf is therefore purely inherited. The pointers refer to objects
// and components of the fixture's scene.
class CanvasGroups : public UiTest {
protected:
    CanvasGroups() {
        engine::Canvas& canvas = MakeCanvas();
        outer = &engine::UiFactory::CreateElement(canvas.gameObject(), "Outer");
        middle = &engine::UiFactory::CreateElement(*outer, "Middle");
        leaf = &Box(*middle, "Leaf", Vec2{0.0f}, Vec2{50.0f}).gameObject();
        outerGroup = &outer->AddComponent<CanvasGroup>();
        middleGroup = &middle->AddComponent<CanvasGroup>();
    }
    engine::GameObject* outer;
    engine::GameObject* middle;
    engine::GameObject* leaf;
    CanvasGroup* outerGroup;
    CanvasGroup* middleGroup;
};

TEST_F(CanvasGroups, AlphaMultipliesDownTheTree) {
    outerGroup->SetAlpha(0.5f);
    middleGroup->SetAlpha(0.4f);
    // The two alphas multiply: 0.5 times 0.4 is 0.2. The outer element has only its own group to
    // count, so it stays at 0.5.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.2f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*outer), 0.5f);
    // What is drawn carries the same alpha.
    const auto graphics = engine::CollectAllGraphics();
    // Only the leaf draws something; the outer and middle elements add no graphic. The assertion
    // also guards the index below.
    ASSERT_EQ(graphics.size(), 1u);
    EXPECT_FLOAT_EQ(graphics[0].alpha, 0.2f);
    // A group that ignores its parents starts over; a disabled group counts for nothing.
    middleGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.4f);
    middleGroup->ignoreParentGroups = false;
    middleGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
}

TEST_F(CanvasGroups, AlphaIsClampedAndANonNumberBecomesZero) {
    outerGroup->SetAlpha(1.7f);
    EXPECT_FLOAT_EQ(outerGroup->Alpha(), 1.0f);
    outerGroup->SetAlpha(-0.3f);
    EXPECT_FLOAT_EQ(outerGroup->Alpha(), 0.0f);
    // Every ordered comparison with a NaN is false, so a plain clamp can let it through, and it
    // would then spoil every product down the tree.
    outerGroup->SetAlpha(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(outerGroup->Alpha(), 0.0f);
}

TEST_F(CanvasGroups, InteractableAndBlockingAreInheritedFromEveryGroupAbove) {
    struct Case {
        bool outerInteractable, middleInteractable, outerBlocks, middleBlocks;
        bool interactable, blocks;
    };
    // Each expected value is the logical AND of the two groups' flags. In the second row the outer
    // group alone turns interaction off while blocking stays on, which shows that the two flags
    // are inherited separately.
    const Case cases[] = {
        {true, true, true, true, true, true},
        {false, true, true, true, false, true},
        {true, false, true, false, false, false},
        {true, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        outerGroup->SetInteractable(c.outerInteractable);
        middleGroup->SetInteractable(c.middleInteractable);
        outerGroup->SetBlocksRaycasts(c.outerBlocks);
        middleGroup->SetBlocksRaycasts(c.middleBlocks);
        EXPECT_EQ(CanvasGroup::EffectiveInteractable(*leaf), c.interactable);
        EXPECT_EQ(CanvasGroup::EffectiveBlocksRaycasts(*leaf), c.blocks);
    }
}

TEST_F(CanvasGroups, AGroupThatDoesNotBlockLetsPointersThroughToWhatIsBehind) {
    // A button under the leaf, drawn first, exactly where the leaf is.
    engine::Canvas& back = MakeCanvas("Back", -1);
    engine::Button& behind = engine::UiFactory::CreateButton(back.gameObject(), "Behind", "Behind");
    // Centred like the leaf but 200 units wide against its 50, so the leaf covers the button's
    // middle, where the click goes.
    engine::UiFactory::Place(behind.gameObject(), Vec2{0.5f}, Vec2{0.0f}, Vec2{200.0f});
    int clicks = 0;
    behind.onClick.Subscribe([&] { ++clicks; });
    Events();
    Frame();

    const Vec2 centre{640.0f, 360.0f};
    EXPECT_EQ(engine::EventSystem::RaycastHandler(centre), nullptr)
        << "the leaf image catches the pointer but has no handler";
    ClickAt(centre);
    EXPECT_EQ(clicks, 0);

    // The flag is changed on the middle group, not on the leaf, so the click reaches the button
    // only if the leaf inherits it. The count of 1 below also shows that the earlier blocked click
    // was not delivered late.
    middleGroup->SetBlocksRaycasts(false);
    EXPECT_EQ(engine::EventSystem::RaycastHandler(centre), &behind.gameObject());
    ClickAt(centre);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
