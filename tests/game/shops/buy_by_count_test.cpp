// A press for several levels is that many single presses: on a table of the shops with
// levels, a press with a buy modifier and the same number of plain presses (the upgrade
// chosen again before each, as a player would) leave the same save, money and values, with
// a cap reached midway, the money running out midway and plenty of money; "max" leaves
// nothing a further press could buy. The structure shop pays its levels' sum at once, as
// its buy-5 and buy-25 always have: the same levels and, to the float's last digits, the
// same money.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "game/defences/structure.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/save_record.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shops/collider_man.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "game/shops/ship_upgrade_man.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"
#include "game/shops/structure_ui_man.hpp"

namespace game::testing {
namespace {

using Reactor = ReactorUpgradeMan::ReactorUpgradeTypes;

// One purchase with levels, driven as the menu drives it.
struct Shop {
    std::function<void()> arrange;        // its levels before the press
    std::function<void()> select;         // what the player chooses before a press
    std::function<void(BuyMode)> press;   // the buy button
    std::function<int()> level;           // its level now
    std::function<PriceLadder()> ladder;  // its next levels, for the money of a case
};

Shop ShipShop(ShipUpgradeMan::Upgrade u, int from) {
    return {[u, from] {
                ShipUpgradeMan::Data().assign(4, 0);
                ShipUpgradeMan::Data()[static_cast<std::size_t>(u)] = from;
                ShipUpgradeMan::instance->Load();
            },
            [u] { ShipUpgradeMan::instance->NewSelection(u); },
            [](BuyMode m) { ShipUpgradeMan::instance->AttemptBuy(m); },
            [u] { return ShipUpgradeMan::Level(u); }, [u] { return ShipUpgradeMan::LadderOf(u); }};
}

Shop ReactorShop(Reactor type, int from) {
    return {[type, from] {
                ReactorUpgradeMan::ReactorLevels().assign(3, 0);
                ReactorUpgradeMan::ReactorLevels()[static_cast<std::size_t>(type)] = from;
                ReactorUpgradeMan::instance->Load(true);
            },
            [type] { ReactorUpgradeMan::instance->BtnSelect(static_cast<int>(type)); },
            [](BuyMode m) { ReactorUpgradeMan::instance->BtnBuy(m); },
            [type] { return ReactorUpgradeMan::Level(type); },
            [type] { return ReactorUpgradeMan::LadderOf(type); }};
}

Shop ShipyardShop(bool isCount, int from) {
    return {[isCount, from] {
                ShipyardUpgradeMan::SetCountUpgrades(isCount ? from : 0);
                ShipyardUpgradeMan::SetRepairUpgrades(isCount ? 0 : from);
                ShipyardUpgradeMan::instance->Load();
            },
            [isCount] {
                ShipyardUpgradeMan& yard = *ShipyardUpgradeMan::instance;
                if (isCount)
                    yard.NewSelectionCount(yard.NextStep(true));
                else
                    yard.NewSelectionRepair(yard.NextStep(false));
            },
            [](BuyMode m) { ShipyardUpgradeMan::instance->AttemptBuy(m); },
            [isCount] {
                return isCount ? ShipyardUpgradeMan::CountUpgrades()
                               : ShipyardUpgradeMan::RepairUpgrades();
            },
            [isCount] { return ShipyardUpgradeMan::instance->LadderOf(isCount); }};
}

Shop SkipShop(int from) {
    return {[from] { LevelMan::instance->SetLevel(from); }, [] {},
            [](BuyMode m) { ColliderMan::instance->BtnBuyLevel(m); },
            [] { return LevelMan::instance->Level(); }, [] { return ColliderMan::SkipLadder(); }};
}

// The planet at `share` of its maximum health; the level counts the repairs bought, each a
// fifth of the maximum (the last one up to it).
Shop RepairShop(float share) {
    const auto repairs = [share] {
        const LevelMan& level = *LevelMan::instance;
        const float max = level.MaxHealth().ToFloat();
        return static_cast<int>(std::ceil(
            (level.Health().ToFloat() - share * max) / (ColliderMan::healthPercent * max) - 1e-3f));
    };
    return {[share] {
                LevelMan::instance->SetHealth(LevelMan::instance->MaxHealth() * MegaInt(share));
            },
            [] {}, [](BuyMode m) { ColliderMan::instance->BtnBuyHealth(m); }, repairs,
            [] { return ColliderMan::RepairLadder(); }};
}

// Money for `levels` whole levels of the ladder and a share of the next; below 0, twice the
// price of every level to its cap (or of 30, without one).
MegaInt MoneyFor(const PriceLadder& ladder, float levels) {
    if (levels < 0.0f) {
        const int all = std::min(ladder.left, 30);
        return MoneyFor(ladder, static_cast<float>(all)) * MegaInt(2);
    }
    MegaInt money(0);
    const int whole = static_cast<int>(levels);
    for (int k = 0; k < whole; ++k) money += ladder.price(k);
    return money + ladder.price(whole) * MegaInt(levels - static_cast<float>(whole));
}

struct Case {
    const char* what;
    std::function<Shop()> shop;
    BuyMode mode;
    float levelsPaid;  // money for this many levels; below 0: plenty
    int bought;
};

class BuyByCountTest : public MenuTest {
protected:
    // Everything a purchase can change: the save record and the values derived from it.
    static std::string Snapshot() {
        std::string s = SaveToJson(DataMan::instance->CurrentRecord()).dump();
        s += " money " + LevelMan::instance->Money().ToString();
        s += " health " + LevelMan::instance->Health().ToString();
        s += " max " + LevelMan::instance->MaxHealth().ToString();
        s += " regen " + ReactorUpgradeMan::instance->healthRegenPerSecond.ToString();
        s += " repair " + std::to_string(ShipyardUpgradeMan::repairTime);
        return s;
    }
};

TEST_F(BuyByCountTest, APressByCountIsThatManySinglePresses) {
    const Case cases[] = {
        {"ship speed ×5 meets its top after 3",
         [] { return ShipShop(ShipUpgradeMan::moveSpeed, 0); }, BuyMode::five, -1.0f, 3},
        {"ship hull max with money for 2", [] { return ShipShop(ShipUpgradeMan::hitsTaken, 0); },
         BuyMode::max, 2.5f, 2},
        {"regeneration ×5 meets its cap after 3",
         [] { return ReactorShop(Reactor::HealthRegen, 17); }, BuyMode::five, -1.0f, 3},
        {"total health ×25", [] { return ReactorShop(Reactor::HealthTotal, 0); },
         BuyMode::twentyFive, -1.0f, 25},
        {"total health max with money for 6", [] { return ReactorShop(Reactor::HealthTotal, 2); },
         BuyMode::max, 6.5f, 6},
        {"level repair max meets its cap",
         [] { return ReactorShop(Reactor::HealthRegenAtLevel, 0); }, BuyMode::max, -1.0f, 15},
        {"fleet steps max with money for 3", [] { return ShipyardShop(true, 0); }, BuyMode::max,
         3.5f, 3},
        {"repair steps ×25 meet the ladder's end", [] { return ShipyardShop(false, 1); },
         BuyMode::twentyFive, -1.0f, 2},
        {"level skips ×5", [] { return SkipShop(5); }, BuyMode::five, -1.0f, 5},
        {"level skips max with money for 4", [] { return SkipShop(5); }, BuyMode::max, 4.5f, 4},
        {"repairs ×5 stop when the planet is whole", [] { return RepairShop(0.3f); }, BuyMode::five,
         -1.0f, 4},
        {"repairs max with money for 2", [] { return RepairShop(0.3f); }, BuyMode::max, 2.5f, 2},
    };
    ASSERT_TRUE(Start());
    for (const Case& c : cases) {
        const Shop shop = c.shop();
        shop.arrange();
        const MegaInt money = MoneyFor(shop.ladder(), c.levelsPaid);
        const int from = shop.level();

        LevelMan::instance->SetMoney(money);
        shop.select();
        shop.press(c.mode);
        EXPECT_EQ(shop.level() - from, c.bought) << c.what;
        const std::string byCount = Snapshot();

        shop.arrange();
        LevelMan::instance->SetMoney(money);
        for (int i = 0; i < c.bought; ++i) {
            shop.select();
            shop.press(BuyMode::one);
        }
        EXPECT_EQ(Snapshot(), byCount) << c.what;
        if (c.mode == BuyMode::max) {
            shop.select();
            shop.press(BuyMode::one);
            EXPECT_EQ(Snapshot(), byCount) << c.what << ": max left nothing to buy";
        }
    }
}

TEST_F(BuyByCountTest, ACountThatCannotAllBePaidBuysNothing) {
    ASSERT_TRUE(Start());
    for (const auto& shop :
         {ShipShop(ShipUpgradeMan::damage, 0), ReactorShop(Reactor::HealthTotal, 0),
          ShipyardShop(true, 0), SkipShop(3)}) {
        shop.arrange();
        LevelMan::instance->SetMoney(MoneyFor(shop.ladder(), 2.5f));
        const std::string before = Snapshot();
        shop.select();
        shop.press(BuyMode::five);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_NE(LastSound().find("fail"), std::string::npos) << "refused with its sound";
    }
}

TEST_F(BuyByCountTest, TheStructureShopPaysItsLevelsSumAtOnce) {
    struct StructureCase {
        const char* what;
        BuyMode mode;
        float levelsPaid;
        int bought;
    };
    const StructureCase cases[] = {
        {"×5", BuyMode::five, 5.5f, 5},
        {"×25", BuyMode::twentyFive, 25.5f, 25},
        {"max with money for 3", BuyMode::max, 3.5f, 3},
        {"×5 with money for 3 buys nothing", BuyMode::five, 3.5f, 0},
    };
    WriteSave([](SaveData& s) { s.planetData.structureLevels = {7, 0, 0, 0, 0, 0, 0, 0}; });
    ASSERT_TRUE(Start());
    ui().ViewLastStructure();
    Seconds(1.0f);
    StructureUIMan& shop = *ui().structureUIMan;
    Structure& built = *shop.CurrentStructure();
    for (const StructureCase& c : cases) {
        built.SetLevel(7);
        const MegaInt money = MoneyFor(shop.LevelLadder(), c.levelsPaid);
        LevelMan::instance->SetMoney(money);
        shop.BuyStructure(c.mode);
        EXPECT_EQ(built.Level(), 7 + c.bought) << c.what;
        const MegaInt byCount = LevelMan::instance->Money();

        built.SetLevel(7);
        LevelMan::instance->SetMoney(money);
        for (int i = 0; i < c.bought; ++i) shop.BuyStructure(BuyMode::one);
        EXPECT_EQ(built.Level(), 7 + c.bought) << c.what;
        const MegaInt bySingles = LevelMan::instance->Money();
        const MegaInt apart = byCount > bySingles ? byCount - bySingles : bySingles - byCount;
        EXPECT_NEAR(static_cast<double>(apart.ToFloat()), 0.0,
                    1e-5 * static_cast<double>(money.ToFloat()))
            << c.what << ": " << byCount.ToString() << " against " << bySingles.ToString();
    }
}

}  // namespace
}  // namespace game::testing
