// The ship menu's upgrades: the shared price ladder and the Ark's factor, the purchase that
// wants strictly more money than the price, the panels of upgrades bought to their top, and
// what a damage level changes in the fleet's gun.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/core/balance_vars.hpp"
#include "game/fleet/bullet_player.hpp"
#include "game/fleet/weapon_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "game/shops/ship_upgrade_man.hpp"

namespace game::testing {
namespace {

using Upgrade = ShipUpgradeMan::Upgrade;

// 1540 × 6.5^step, as a float to compare with the big number's mantissa.
double LadderPrice(int step) {
    return 1540.0 * std::pow(6.5, step);
}

// Compares decimal logarithms, since the price is held as a mantissa and a power of ten: 10010 as
// 1.001 and 4 gives 0.0004 + 4. The tolerance of 1e-5 in the logarithm allows a relative error of
// about 0.002 percent at any size. The price and the expected value must both be above zero.
void ExpectNear(MegaInt price, double expected, const char* what) {
    EXPECT_NEAR(std::log10(static_cast<double>(price.val)) + price.power, std::log10(expected),
                1e-5)
        << what << ": " << price.ToString();
}

// The step follows from the level and the upgrade's rank from 1 to 4: level × 4 + rank. Cargo
// space ranks second, so at level 3 it stands on step 3 × 4 + 2 = 14.
struct LadderCase {
    const char* what;
    Upgrade upgrade;
    int level;
    int step;  // of the shared ladder
};

TEST(ShipUpgradePrices, TheFourUpgradesClimbOneLadderAndTheArkCutsIt) {
    const LadderCase cases[] = {
        {"move speed at level 0", ShipUpgradeMan::moveSpeed, 0, 1},
        {"cargo space at level 0", ShipUpgradeMan::cargoSpace, 0, 2},
        {"hits at level 0", ShipUpgradeMan::hitsTaken, 0, 3},
        {"damage at level 0", ShipUpgradeMan::damage, 0, 4},
        {"move speed at level 1", ShipUpgradeMan::moveSpeed, 1, 5},
        {"cargo space at level 3", ShipUpgradeMan::cargoSpace, 3, 14},
    };
    for (const LadderCase& c : cases) {
        // All four levels go back to zero first, so a level set by the case before cannot touch
        // this price.
        DataMan::Data().shipUpgradeLevels.assign(4, 0);
        DataMan::Data().shipUpgradeLevels[static_cast<std::size_t>(c.upgrade)] = c.level;
        ExpectNear(ShipUpgradeMan::CostOf(c.upgrade), LadderPrice(c.step), c.what);
        // With the factor at 0.8 the price of step 1 falls from 1540 × 6.5 = 10010 to 8008.
        ArkUpgradeMan::ArkUpgrades[2] = 0.8f;
        ExpectNear(ShipUpgradeMan::CostOf(c.upgrade), 0.8 * LadderPrice(c.step), c.what);
        // The factor is static and outlives the case. Left at 0.8 it would cut the next case's
        // full price and the prices in later tests. The checks above don't end the test when they
        // fail, so this line is still reached.
        ArkUpgradeMan::ArkUpgrades[2] = 1.0f;
    }
}

TEST(ShipUpgradePrices, ASavedLevelPastItsTableIsWrittenBackAsTheTop) {
    // Level 9 lies past the end of every table, so each getter below has to answer with its top
    // value instead of reading beyond it.
    DataMan::Data().shipUpgradeLevels = {9, 9, 9, 9};
    EXPECT_FLOAT_EQ(ShipUpgradeMan::MoveSpeed(), 115.0f);
    EXPECT_EQ(ShipUpgradeMan::CargoSpace(), 38);
    EXPECT_EQ(ShipUpgradeMan::TotalHealth(), 4);
    EXPECT_FLOAT_EQ(ShipUpgradeMan::DmgPercent(), 56.0f);
    // Checked last, after all four getters have run. The second entry tops out at 4, the others at
    // 3.
    EXPECT_EQ(DataMan::Data().shipUpgradeLevels, (std::vector<int>{3, 4, 3, 3}));
}

// The helpers look up the live singletons at each call, so a test may use them only after Start()
// has built the scene.
class ShipUpgradeMenu : public MenuTest {
protected:
    ShipUpgradeMan& ship() const { return *ShipUpgradeMan::instance; }
    // Reaches the panel through its value text, which must stay a direct child of the object that
    // carries the CanvasGroup.
    engine::CanvasGroup& Panel(Upgrade u) const {
        return *ship()
                    .valueTexts[u]
                    ->transform()
                    .Parent()
                    ->gameObject()
                    .GetComponent<engine::CanvasGroup>();
    }
    bool BoughtIcon(Upgrade u) const {
        return Panel(u).gameObject().FindChild("BoughtIcon")->ActiveSelf();
    }
    void SetMoney(MegaInt m) const { LevelMan::instance->SetMoney(m); }
};

TEST_F(ShipUpgradeMenu, EqualMoneyIsRefusedAndOneCreditMoreBuys) {
    ASSERT_TRUE(Start());
    ui().ViewShip();
    Seconds(1.0f);
    const MegaInt price = ShipUpgradeMan::CostOf(ShipUpgradeMan::moveSpeed);
    // Exactly the price, 10010 at level 0, which is the boundary the strict comparison has to
    // refuse.
    SetMoney(price);
    ship().NewSelection(ShipUpgradeMan::moveSpeed);
    EXPECT_EQ(ship().buyText->text, price.ToString() + " credits");
    // The refusal keeps the selection, so the second attempt below can buy without selecting
    // again.
    ship().AttemptBuy();
    EXPECT_EQ(LastSound(), "upgrade_fail");
    EXPECT_EQ(ShipUpgradeMan::Level(ShipUpgradeMan::moveSpeed), 0);
    EXPECT_EQ(LevelMan::instance->Money(), price);

    SetMoney(price + MegaInt(1));
    ship().AttemptBuy();
    EXPECT_EQ(ShipUpgradeMan::Level(ShipUpgradeMan::moveSpeed), 1);
    EXPECT_EQ(ship().valueTexts[ShipUpgradeMan::moveSpeed]->text, "98 Km/H");
    // Price + 1 less the price leaves about one credit. The bound of 2 leaves room for rounding in
    // the mantissa, yet still shows that the full price was taken.
    EXPECT_LT(LevelMan::instance->Money(), MegaInt(2));
    // Still below its top: the next level is on offer at once.
    EXPECT_EQ(ship().currentSelection, ShipUpgradeMan::moveSpeed);
    // The label must already carry the price of level 1, on step 5 of the ladder: 1540 × 6.5^5,
    // about 17.9 million.
    EXPECT_EQ(ship().buyText->text,
              ShipUpgradeMan::CostOf(ShipUpgradeMan::moveSpeed).ToString() + " credits");
}

TEST_F(ShipUpgradeMenu, AnUpgradeAtItsTopIsInertWithItsIconUntilANewPlanet) {
    struct TopCase {
        Upgrade upgrade;
        const char* value;  // shown at the top
    };
    const TopCase cases[] = {{ShipUpgradeMan::moveSpeed, "115 Km/H"},
                             {ShipUpgradeMan::cargoSpace, "38 Slots"},
                             {ShipUpgradeMan::hitsTaken, "4 hits"},
                             {ShipUpgradeMan::damage, "56 %"}};
    // Each upgrade starts one level below its top, so a single purchase gets it there. The save
    // has to be written before Start(), which loads it.
    WriteSave([](SaveData& s) { s.otherData.shipUpgradeLevels = {2, 3, 2, 2}; });
    ASSERT_TRUE(Start());
    for (const TopCase& c : cases) {
        EXPECT_TRUE(Panel(c.upgrade).Interactable()) << c.value;
        EXPECT_FALSE(BoughtIcon(c.upgrade)) << c.value;
        // The dearest purchase here is cargo space at level 3, on step 14, at about 3.7e14. With
        // 1e30 in hand, money can't be what refuses a purchase.
        SetMoney(MegaInt(1.0f, 30));
        ship().NewSelection(c.upgrade);
        ship().AttemptBuy();
        EXPECT_EQ(ship().valueTexts[c.upgrade]->text, c.value);
        // No frame runs between the purchase and these checks, so the panel, its icon and the
        // label have to change within the call.
        EXPECT_FALSE(Panel(c.upgrade).Interactable()) << c.value;
        EXPECT_FLOAT_EQ(Panel(c.upgrade).Alpha(), 0.5f) << c.value;
        EXPECT_TRUE(BoughtIcon(c.upgrade)) << c.value;
        EXPECT_EQ(ship().buyText->text, "Select Upgrade") << c.value;
        // One more is impossible, whatever the money.
        const MegaInt before = LevelMan::instance->Money();
        // Calls the purchase directly, past the selection and the disabled panel, so the refusal
        // must come from the level itself.
        EXPECT_FALSE(ship().BuyUpgrade(c.upgrade)) << c.value;
        EXPECT_EQ(LevelMan::instance->Money(), before) << c.value;
    }
    // Called once, with all four upgrades at their top. The panels of the running scene must open
    // again within this call, without a restart or a frame.
    DataMan::instance->NextPlanet();
    for (const TopCase& c : cases) {
        EXPECT_TRUE(Panel(c.upgrade).Interactable()) << c.value;
        EXPECT_FALSE(BoughtIcon(c.upgrade)) << c.value;
    }
}

TEST_F(ShipUpgradeMenu, ADamageLevelRebuildsTheBulletPoolAndTheBulletsDamage) {
    WriteSave([](SaveData& s) { s.planetData.structureLevels = {20, 5, 0, 0, 0, 0, 0, 0}; });
    ASSERT_TRUE(Start());
    WeaponMan& weapon = *WeaponMan::instance;
    EnemiesMan& enemies = *EnemiesMan::instance;
    // The reference is held across the purchase and turns false once its bullet is destroyed,
    // which is how the end of the old pool is seen.
    const engine::Ref<BulletPlayer> oldBullet = weapon.allBullets.front();
    // Kept for its address only. It is compared after the purchase and not read through, as the
    // weapon behind it may be gone.
    const WeaponMan::Weapon* oldWeapon = weapon.CurrentWeapon();
    const MegaInt oldDamage = enemies.damagePerPlayerBullet;
    // The fire rate divides the damage, so the old rate is needed below to work out the old
    // damage.
    const float oldRate = weapon.FireRate();

    // The first damage level stands on step 4 and costs about 2.75 million, far below 1e12.
    SetMoney(MegaInt(1.0f, 12));
    ASSERT_TRUE(ship().BuyUpgrade(ShipUpgradeMan::damage));
    Frames(1);
    EXPECT_FALSE(oldBullet) << "the old pool is gone";
    ASSERT_EQ(weapon.allBullets.size(), static_cast<std::size_t>(WeaponMan::kPoolSize));
    EXPECT_NE(weapon.CurrentWeapon(), oldWeapon);
    EXPECT_EQ(weapon.currentActiveBullet, 0);
    // (damage per tick × 50 + 50 + max health / 40) / fire rate, against 47 before.
    const OtherData& o = DataMan::Data();
    // This part serves both the new and the old damage, so the purchase may change neither max
    // health nor damage per tick. Only the percentage, 47 to 50, and the fire rate may differ. A
    // max health of 400 would give 50 + 10 = 60.
    const MegaInt base = MegaInt(50.0f) + LevelMan::instance->MaxHealth() / MegaInt(40.0f);
    const MegaInt expected = (o.damagePerTick * MegaInt(50.0f) + base) / MegaInt(weapon.FireRate());
    // Compared as printed text, so a difference too small to show in the number does not count.
    EXPECT_EQ(enemies.damagePerPlayerBullet.ToString(), expected.ToString());
    EXPECT_EQ(oldDamage.ToString(),
              ((o.damagePerTick * MegaInt(47.0f) + base) / MegaInt(oldRate)).ToString());
}

}  // namespace
}  // namespace game::testing
