// The menu's locks and glows in the main scene: a lock takes its station out of use on the
// edge bar and on the main menu until the story opens it; opening is recorded once, and a
// loaded game (or a finished story) opens the same sections; glows pulse until their
// button is pressed and survive a restart.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/ship_cargo_man.hpp"
#include "story_fixture.hpp"

namespace game::testing {
namespace {

// Each block's station, whose bar button and main-menu row it holds.
const struct {
    int block;
    const char* station;
    bool left;
} kStations[] = {
    {ProgressManager::kStructuresBlock, "BtnStructures", true},
    {ProgressManager::kColliderBlock, "BtnCollider", false},
    {ProgressManager::kReactorBlock, "BtnReactor", false},
    {ProgressManager::kShipyardBlock, "BtnShipyard", false},
    {ProgressManager::kSpeechLogBlock, "BtnSpeechLog", true},
    {ProgressManager::kShipBlock, "BtnShip", false},
    {ProgressManager::kFormerBlock, "BtnFormer", true},
    {ProgressManager::kArkBlock, "BtnArk", true},
    {ProgressManager::kHighScoresBlock, "BtnHighScores", true},
};

class MenuLocksTest : public StoryTest {
protected:
    engine::Button& BarButton(const char* station, bool left) {
        const std::string path =
            std::string("MenuCanvas/UI/MainButtons/") + (left ? "BtnLeft/" : "BtnRight/") + station;
        return *app_->scene().Find(path.c_str())->GetComponent<engine::Button>();
    }
    engine::Button& Row(const char* station) {
        const std::string path = std::string("MenuCanvas/UI/MainMenu/") + station;
        return *app_->scene().Find(path.c_str())->GetComponent<engine::Button>();
    }
};

TEST_F(MenuLocksTest, ALockHoldsItsStationUntilTheStoryOpensIt) {
    for (const auto& s : kStations) {
        SCOPED_TRACE(s.station);
        engine::Button& bar = BarButton(s.station, s.left);
        engine::Button& row = Row(s.station);
        EXPECT_FALSE(bar.Interactable());
        EXPECT_FALSE(row.Interactable());
        ASSERT_NE(row.gameObject().FindChild("Lock"), nullptr);
        EXPECT_TRUE(row.gameObject().FindChild("Lock")->ActiveSelf());

        progress().UnlockBlock(s.block);
        EXPECT_FALSE(progress().IsBlocked(s.block));
        EXPECT_TRUE(bar.Interactable());
        EXPECT_TRUE(row.Interactable());
        EXPECT_FALSE(row.gameObject().FindChild("Lock")->ActiveSelf());
    }
}

TEST_F(MenuLocksTest, UnlockingPastTheListOrTwiceChangesNothing) {
    progress().UnlockBlock(ProgressManager::kReactorBlock);
    Seconds(0.1f);  // the lock is gone from the scene
    const std::vector<int> once{ProgressManager::kReactorBlock};
    for (int b : {int{ProgressManager::kReactorBlock}, -1, 10, 99}) {
        progress().UnlockBlock(b);
        EXPECT_EQ(data().progressInts, once) << b;
    }
    // Twice in one frame, before the lock has left the scene.
    progress().UnlockBlock(ProgressManager::kShipBlock);
    progress().UnlockBlock(ProgressManager::kShipBlock);
    EXPECT_EQ(data().progressInts,
              (std::vector<int>{ProgressManager::kReactorBlock, ProgressManager::kShipBlock}));
}

TEST_F(MenuLocksTest, ALoadedGameOpensWhatTheStoryOpened) {
    progress().UnlockBlock(ProgressManager::kStructuresBlock);
    progress().UnlockBlock(ProgressManager::kShipBlock);
    Restart();
    EXPECT_EQ(Blocked(), (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9}));
    EXPECT_TRUE(BarButton("BtnShip", false).Interactable());
    EXPECT_FALSE(BarButton("BtnReactor", false).Interactable());
}

TEST_F(MenuLocksTest, AFinishedStoryOpensTheWholeMenu) {
    data().lastStoryPlayed = true;
    Restart();
    EXPECT_TRUE(Blocked().empty());
    EXPECT_TRUE(data().progressInts.empty()) << "the record keeps only what the story opened";
    for (const auto& s : kStations) EXPECT_TRUE(BarButton(s.station, s.left).Interactable());
}

TEST_F(MenuLocksTest, AGlowPulsesUntilItsButtonIsPressedAndSurvivesARestart) {
    progress().UnlockBlock(ProgressManager::kReactorBlock);
    GlowUI::SetGlow(GlowUI::kReactor, true);
    Restart();
    ASSERT_EQ(Glowing(), std::vector<int>{GlowUI::kReactor});
    engine::GameObject& glow = *GlowUI::instance->glowObjects[GlowUI::kReactor];
    EXPECT_EQ(glow.transform().Parent(), &BarButton("BtnReactor", false).transform());
    // It breathes between its lowest alpha and full.
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Seconds(kFrame);
        const float a = glow.GetComponent<engine::CanvasGroup>()->Alpha();
        low = std::min(low, a);
        high = std::max(high, a);
    }
    EXPECT_LT(low, 0.6f);
    EXPECT_GT(high, 0.9f);
    BarButton("BtnReactor", false).onClick.Invoke();
    EXPECT_TRUE(Glowing().empty());
    Restart();
    EXPECT_TRUE(Glowing().empty());
}

TEST_F(MenuLocksTest, AFullHoldLightsTheShipButton) {
    ShipCargoMan::cargoFull.Invoke();
    EXPECT_EQ(Glowing(), std::vector<int>{GlowUI::kCargoFull});
    EXPECT_EQ(GlowUI::instance->glowObjects[GlowUI::kCargoFull]->transform().Parent(),
              &BarButton("BtnShip", false).transform());
    // Past the glows there is nothing to light, and nothing is recorded.
    GlowUI::SetGlow(GlowUI::kGlowCount, true);
    EXPECT_EQ(data().glowsShown, std::vector<int>{GlowUI::kCargoFull});
}

}  // namespace
}  // namespace game::testing
