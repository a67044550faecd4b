// The former's structure upgrades in the main scene, headless: the tree's content, money
// equal to the price buying, locks from prerequisites and from unbuilt kinds, a bought
// upgrade fitting its structure the moment it is built (also on a new planet), a load
// applying every bought upgrade and growing the former satellite, the achievement of the
// masterpiece, and a tap on the former satellite opening the menu.
#include "game/shops/structure_upgrade.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/scripted_input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_graphics.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/structure.hpp"
#include "game/progression/achi_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/satellite.hpp"
#include "game/progression/satellite_man.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shell/planet_tap.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "game/shops/former_tree.hpp"
#include "game/shops/structure_ui_man.hpp"
#include "game/shops/structure_upgrade_man.hpp"

namespace game::testing {
namespace {

// The order of this list is an index shared by the whole file: an upgrade's position here is also
// its slot in the saved formerUpgradeStatuses and in the manager's structureUpgrades.
const std::vector<former_tree::UpgradeDef>& Tree() {
    return former_tree::Upgrades();
}

// A linear search by exact name. An unknown name records a failure but does not stop the test, and
// the 0 returned keeps the callers, which index straight into vectors, inside their range as long
// as the tree has an entry.
int IndexOf(const std::string& name) {
    for (std::size_t i = 0; i < Tree().size(); ++i)
        if (Tree()[i].name == name) return static_cast<int>(i);
    ADD_FAILURE() << "no upgrade named " << name;
    return 0;
}

TEST(FormerTree, EveryPrerequisiteExistsIsCheaperAndNoChainLoops) {
    std::map<std::string, const former_tree::UpgradeDef*> byName;
    // emplace reports false for a name already present. Names are the keys both for prerequisites
    // and for IndexOf, so a duplicate would make either of them ambiguous.
    for (const auto& u : Tree()) EXPECT_TRUE(byName.emplace(u.name, &u).second) << u.name;
    for (const auto& u : Tree()) {
        for (const std::string& p : u.preceding) {
            const auto it = byName.find(p);
            // Fatal, because the next line dereferences the iterator, and because the walk below
            // looks names up with at(), which throws on a missing one.
            ASSERT_NE(it, byName.end()) << u.name << " needs " << p;
            EXPECT_LT(it->second->costIndex, u.costIndex) << p << " before " << u.name;
        }
    }
    // Walking back from each upgrade through its prerequisites never meets it again.
    std::function<bool(const std::string&, std::set<std::string>&)> loops =
        [&](const std::string& name, std::set<std::string>& path) {
            // The set holds only the names on the current walk, so failing to insert means the
            // walk has come back to an upgrade it is still inside.
            if (!path.insert(name).second) return true;
            for (const std::string& p : byName.at(name)->preceding)
                if (loops(p, path)) return true;
            // Taken off again on the way back, so two prerequisites that share a third one do not
            // count as a loop. Only a name repeated along a single chain does.
            path.erase(name);
            return false;
        };
    for (const auto& u : Tree()) {
        std::set<std::string> path;
        EXPECT_FALSE(loops(u.name, path)) << u.name;
    }
}

TEST(FormerTree, EachKindClimbsItsTiersInOrderAndTheBonusesCoverThem) {
    const std::vector<float>& bonuses = former_tree::LevelBonuses();
    // One more entry than there are tiers, since tier 0 has its own. Fatal, because the entries
    // are read by index right after.
    ASSERT_EQ(bonuses.size(), static_cast<std::size_t>(former_tree::kTopTier + 1));
    EXPECT_FLOAT_EQ(bonuses[0], 1.0f) << "tier 0 is a structure without upgrades";
    for (std::size_t t = 1; t < bonuses.size(); ++t) EXPECT_GT(bonuses[t], bonuses[t - 1]);

    std::map<int, std::vector<const former_tree::UpgradeDef*>> byKind;
    // Pushing in list order keeps each kind's chain in the order of the tree, which the tier check
    // below relies on. The pointers refer into the tree's own list, not to copies.
    for (const auto& u : Tree()) byKind[u.structureIndex].push_back(&u);
    ASSERT_EQ(byKind.size(), 8u) << "every structure kind has its refits";
    bool masterpiece = false;
    for (const auto& [kind, chain] : byKind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        ASSERT_EQ(chain.size(), static_cast<std::size_t>(former_tree::kTopTier));
        for (std::size_t t = 0; t < chain.size(); ++t) {
            // In list order, so a load applies the highest tier last.
            EXPECT_EQ(chain[t]->upgradeIndex, static_cast<int>(t) + 1);
            EXPECT_FALSE(chain[t]->bonusText.empty());
            if (t > 0) {
                EXPECT_GT(chain[t]->costIndex, chain[t - 1]->costIndex);
                const auto& before = chain[t]->preceding;
                EXPECT_NE(std::find(before.begin(), before.end(), chain[t - 1]->name), before.end())
                    << chain[t]->name << " follows its own kind's tier below";
            }
            // Gathered over all kinds, so it is enough that one upgrade anywhere in the tree has
            // the achievement's cost index.
            masterpiece = masterpiece || chain[t]->costIndex == former_tree::kAchievementCostIndex;
        }
    }
    EXPECT_TRUE(masterpiece) << "one refit earns the achievement";
}

// Tests put their starting state into a save and let the program load it, so Open comes first: the
// accessors below dereference managers that the running game provides. Prices, locks and bought
// flags are read without any menu, while tests that look at the detail panel or at pointer
// blocking call ViewFormer beforehand.
class FormerTest : public MenuTest {
protected:
    // A game on planet `planetLevel` with the structure levels given (kind order), the named
    // upgrades bought and `money`.
    void Open(int planetLevel, std::vector<int> levels, const std::vector<std::string>& bought,
              MegaInt money) {
        WriteSave([&](SaveData& s) {
            s.planetData.planetLevel = planetLevel;
            // Pads the list to the eight kinds, so {20, 12} becomes 20, 12 and six zeros. Level 0
            // leaves a kind unbuilt.
            levels.resize(8, 0);
            s.planetData.structureLevels = levels;
            s.otherData.money = money;
            s.otherData.formerUpgradeStatuses.assign(Tree().size(), false);
            for (const std::string& name : bought)
                s.otherData.formerUpgradeStatuses[static_cast<std::size_t>(IndexOf(name))] = true;
        });
        // ASSERT_TRUE compiles only in a function that returns void, so Open cannot hand back a
        // value.
        ASSERT_TRUE(Start());
    }
    // Goes by way of the planet view, with a second of game time after each step before anything
    // is read or clicked.
    void ViewFormer() {
        ui().BtnPlanet();
        Seconds(1.0f);
        ui().ViewFormer();
        Seconds(1.0f);
    }

