// The former's menu fits every screen shape, headless: on desktop, phone and tablet screens
// in landscape and a phone held upright, every upgrade button lies inside the panel clear of
// the others and of the detail, the panel lies on the screen, and the lines end on the
// buttons they join.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shops/structure_upgrade.hpp"
#include "game/shops/structure_upgrade_man.hpp"

namespace game::testing {
namespace {

// Measures the opened menu's rectangles at several screen sizes and compares them with each other
// and with the screen. For each shape the size is observed and the save written before the app
// starts, then the menu is opened, measured and the app dropped. World corners are compared
// directly with the screen's width and height, so the checks count one world unit of the canvas as
// one pixel, with y growing upward.
class FormerScreenTest : public MenuTest {
protected:
    // The observed size is set through a static call and isn't tied to one app, so it is put back
    // here even when an assertion ends the loop early.
    void TearDown() override {
        MenuTest::TearDown();
        engine::Screen::Observe(1280, 720);
    }
    // Takes the lower left and upper right corners, so it suits only unrotated objects: corners
    // (100, 50) and (300, 90) give x 100, y 50, width 200, height 40. The object must have a
    // RectTransform.
    static engine::Rect ScreenRect(const engine::GameObject& o) {
        const auto c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
        return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        // Half a pixel of tolerance on each side: against an edge at 0, a left edge at -0.4 still
        // passes and one at -0.6 fails.
        constexpr float kSlack = 0.5f;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.x + inner.width <= outer.x + outer.width + kSlack &&
               inner.y + inner.height <= outer.y + outer.height + kSlack;
    }
    // The comparisons are strict, so rectangles that merely share an edge don't overlap.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
};

TEST_F(FormerScreenTest, TheTreeAndTheDetailFitThePanelOnEveryScreenShape) {
    struct Shape {
        const char* name;
        int width, height;
    };
    const Shape shapes[] = {{"desktop 16:9", 1920, 1080},
                            {"phone 20:9", 2400, 1080},
                            {"tablet 4:3", 2048, 1536},
                            {"old desktop 5:4", 1280, 1024},
                            {"phone upright", 1080, 2400}};
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        engine::Screen::Observe(s.width, s.height);
        WriteSave([](SaveData& save) { save.planetData.structureLevels = {10, 10}; });
        ASSERT_TRUE(Start());
        ui().ViewFormer();
        Seconds(1.0f);
        const engine::GameObject& menu = *scene().Find("MenuCanvas/UI/FormerMenu");
        const engine::Rect panel = ScreenRect(*menu.FindChild("Panel"));
        const engine::Rect detail = ScreenRect(*menu.FindChild("Detail"));
        EXPECT_TRUE(Inside(panel, engine::Rect{0.0f, 0.0f, static_cast<float>(s.width),
                                               static_cast<float>(s.height)}));
        EXPECT_TRUE(Inside(detail, panel));
        EXPECT_GT(detail.height, 0.15f * panel.height) << "room for a description";

        const auto& upgrades = StructureUpgradeMan::instance->structureUpgrades;
        ASSERT_EQ(upgrades.size(), 24u);
        std::vector<engine::Rect> buttons;
        for (const auto& u : upgrades) {
            const engine::Rect r = ScreenRect(u->gameObject());
            EXPECT_TRUE(Inside(r, panel)) << u->upgradeName;
            EXPECT_FALSE(Overlap(r, detail)) << u->upgradeName;
            // Comparing with the earlier buttons alone still covers each pair once, 276 pairs for
            // 24 buttons.
            for (const engine::Rect& other : buttons) EXPECT_FALSE(Overlap(r, other));
            buttons.push_back(r);
        }

        // Each line runs from a prerequisite's bottom edge to its dependent's top edge.
        std::vector<engine::Vec2> ends;
        // Each link adds two points, start then end, so link k owns entries 2k and 2k + 1. The
        // shown lines have to follow this same order of upgrades and their prerequisites.
        for (const auto& u : upgrades)
            for (const auto& before : u->precedingUpgrades) {
                const engine::Rect to = ScreenRect(u->gameObject());
                const engine::Rect from = ScreenRect(before->gameObject());
                ends.push_back({from.x + from.width / 2.0f, from.y});
                ends.push_back({to.x + to.width / 2.0f, to.y + to.height});
            }
        std::size_t shown = 0;
        for (const auto& line : StructureUpgradeMan::instance->lines) {
            // Unused lines are passed over without advancing the count, which keeps the link index
            // in step.
            if (!line || !line->gameObject().ActiveSelf()) continue;
            const auto c = line->GetComponent<engine::RectTransform>()->GetWorldCorners();
            // The midpoints of two opposite edges give the line's ends even when it is rotated,
            // where ScreenRect would not.
            const engine::Vec2 a{(c[0].x + c[1].x) / 2.0f, (c[0].y + c[1].y) / 2.0f};
            const engine::Vec2 b{(c[2].x + c[3].x) / 2.0f, (c[2].y + c[3].y) / 2.0f};
            const float ta = ends[2 * shown].x, tb = ends[2 * shown + 1].x;
            EXPECT_NEAR(a.x, ta, 1.5f);
            EXPECT_NEAR(b.x, tb, 1.5f);
            EXPECT_NEAR(a.y, ends[2 * shown].y, 1.5f);
            EXPECT_NEAR(b.y, ends[2 * shown + 1].y, 1.5f);
            ++shown;
        }
        // A link left without a line fails here: 11 lines account for 22 points, not 24.
        EXPECT_EQ(shown * 2, ends.size());
        // The references into the menu and its upgrades end with this app; the next shape starts a
        // new one.
        app_.reset();
    }
}

}  // namespace
}  // namespace game::testing
