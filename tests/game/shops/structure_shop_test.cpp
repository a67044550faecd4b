// The structure shop in the main scene, headless: its buttons' states and labels on a new
// planet and as structures are built and levelled, the prices and the strict money test,
// the unlocking of the next kind at level 10, the detail panel, the core's explanation
// when a kind has no room, and selections the shop ignores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/number_text.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/structure.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shell/canvas_man.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shops/struct_button.hpp"
#include "game/shops/structure_ui_man.hpp"

namespace game::testing {
namespace {

class StructureShopTest : public MenuTest {
protected:
    // A game on planet `planetLevel` with the structure levels given (kind order) and
    // `money`, with the shop open on its last selection.
    void OpenShop(int planetLevel, std::vector<int> levels, MegaInt money) {
        WriteSave([&](SaveData& s) {
            s.planetData.planetLevel = planetLevel;
            levels.resize(8, 0);
            s.planetData.structureLevels = levels;
            s.otherData.money = money;
        });
        ASSERT_TRUE(Start());
        ui().ViewLastStructure();
        Seconds(1.0f);
    }

    StructureUIMan& shop() const { return *ui().structureUIMan; }
    PlanetMan& planet() const { return *PlanetMan::instance; }
    LevelMan& level() const { return *LevelMan::instance; }
    StructButton& Button(int k) const { return *shop().StructButtons[static_cast<std::size_t>(k)]; }
    std::string Label(int k) const { return Button(k).txt->text; }
    void Click(int k) const { Button(k).buttonActual->onClick.Invoke(); }
    static std::string Price(MegaInt m) { return "$" + m.ToString(); }
    // An unbuilt kind's button names it beside its price.
    static std::string BuildLabel(int kind) {
        return "Build " + StructureUIMan::KindName(kind) + " \u00b7 " +
               Price(PlanetMan::StructCostAtLv(1, kind));
    }
    // The price of levels from+1 to from+count of kind `kind`, each at its own level.
    static MegaInt Levels(int kind, int from, int count) {
        MegaInt total(0);
        for (int j = 1; j <= count; ++j) total += PlanetMan::StructCostAtLv(from + j, kind);
        return total;
    }
    std::string Detail(const char* path) const {
        return At<engine::Text>(std::string("MenuCanvas/UI/StructureMenu/") + path)->text;
    }
};

TEST_F(StructureShopTest, ANewPlanetOffersTheFirstKindAndLocksTheRest) {
    OpenShop(0, {}, MegaInt(0));
    const int slots = static_cast<int>(planet().structureHolders.size());
    ASSERT_EQ(slots, 4) << "the first planet has four slots";
    ASSERT_EQ(shop().StructButtons.size(), 8u) << "a button per kind";

    EXPECT_EQ(Button(0).currentState, StructButton::unlocked);
    EXPECT_EQ(Label(0), "Build Machine Gun \u00b7 " + Price(MegaInt(138)));
    EXPECT_EQ(Label(0), BuildLabel(0));
    EXPECT_EQ(Button(0).cGroup->Alpha(), 1.0f);
    EXPECT_TRUE(Button(0).cGroup->Interactable());
    for (int k = 1; k < 8; ++k) {
        const bool room = k < slots;
        EXPECT_EQ(Button(k).currentState, room ? StructButton::locked : StructButton::noSpace) << k;
        EXPECT_EQ(Label(k), room ? "locked" : "No Space") << k;
        EXPECT_EQ(Button(k).cGroup->Alpha(), StructButton::kDimAlpha) << k;
        EXPECT_EQ(Button(k).cGroup->Interactable(), !room)
            << k << ": no space still explains itself";
        EXPECT_EQ(Button(k).buttonActual->onClick.Count(), room ? 0u : 1u) << k;
    }
    // Stacked in the holder, the first kind on top and the last at the bottom.
    const float height = shop().holderRect->Rect().height;
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(Button(k).gameObject().name, "SelectButton" + std::to_string(k));
        EXPECT_FLOAT_EQ(Button(k).GetComponent<engine::RectTransform>()->AnchoredPosition().y,
                        height / 8.0f * static_cast<float>(7 - k));
    }
    EXPECT_FALSE(ui().structureDetailGroup->gameObject().ActiveSelf()) << "nothing built to show";
}

TEST_F(StructureShopTest, MoneyMustBeMoreThanThePrice) {
    const MegaInt build = PlanetMan::StructCostAtLv(1, 0);
    OpenShop(0, {}, build);
    Click(0);
    EXPECT_EQ(LastSound(), "ui_fail");
    EXPECT_EQ(level().Money(), build) << "money equal to the price is not enough";
    EXPECT_TRUE(planet().currentStructures.empty());

    level().SetMoney(build + MegaInt(1));
    Click(0);
    EXPECT_EQ(LastSound(), "ui_success_build");
    ASSERT_EQ(planet().currentStructures.size(), 1u);
    EXPECT_EQ(planet().currentStructures[0]->Level(), 1);
    EXPECT_EQ(level().Money(), MegaInt(1));
    EXPECT_EQ(planet().data().structureLevels[0], 1) << "recorded for the save";
    Seconds(1.0f);
    EXPECT_TRUE(ui().structureDetailGroup->gameObject().ActiveSelf());
    EXPECT_EQ(Button(0).currentState, StructButton::bought);
    EXPECT_EQ(Label(0), planet().currentStructures[0]->structureName);

    // Levels the same way: the price of one level exactly is refused, a cent more buys it.
    const MegaInt next = PlanetMan::StructCostAtLv(2, 0);
    level().SetMoney(next);
    shop().BuyStructure(1);
    EXPECT_EQ(LastSound(), "ui_fail");
    EXPECT_EQ(planet().currentStructures[0]->Level(), 1);
    level().SetMoney(next + MegaInt(0.01f));
    shop().BuyStructure(1);
    EXPECT_EQ(LastSound(), "ui_success");
    EXPECT_EQ(planet().currentStructures[0]->Level(), 2);
    EXPECT_EQ(planet().data().structureLevels[0], 2);
}

TEST_F(StructureShopTest, TheDetailShowsTheStructureAndEachBuyLabelSumsItsLevels) {
    OpenShop(0, {7}, MegaInt(0));
    const Structure& s = *planet().currentStructures[0];
    EXPECT_EQ(Detail("SelectionName/Text"), s.structureName);
    EXPECT_EQ(Detail("StructureSelection/SelectionDesc/Text"), s.structureDesc);
    EXPECT_EQ(Detail("StructureSelection/SelectionLevel/Text"), "7");
    // A rate and a hit below 1,000 keep their decimal: at level 7 the machine gun earns
    // $2.7 a second with hits of 1.3.
    EXPECT_EQ(Detail("StructureSelection/SelectionEarnPS/Text"),
              "$" + RateText(s.DamagePerSecond()));
    EXPECT_EQ(Detail("StructureSelection/SelectionEarnPS/Text"), "$2.7");
    EXPECT_EQ(Detail("StructureSelection/SelectionEarn/Text"), "1.3");
    EXPECT_EQ(Detail("StructureSelection/Buyx01/Text"), Price(PlanetMan::StructCostAtLv(8, 0)));
    EXPECT_EQ(Detail("StructureSelection/Buyx05/Text"), Price(Levels(0, 7, 5)));
    EXPECT_EQ(Detail("StructureSelection/Buyx25/Text"), Price(Levels(0, 7, 25)));
    EXPECT_EQ(shop().GetCost(5), Levels(0, 7, 5)) << "no bulk discount";

    // The shop's own buy-5 button buys five levels for that sum and relabels itself.
    level().SetMoney(Levels(0, 7, 5) + MegaInt(10));
    At<engine::Button>("MenuCanvas/UI/StructureMenu/StructureSelection/Buyx05")->onClick.Invoke();
    EXPECT_EQ(s.Level(), 12);
    EXPECT_EQ(level().Money(), MegaInt(10));
    EXPECT_EQ(Detail("StructureSelection/SelectionLevel/Text"), "12");
    EXPECT_EQ(Detail("StructureSelection/Buyx05/Text"), Price(Levels(0, 12, 5)));
}

TEST_F(StructureShopTest, LevelTenOfAKindOffersTheNext) {
    OpenShop(1, {9}, MegaInt(1.0e9f));
    ASSERT_EQ(Button(1).currentState, StructButton::locked);
    // Level 9 to 10 in a single step.
    shop().BuyStructure(1);
    EXPECT_EQ(planet().currentStructures[0]->Level(), 10);
    EXPECT_EQ(Button(1).currentState, StructButton::unlocked);
    EXPECT_EQ(Label(1), BuildLabel(1));
    EXPECT_EQ(Button(2).currentState, StructButton::locked);

    // The next kind built, then taken from level 1 past 10 in one buy-25.
    Click(1);
    Seconds(1.0f);
    ASSERT_EQ(planet().currentStructures.size(), 2u);
    ASSERT_EQ(ui().structureSelection, 1);
    EXPECT_EQ(Button(2).currentState, StructButton::locked);
    shop().BuyStructure(25);
    EXPECT_EQ(planet().currentStructures[1]->Level(), 26);
    EXPECT_EQ(Button(2).currentState, StructButton::unlocked);
    EXPECT_EQ(Label(2), BuildLabel(2));
}

TEST_F(StructureShopTest, AButtonsStateOnlyRises) {
    OpenShop(0, {12}, MegaInt(0));
    StructButton& built = Button(0);
    ASSERT_EQ(built.currentState, StructButton::bought);
    built.LockState(StructButton::unlocked);
    built.LockState(StructButton::locked);
    EXPECT_EQ(built.currentState, StructButton::bought);
    EXPECT_EQ(built.txt->text, planet().currentStructures[0]->structureName);

    StructButton& offered = Button(1);
    ASSERT_EQ(offered.currentState, StructButton::unlocked);
    offered.LockState(StructButton::unlocked);
    EXPECT_EQ(offered.buttonActual->onClick.Count(), 1u) << "re-applied, not bound twice";
    offered.LockState(StructButton::maxed);
    EXPECT_EQ(offered.txt->text, "Maxed");
    EXPECT_EQ(offered.buttonActual->onClick.Count(), 0u);
    EXPECT_FALSE(offered.cGroup->Interactable());

    StructButton& full = Button(7);
    ASSERT_EQ(full.currentState, StructButton::noSpace);
    for (int s :
         {StructButton::locked, StructButton::unlocked, StructButton::bought, StructButton::maxed})
        full.LockState(s);
    EXPECT_EQ(full.currentState, StructButton::noSpace);
    EXPECT_EQ(full.txt->text, "No Space");

    // Indexes past the buttons are ignored.
    shop().UnlockButton(8, StructButton::bought);
    shop().UnlockButton(-1, StructButton::bought);
    EXPECT_EQ(shop().StructButtons.size(), 8u);
}

TEST_F(StructureShopTest, NoSpaceHasTheCoreExplainAndTheShopReturns) {
    OpenShop(0, {12}, MegaInt(0));
    ASSERT_EQ(Button(5).currentState, StructButton::noSpace);
    Click(5);
    Seconds(1.0f);
    EXPECT_FALSE(ui().structureDetailGroup->gameObject().ActiveSelf()) << "the detail gives way";
    EXPECT_FALSE(ui().menus[UIMan::structureMenu]->gameObject().ActiveSelf());
    const CanvasMan& bars = *CanvasMan::instance;
    const float w = bars.GetComponent<engine::RectTransform>()->Rect().width;
    EXPECT_NEAR(bars.UIRectLeft->OffsetMax().x, w * UIMan::shiftUIMain, 1e-3f);
    TextBoxMan& box = *TextBoxMan::instance;
    ASSERT_TRUE(box.speechInProgress);
    EXPECT_EQ(box.currentSpeechText, StructureUIMan::kNoSpaceSpeech);

    // Read to the end and closed: the shop is back with its detail.
    ReadSpeeches();
    EXPECT_EQ(ui().currentMenu, UIMan::structureMenu);
    EXPECT_TRUE(ui().menus[UIMan::structureMenu]->gameObject().ActiveSelf());
    EXPECT_EQ(ui().menus[UIMan::structureMenu]->Alpha(), 1.0f);
    EXPECT_TRUE(ui().structureDetailGroup->gameObject().ActiveSelf());
    EXPECT_NEAR(bars.UIRectLeft->OffsetMax().x, w * UIMan::shiftUMenu, 1e-3f);
}

TEST_F(StructureShopTest, SelectionsTheShopIgnores) {
    OpenShop(0, {14, 3}, MegaInt(0));
    ASSERT_EQ(ui().structureSelection, 0);
    StructButton* first = &Button(0);

    // The selected structure's own button: nothing, not even the sound.
    const engine::AudioSource* before = NewestSound();
    Click(0);
    EXPECT_EQ(NewestSound(), before);
    EXPECT_EQ(&Button(0), first) << "the list is not rebuilt";

    // Slots the planet does not have.
    for (int beyond : {4, 7, -1}) {
        ui().ViewStructure(beyond, true, true);
        EXPECT_EQ(ui().structureSelection, 0) << beyond;
        EXPECT_EQ(&Button(0), first) << beyond;
    }

    // Another built structure is selected, with the select sound.
    Click(1);
    EXPECT_EQ(LastSound(), "planet_select");
    EXPECT_EQ(ui().structureSelection, 1);
    EXPECT_EQ(Detail("SelectionName/Text"), planet().currentStructures[1]->structureName);
}

// A save with a gap: kind 1 unbuilt between kinds 0 and 2 (planet 1 has five slots).
TEST_F(StructureShopTest, ASaveWithAGapKeepsEveryLevelWithItsKind) {
    OpenShop(1, {12, 0, 5}, MegaInt(1.0e9f));
    ASSERT_EQ(planet().currentStructures.size(), 2u);
    const Structure& third = *planet().StructureOfKind(2);
    EXPECT_EQ(Button(0).currentState, StructButton::bought);
    EXPECT_EQ(Button(1).currentState, StructButton::unlocked);
    EXPECT_EQ(Label(1), BuildLabel(1));
    EXPECT_EQ(Button(2).currentState, StructButton::bought);
    EXPECT_EQ(Label(2), third.structureName);
    EXPECT_EQ(Button(3).currentState, StructButton::locked) << "kind 2 is below level 10";

    // Kind 2 selected shows itself at its own level and price.
    Click(2);
    ASSERT_EQ(ui().structureSelection, 2);
    EXPECT_TRUE(ui().structureDetailGroup->gameObject().ActiveSelf());
    EXPECT_EQ(Detail("SelectionName/Text"), third.structureName);
    EXPECT_EQ(Detail("StructureSelection/SelectionLevel/Text"), "5");
    EXPECT_EQ(Detail("StructureSelection/Buyx01/Text"), Price(PlanetMan::StructCostAtLv(6, 2)));
    const MegaInt before = level().Money();
    shop().BuyStructure(1);
    EXPECT_EQ(third.Level(), 6);
    EXPECT_EQ(level().Money(), before - PlanetMan::StructCostAtLv(6, 2));
    EXPECT_EQ(planet().data().structureLevels,
              (std::vector<std::int32_t>{12, 0, 6, 0, 0, 0, 0, 0}));

    // Kind 2 cannot be built again; kind 1 fills the gap at its own price.
    shop().BuyNewStructure(2);
    EXPECT_EQ(planet().currentStructures.size(), 2u);
    const MegaInt money = level().Money();
    Click(1);
    ASSERT_EQ(planet().currentStructures.size(), 3u);
    EXPECT_EQ(level().Money(), money - PlanetMan::StructCostAtLv(1, 1));
    EXPECT_EQ(planet().StructureOfKind(1)->Level(), 1);
    EXPECT_EQ(planet().data().structureLevels,
              (std::vector<std::int32_t>{12, 1, 6, 0, 0, 0, 0, 0}));
    Seconds(1.0f);
    EXPECT_EQ(Detail("StructureSelection/SelectionLevel/Text"), "1");
    EXPECT_EQ(Button(1).currentState, StructButton::bought);
    EXPECT_EQ(Label(2), third.structureName);
}

TEST_F(StructureShopTest, OnlyTheNextKindCanBeBuilt) {
    OpenShop(0, {12}, MegaInt(1.0e9f));
    const MegaInt money = level().Money();
    shop().BuyNewStructure(0);  // already built
    shop().BuyNewStructure(2);  // out of order
    shop().BuyNewStructure(5);  // no slot
    EXPECT_EQ(level().Money(), money);
    EXPECT_EQ(planet().currentStructures.size(), 1u);
    shop().BuyNewStructure(1);
    shop().BuyNewStructure(1);  // a second press before the list is rebuilt
    EXPECT_EQ(planet().currentStructures.size(), 2u);
    EXPECT_EQ(level().Money(), money - PlanetMan::StructCostAtLv(1, 1));
}

}  // namespace
}  // namespace game::testing
