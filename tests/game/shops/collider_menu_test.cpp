// The collider's menu in the main scene, headless: its prices and read-outs, the refused
// purchases with their sound, a repair that fills to exactly the maximum, a skip that
// raises the next skip's price by one level's growth of enemy health, a step down that does
// nothing at level 0, and the purchases hidden during a level while the health keeps
// being read out on the tick.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/core/balance_vars.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shops/collider_man.hpp"

namespace game::testing {
namespace {

// Works the menu through its scene paths: buttons are pressed by invoking their click event, and
// results are read from the text objects, so renaming an object in the scene breaks these helpers.
class ColliderMenuTest : public MenuTest {
protected:
    // A game at `level` with `money`, the collider's menu open.
    void Open(int level, MegaInt money) {
        WriteSave([&](SaveData& s) {
            s.otherData.currentLevel = level;
            s.otherData.money = money;
        });
        // ASSERT macros need a function returning void, and a failure here leaves Open alone, not
        // the test that called it.
        ASSERT_TRUE(Start());
        ui().ViewCollider();
        // Gives the menu a second to open before the current menu is checked.
        Seconds(1.0f);
        ASSERT_EQ(ui().currentMenu, UIMan::colliderMenu);
    }

    static LevelMan& level() { return *LevelMan::instance; }
    static ColliderMan& collider() { return *ColliderMan::instance; }
    std::string TextAt(const std::string& path) const {
        return At<engine::Text>("MenuCanvas/UI/ColliderMenu/" + path)->text;
    }
    void Press(const char* button) const {
        // Invokes the handlers directly, with no pointer involved, so a press here does not depend
        // on where the button is drawn.
        At<engine::Button>(std::string("MenuCanvas/UI/ColliderMenu/Main/") + button)
            ->onClick.Invoke();
    }
    bool MainShown() const { return scene().Find("MenuCanvas/UI/ColliderMenu/Main")->ActiveSelf(); }
    // Builds the expected read-out from the live values with the same ToString form the menu
    // shows, so checks need no fixed numbers.
    static std::string HealthText() {
        return level().Health().ToString() + " / " + level().MaxHealth().ToString();
    }
};

TEST_F(ColliderMenuTest, PricesAndReadouts) {
    Open(1, MegaInt(0));
    EXPECT_EQ(TextAt("Main/BuyHealth/Text"), "Add 20% -");
    for (const int lv : {1, 12, 40}) {
        level().SetLevel(lv);
        // The texts are refreshed explicitly after the level is set, before they are compared.
        collider().UpdateUI();
        const MegaInt skip = EnemiesMan::EnemyHealthAtLevel(lv) * MegaInt(10);
        EXPECT_EQ(ColliderMan::GetCostLevel(), skip) << lv;
        EXPECT_EQ(TextAt("Main/BuyLevel/Cost"), skip.ToString()) << lv << ": no currency sign";
        EXPECT_EQ(TextAt("Readouts/Level/Text"), std::to_string(lv));
    }
    // A repair adds 20 percent of the maximum health for a price of 17 percent of it. With a
    // maximum of 745.2 that is 126.684, and the text form drops the fraction: 126, just as the
    // health reads 745.
    const MegaInt repair = level().MaxHealth() * MegaInt(0.17f);
    EXPECT_NEAR(ColliderMan::GetCostHealth().ToFloat(), repair.ToFloat(), 1e-3f);
    EXPECT_EQ(TextAt("Main/BuyHealth/Cost"), ColliderMan::GetCostHealth().ToString());
    EXPECT_EQ(TextAt("Main/BuyHealth/Cost"), "126") << "0.17 of 745.2, in the text form";
    EXPECT_EQ(TextAt("Readouts/Health/Text"), "745 / 745");
}

TEST_F(ColliderMenuTest, RefusedPurchasesPlayTheFailureAndChangeNothing) {
    Open(5, MegaInt(0));
    const MegaInt max = level().MaxHealth();
    struct Refusal {
        const char* why;
        const char* button;
        float healthShare;
        bool moneyEqualToPrice;  // else plenty
    };
    // The first case has plenty of money, so full health alone must cause the refusal. The other
    // two have exactly the price, which is not enough because a purchase wants strictly more.
    const Refusal cases[] = {
        {"a repair at full health", "BuyHealth", 1.0f, false},
        {"a repair for money equal to its price", "BuyHealth", 0.5f, true},
        {"a skip for money equal to its price", "BuyLevel", 1.0f, true},
    };
    for (const Refusal& c : cases) {
        // Health is set before the price is read and money after it, so that the price belongs to
        // the state in which the button is pressed.
        level().SetHealth(max * MegaInt(c.healthShare));
        const MegaInt price = std::string(c.button) == "BuyHealth" ? ColliderMan::GetCostHealth()
                                                                   : ColliderMan::GetCostLevel();
        level().SetMoney(c.moneyEqualToPrice ? price : MegaInt(1.0e9f));
        // Money and health are read back after the setup, so the checks compare against what the
        // game really holds.
        const MegaInt money = level().Money();
        const MegaInt health = level().Health();
        Press(c.button);
        EXPECT_EQ(LastSound(), "ui_fail") << c.why;
        EXPECT_EQ(level().Money(), money) << c.why;
        EXPECT_EQ(level().Health(), health) << c.why;
        EXPECT_EQ(level().Level(), 5) << c.why;
    }
}

TEST_F(ColliderMenuTest, ARepairAtNinetyPercentFillsToExactlyTheMaximum) {
    Open(3, MegaInt(0));
    const MegaInt max = level().MaxHealth();
    // At 90 percent a full fifth would reach 110 percent, so the repair has to stop at the
    // maximum. The price is not reduced for the part that is cut off.
    level().SetHealth(max * MegaInt(0.9f));
    const MegaInt price = ColliderMan::GetCostHealth();
    // One more than the price is the smallest whole surplus that passes the strict comparison, and
    // it is what remains afterwards.
    level().SetMoney(price + MegaInt(1));
    Press("BuyHealth");
    EXPECT_EQ(LastSound(), "ui_repair");
    EXPECT_EQ(level().Health(), max);
    EXPECT_NEAR(level().Money().ToFloat(), 1.0f, 1e-3f) << "the full price";
    EXPECT_EQ(TextAt("Readouts/Health/Text"), HealthText());
}

TEST_F(ColliderMenuTest, ASkipRaisesTheNextSkipsPriceByOneLevelsGrowth) {
    Open(8, MegaInt(1.0e9f));
    // Read before the press, because the press raises the level and with it the price; the money
    // must fall by this old price, not the new one.
    const MegaInt before = ColliderMan::GetCostLevel();
    const MegaInt money = level().Money();
    Press("BuyLevel");
    EXPECT_EQ(LastSound(), "ui_level_skip");
    EXPECT_EQ(level().Level(), 9);
    EXPECT_EQ(level().Money(), money - before);
    EXPECT_EQ(TextAt("Readouts/Level/Text"), "9");
    // The price is ten times the enemies' health at the current level, so the factor of ten
    // cancels and the ratio of level 9 to level 8 is the growth of one level.
    EXPECT_NEAR((ColliderMan::GetCostLevel() / before).ToFloat(), BalanceVars::enmHealth_Pow,
                1e-4f);
    EXPECT_EQ(TextAt("Main/BuyLevel/Cost"), ColliderMan::GetCostLevel().ToString());
    EXPECT_EQ(level().txtLevel->text, "Level 009") << "through the level controller";
}

TEST_F(ColliderMenuTest, ASteppingDownAtLevelZeroDoesNothingAndPlaysNothing) {
    Open(0, MegaInt(0));
    // Compares the newest audio source itself: if it is still the same one after the press, no new
    // sound was started.
    const engine::AudioSource* before = NewestSound();
    Press("LevelDown");
    EXPECT_EQ(level().Level(), 0);
    EXPECT_EQ(NewestSound(), before);
    EXPECT_EQ(TextAt("Readouts/Level/Text"), "0");

    // From level 3 the same button does work, which shows that the silence above came from the
    // lower limit and not from a dead button.
    level().SetLevel(3);
    Press("LevelDown");
    EXPECT_EQ(LastSound(), "ui_level_down");
    EXPECT_EQ(level().Level(), 2);
    EXPECT_EQ(TextAt("Readouts/Level/Text"), "2");
}

TEST_F(ColliderMenuTest, DuringALevelThePurchasesHideAndTheHealthKeepsTicking) {
    Open(4, MegaInt(1.0e9f));
    ASSERT_TRUE(MainShown());
    const MegaInt max = level().MaxHealth();
    // Entering a level swaps the two panels: the purchases go and the closed notice appears, and
    // leaving the level swaps them back.
    level().SetInLevel(true);
    EXPECT_FALSE(MainShown());
    EXPECT_TRUE(scene().Find("MenuCanvas/UI/ColliderMenu/Closed")->ActiveSelf());
    // What the health reads on each tick, taken after the menu's own handler and before
    // the regeneration that some ticks bring.
    std::string atTick;
    int ticks = 0;
    // The handler captures local variables by reference, so it has to be unsubscribed before the
    // test ends. Subscribing after the menu is open puts it behind the menu's own handler.
    const engine::EventToken token = LevelMan::Tick.Subscribe([&] {
        atTick = HealthText();
        ++ticks;
    });
    for (const float share : {0.8f, 0.35f}) {
        level().SetHealth(max * MegaInt(share));
        // Reset for each share, so the two ticks asked for below must both fall after the health
        // was changed.
        ticks = 0;
        Seconds(0.3f);
        EXPECT_GE(ticks, 2) << share;
        EXPECT_EQ(TextAt("Readouts/Health/Text"), atTick) << share;
        // The tolerance of one percent of the maximum leaves room for the regeneration during the
        // 0.3 seconds.
        EXPECT_NEAR(level().Health().ToFloat() / max.ToFloat(), share, 0.01f) << share;
    }
    LevelMan::Tick.Unsubscribe(token);
    level().SetInLevel(false);
    EXPECT_TRUE(MainShown());
    EXPECT_FALSE(scene().Find("MenuCanvas/UI/ColliderMenu/Closed")->ActiveSelf());

    // Closed, the menu stops reading the health.
    ui().ViewReset();
    // The menu gets a second to close before its last text is taken as the reference.
    Seconds(1.0f);
    const std::string shown = TextAt("Readouts/Health/Text");
    // Half health would change the text if the menu still listened, and the loop above has shown
    // that 0.3 seconds brings at least two ticks.
    level().SetHealth(max * MegaInt(0.5f));
    Seconds(0.3f);
    EXPECT_EQ(TextAt("Readouts/Health/Text"), shown);
}

}  // namespace
}  // namespace game::testing