    static StructureUpgradeMan& former() { return *StructureUpgradeMan::instance; }
    static StructureUpgrade& Upgrade(const std::string& name) {
        return *former().structureUpgrades[static_cast<std::size_t>(IndexOf(name))];
    }
    static PlanetMan& planet() { return *PlanetMan::instance; }
    static LevelMan& level() { return *LevelMan::instance; }
    // Null while the kind is not built, which the tests use as their check for an unbuilt
    // structure.
    static Structure* Built(int kind) { return planet().StructureOfKind(kind); }
    // The click on an upgrade's button and on the buy button, as the pointer runs them.
    static void Click(const std::string& name) {
        // Runs the handler directly, past the raycast and the canvas group, so it also reaches a
        // button that takes no pointer. The lock test depends on this.
        Upgrade(name).GetComponent<engine::Button>()->onClick.Invoke();
    }
    // Takes no name: it buys whatever the last Click put in the detail panel.
    void Buy() const {
        scene()
            .Find("MenuCanvas/UI/FormerMenu/Detail/BuyRow/BtnBuy")
            ->GetComponent<engine::Button>()
            ->onClick.Invoke();
    }
    std::string Detail(const char* child) const {
        return At<engine::Text>(std::string("MenuCanvas/UI/FormerMenu/Detail/") + child)->text;
    }
    static bool TakesPointer(const std::string& name) {
        return Upgrade(name).GetComponent<engine::CanvasGroup>()->BlocksRaycasts();
    }
    static float Bonus(int tier) {
        return former_tree::LevelBonuses()[static_cast<std::size_t>(tier)];
    }
    // What a structure of `kind` at `lv` does per tick with multiplier `mult`.
    static MegaInt Damage(int kind, int lv, float mult) {
        // Works out the expected value from the level formula and the multiplier, without reading
        // the structure under test.
        return PlanetMan::StructDPTAtLv(lv, kind) * MegaInt(mult);
    }
};

TEST_F(FormerTest, MoneyEqualToThePriceBuysAndLessDoesNot) {
    Open(3, {20, 12}, {}, MegaInt(0));
    ViewFormer();
    EXPECT_EQ(Detail("Title"), "Former");
    EXPECT_EQ(Detail("Description"), "Select an upgrade for more information");
    EXPECT_FALSE(scene().Find("MenuCanvas/UI/FormerMenu/Detail/BuyRow/BtnBuy")->ActiveSelf());

    const MegaInt first = Upgrade("Tungsten Slugs").Cost();
    EXPECT_EQ(first, MegaInt::PowerMult(MegaInt(280), 7.2f, Tree()[0].costIndex));
    struct Case {
        const char* upgrade;
        MegaInt money;
        bool buys;
    };
    // The cases run in order in one game. One short of the price is refused and leaves Tungsten
    // Slugs unbought for the second case, which pays the exact price and ends at 0. The third sets
    // its own money and ends with 1 left.
    const Case cases[] = {
        {"Tungsten Slugs", first - MegaInt(1), false},
        {"Tungsten Slugs", first, true},
        {"Prism Lens", Upgrade("Prism Lens").Cost() + MegaInt(1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upgrade);
        level().SetMoney(c.money);
        Click(c.upgrade);
        EXPECT_EQ(Detail("Title"), c.upgrade);
        EXPECT_EQ(Detail("BuyRow/BtnBuy/Text"), "$" + Upgrade(c.upgrade).Cost().ToString());
        Buy();
        Frames(1);
        EXPECT_EQ(Upgrade(c.upgrade).Bought(), c.buys);
        // The price is read again after the purchase, so this also requires that buying leaves it
        // unchanged.
        EXPECT_EQ(level().Money(), c.buys ? c.money - Upgrade(c.upgrade).Cost() : c.money);
        EXPECT_EQ(LastSound(), c.buys ? "upgrade_success" : "upgrade_fail");
        // After a purchase the panel asks again; after a refusal it keeps the offer.
        EXPECT_EQ(Detail("Title"), c.buys ? "Former" : c.upgrade);
    }
    EXPECT_EQ(DataMan::Data().formerUpgradeStatuses[0], true);
    // Slot 3 is Prism Lens, the second upgrade bought above.
    EXPECT_EQ(DataMan::Data().formerUpgradeStatuses[3], true);
    EXPECT_FALSE(TakesPointer("Tungsten Slugs")) << "a bought upgrade cannot be chosen again";
}

TEST_F(FormerTest, TheArksPriceFactorLowersEveryPrice) {
    Open(3, {20}, {}, MegaInt(0));
    // Set after the load, so the expected price holds only if Cost works with the current factor
    // and not with one kept from the start.
    ArkUpgradeMan::ArkUpgrades[6] = 0.7f;
    EXPECT_EQ(Upgrade("Twin Belt Feed").Cost(),
              MegaInt::PowerMult(MegaInt(280), 7.2f, Tree()[IndexOf("Twin Belt Feed")].costIndex) *
                  MegaInt(0.7f));
}

TEST_F(FormerTest, AnUnboughtPrerequisiteOrAnUnbuiltKindKeepsAnUpgradeLocked) {
    // Kinds 0 to 3 built; the missile silo's seeker heads also need the flak's fuses.
    Open(3, {40, 30, 20, 10}, {"Solid-Fuel Boosters"}, MegaInt(1e15f));
    ViewFormer();
    struct Case {
        const char* upgrade;
        bool locked;
    };
    // Money is plentiful here, so only the locks decide. Twin Belt Feed has its structure but
    // lacks Tungsten Slugs. Seeker Heads has its own lower tier bought and lacks only Proximity
    // Fuses.
    const Case before[] = {
        {"Tungsten Slugs", false},  {"Twin Belt Feed", true},
        {"Seeker Heads", true},     {"Copper Windings", true},  // the Tesla array is not built
        {"Proximity Fuses", false},
    };
    for (const Case& c : before) {
        EXPECT_EQ(Upgrade(c.upgrade).Locked(), c.locked) << c.upgrade;
        EXPECT_EQ(TakesPointer(c.upgrade), !c.locked) << c.upgrade;
        EXPECT_EQ(Upgrade(c.upgrade).upgradeBonusText->ActiveSelf(), !c.locked) << c.upgrade;
    }
    // A locked button cannot be chosen, even by the keys that reach it.
    Click("Seeker Heads");
    // The title still asks for a choice, so the click handler itself turned the locked upgrade
    // away.
    EXPECT_EQ(Detail("Title"), "Former");

    Click("Proximity Fuses");
    Buy();
    Frames(1);
    EXPECT_FALSE(Upgrade("Seeker Heads").Locked()) << "both prerequisites bought";
    EXPECT_TRUE(Upgrade("Twin Belt Feed").Locked()) << "its own prerequisite is still unbought";
}

TEST_F(FormerTest, ABoughtUpgradeFitsItsStructureTheMomentItIsBuiltAlsoOnANewPlanet) {
    Open(3, {40, 30, 20}, {"Solid-Fuel Boosters"}, MegaInt(1e9f));
    ASSERT_EQ(Built(3), nullptr);
    EXPECT_TRUE(Upgrade("Solid-Fuel Boosters").Bought());
    ui().ViewLastStructure();
    Seconds(1.0f);
    ui().structureUIMan->BuyNewStructure(3);
    Frames(1);
    ASSERT_NE(Built(3), nullptr);
    EXPECT_EQ(Built(3)->MatIndex(), 1);
    EXPECT_FLOAT_EQ(Built(3)->stuctureUpgradeMult, Bonus(1));
    // Without this a bonus of 1 would let the damage check below pass even if the upgrade had
    // never been applied.
    EXPECT_GT(Bonus(1), 1.0f);
    EXPECT_EQ(Built(3)->damagePerTick, Damage(3, 1, Bonus(1)));
    EXPECT_EQ(Built(2)->MatIndex(), 0) << "other kinds keep their looks";

    // A new planet: the structures are gone and built again, one by one.
    DataMan::instance->planetData.planetLevel = 4;
    DataMan::instance->NextPlanet();
    // Runs while no structure stands, and the bought flags must survive it.
    former().ReactivateAllUpgrades();
    Frames(1);
    ASSERT_EQ(Built(0), nullptr);
    EXPECT_TRUE(Upgrade("Solid-Fuel Boosters").Bought()) << "kept across planets";
    EXPECT_TRUE(
        DataMan::Data()
            .formerUpgradeStatuses[static_cast<std::size_t>(IndexOf("Solid-Fuel Boosters"))]);
    // Kind 3 comes last, so the first three rounds reapply the boosters while their structure is
    // still missing, and only the fourth can fit them.
    for (int kind = 0; kind <= 3; ++kind) {
        planet().InitSingleStructure(kind, 10);
        former().ReactivateAllUpgrades();
    }
    Frames(1);
    EXPECT_EQ(Built(3)->MatIndex(), 1);
    EXPECT_EQ(Built(3)->damagePerTick, Damage(3, 10, Bonus(1)));
    EXPECT_EQ(Built(0)->damagePerTick, Damage(0, 10, 1.0f));
}

TEST_F(FormerTest, ALoadAppliesEveryBoughtUpgradeAndGrowsTheFormerSatellite) {
    Open(3, {34, 21, 12, 3}, {"Tungsten Slugs", "Twin Belt Feed", "Gauss Barrels", "Prism Lens"},
         MegaInt(0));
    struct Case {
        int kind, level, tier;
    };
    const Case cases[] = {{0, 34, 3}, {1, 21, 1}, {2, 12, 0}, {3, 3, 0}};
    MegaInt income;
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        ASSERT_NE(Built(c.kind), nullptr);
        EXPECT_EQ(Built(c.kind)->MatIndex(), c.tier);
        EXPECT_FLOAT_EQ(Built(c.kind)->stuctureUpgradeMult, Bonus(c.tier));
        EXPECT_EQ(Built(c.kind)->damagePerTick, Damage(c.kind, c.level, Bonus(c.tier)));
        // Sums the expected damage of the four built kinds. The other four are at level 0 and add
        // nothing.
        income += Damage(c.kind, c.level, Bonus(c.tier));
    }
    EXPECT_EQ(DataMan::Data().damagePerTick, income) << "the saved income follows the refits";
    // 4 of 24 bought: step floor(6 / 24 × 4) = 1, the core and the first extension.
    const Satellite& sat = *SatelliteMan::instance->satellites[SatelliteMan::former];
    EXPECT_TRUE(sat.models[1]->ActiveSelf());
    EXPECT_FALSE(sat.models[2]->ActiveSelf());
    EXPECT_EQ(sat.CurrentMatLevel, 0);
}

TEST_F(FormerTest, TheMasterpieceEarnsTheAchievementWhenBought) {
    std::vector<std::string> bought;
    // Prerequisites are always cheaper than what they unlock, so buying everything below the
    // achievement's cost index leaves the masterpiece unlocked but unbought.
    for (const auto& u : Tree())
        if (u.costIndex < former_tree::kAchievementCostIndex) bought.push_back(u.name);
    Open(4, {300, 290, 280, 270, 260, 250, 240, 230}, bought, MegaInt(0));
    std::vector<int> reports;
    // Subscribed after the load, so only reports from here on are counted.
    AchiMan::achievementUnlocked.Subscribe([&](int i) { reports.push_back(i); });
    ViewFormer();
    StructureUpgrade& top = Upgrade("Singularity Focus");
    ASSERT_FALSE(top.Locked());
    level().SetMoney(top.Cost());
    Click("Singularity Focus");
    Buy();
    Frames(1);
    EXPECT_TRUE(top.Bought());
    // Other achievements may be reported too, but number 25 must come exactly once.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), 25), 1);
    EXPECT_EQ(Built(7)->MatIndex(), 3);
    // Every upgrade bought: the satellite at its last step.
    const Satellite& sat = *SatelliteMan::instance->satellites[SatelliteMan::former];
    // With 24 of 24 bought the step is floor(6 / 24 × 24) = 6, which shows as the third extension
    // and material level 3.
    EXPECT_TRUE(sat.models[3]->ActiveSelf());
    EXPECT_EQ(sat.CurrentMatLevel, 3);
}

TEST_F(FormerTest, ATapOnTheFormerSatelliteOpensItsMenu) {
    Open(3, {20}, {}, MegaInt(0));
    const engine::Transform* sat = SatelliteMan::GetSatTrans(SatelliteMan::former);
    ASSERT_NE(sat, nullptr);
    // Wait for its orbit to bring it where nothing of the interface covers it, off the
    // planet's disc (behind the planet the planet would rightly take the tap).
    const PlanetTap* tap = scene().FindObjectOfType<PlanetTap>();
    ASSERT_NE(tap, nullptr);
    // Projects the satellite anew on each call, because it keeps moving along its orbit.
    const auto onScreen = [&] {
        const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(sat->Position());
        return engine::Vec2{p.x, p.y};
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            const engine::Vec2 p = onScreen();
            return !tap->HitsPlanet(p) && p.x > 0.0f && p.y > 0.0f && p.x < 1280.0f &&
                   p.y < 720.0f && !engine::RaycastTopGraphic(engine::CollectAllGraphics(), p);
        },
        60.0f));
    // Unlike the fixture's Click, this goes through the input system at a screen position, so the
    // game has to find the satellite under the pointer by itself.
    engine::ScriptedInput::Click(onScreen());
    Frames(2);
    EXPECT_EQ(ui().currentMenu, UIMan::formerMenu);
    EXPECT_FALSE(ui().ViewIsReset());
}

}  // namespace
}  // namespace game::testing
