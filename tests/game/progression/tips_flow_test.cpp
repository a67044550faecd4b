// The tip through the level flow: set up once the level controller has read the save (the
// tip of the level the game opens on), faded away by the spawner when a level starts, and
// the next level's tip shown when the level is won.
#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/scene/tips_panel.hpp"
#include "game/shell/tips_manager.hpp"
#include "tests/game/progression/spine_fixture.hpp"

namespace game::testing {
namespace {

class TipsFlowTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        Start([](engine::Scene& s) {
            BuildTipsPanel(engine::UiFactory::CreateCanvas(s, "UI").gameObject(),
                           {"first level", "second level"}, {"any time"});
        });
    }
    TipsManager& tips() { return *TipsManager::instance; }
    float TipAlpha() { return tips().cgrpText->Alpha(); }
};

TEST_F(TipsFlowTest, TheTipComesWithTheSaveGoesWithALevelStartAndTurnsWithAWin) {
    EXPECT_EQ(tips().txtMain->text, "first level") << "set up at the start";
    EXPECT_FLOAT_EQ(tips().cgrpMain->Alpha(), 1.0f) << "a fresh game shows tips";
    Frames(120);  // the between-levels sequence the game opens with
    EXPECT_FLOAT_EQ(TipAlpha(), 1.0f);

    EnemiesMan& spawner = *EnemiesMan::instance;
    spawner.cockpits = CockpitTemplates();
    spawner.wings = WingTemplates();
    spawner.tails = TailTemplates();
    spawner.BtnNextLeve();
    for (int i = 0; i < 60 * 5 && !spawner.spawning; ++i) Frame();
    ASSERT_TRUE(spawner.spawning) << "the next-level button starts the level";
    Frames(100);
    EXPECT_FLOAT_EQ(TipAlpha(), 0.0f) << "faded while the level is played";

    level().LevelWin();
    EXPECT_EQ(tips().txtMain->text, "second level");
    Frames(100);
    EXPECT_FLOAT_EQ(TipAlpha(), 1.0f);
}

}  // namespace
}  // namespace game::testing
