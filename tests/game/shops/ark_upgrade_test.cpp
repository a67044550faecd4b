// The Ark: its prices, the purchase that wants strictly more settlers than the price, the
// upgrades restored from a save with their multipliers and the satellite, and the launch:
// refused before the planet's wave and under attack, warned first, then carried out, and
// from the last planet a fresh start on the same world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/payout_ui_man.hpp"
#include "game/progression/satellite.hpp"
#include "game/progression/satellite_man.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shops/ark_upgrade_man.hpp"

namespace game::testing {
namespace {

TEST(ArkPrices, TwelveHundredSettlersTimesEightyTwoPerUpgrade) {
    const std::pair<int, double> cases[] = {{0, 1200.0},
                                            {1, 98400.0},
                                            {4, 1200.0 * std::pow(82.0, 4)},
                                            {8, 1200.0 * std::pow(82.0, 8)}};
    for (const auto& [index, expected] : cases) {
        const MegaInt price = ArkUpgradeMan::GetCostAtIndex(index);
        // A price is split into val and a power of ten, so log10(val) + power is the logarithm of
        // the whole price. Comparing logarithms lets one tolerance serve both 1200 and the ninth
        // price near 2.5e18: 1e-5 here is about 0.002 percent of the price.
        EXPECT_NEAR(std::log10(static_cast<double>(price.val)) + price.power, std::log10(expected),
                    1e-5)
            << index;
        EXPECT_EQ(ArkUpgradeMan::GetCostAtIndexAsString(index), price.ToString() + " Settlers");
    }
}

// Drives the Ark's menu in a started game. The accessors look up the managers at each call, so
// they follow the game that StartAt started last; a reference kept from before app_.reset() would
// not.
class Ark : public MenuTest {
protected:
    ArkUpgradeMan& ark() const { return *ArkUpgradeMan::instance; }
    LevelMan& level() const { return *LevelMan::instance; }
    OtherData& data() const { return DataMan::instance->otherData; }
    int Planet() const { return DataMan::instance->planetData.planetLevel; }

    // A saved game at `levelNumber` on planet `planet`.
    bool StartAt(int planet, int levelNumber, const std::function<void(SaveData&)>& edit = {}) {
        // The save has to be written before Start, which loads it. The edit runs last, so a test
        // can override the planet and the level as well; an empty edit is skipped.
        WriteSave([&](SaveData& s) {
            s.planetData.planetLevel = planet;
            s.otherData.currentLevel = levelNumber;
            if (edit) edit(s);
        });
        return Start();
    }

    // What the planet's core said last (the dialogue box's newest speech).
    std::string CoreSaid() {
        // Half a second of game time passes before the box is read, so each call also moves the
        // game on.
        Seconds(0.5f);
        const SpeechScptObj& s = TextBoxMan::instance->currentSpeechFull;
        // Another speaker, or no speech at all, gives an empty string, which fails the comparison
        // with the expected sentence instead of passing for the core's.
        if (s.speechGroups.empty() || s.speechGroups[0].currentSpeaker != Speaker::Core) return {};
        return s.speechGroups[0].speechText;
    }

    // How many of the sounds played so far were `clip`.
    int Played(const std::string& clip) const {
        // Counts by clip name over the audio sources on the master sound player's object. The
        // total includes sounds from before the tested step, so a test compares the count before
        // and after a press.
        int n = 0;
        for (const engine::AudioSource* a :
             SoundPlayer::Master()->gameObject().GetComponents<engine::AudioSource>())
            if (a->Clip() && a->Clip()->Name() == clip) ++n;
        return n;
    }

    bool WarningShown() const {
        const engine::GameObject* warn = ark().menu->Find("LaunchMenu/Warn");
        // A missing object reads as not shown, so a changed path fails the check instead of
        // dereferencing null.
        return warn && warn->ActiveSelf();
    }
};

TEST_F(Ark, TheLaunchWaitsForThePlanetsWaveAndWarnsFirst) {
    struct Case {
        int planet;
        int level;
        bool opens;  // else the core names the wave
    };
    // Each planet is tried on both sides of its boundary: at level 10, 15 or 30 the launch is
    // still refused, and one level later it opens.
    const Case cases[] = {{0, 10, false}, {0, 11, true},  {1, 15, false},
                          {1, 16, true},  {2, 30, false}, {2, 31, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("planet " + std::to_string(c.planet) + " level " + std::to_string(c.level));
        ASSERT_TRUE(StartAt(c.planet, c.level));
        ark().BtnLaunch();
        if (c.opens) {
            EXPECT_TRUE(ark().LaunchWarning());
            EXPECT_TRUE(WarningShown());
            EXPECT_FALSE(ark().Launching()) << "the first press only warns";
        } else {
            // The wave number comes from ArkAvailableAt, the same source the game has, so this
            // checks the sentence while the table above fixes the boundary.
            EXPECT_EQ(CoreSaid(), "Unable to launch before the completion of wave " +
                                      std::to_string(level().ArkAvailableAt()));
            EXPECT_FALSE(ark().LaunchWarning());
            EXPECT_FALSE(ark().Launching());
        }
        EXPECT_EQ(Planet(), c.planet);
        // Ends this game before the next case writes its own save and starts again.
        app_.reset();
    }
}

TEST_F(Ark, TheSecondPressLaunchesTheColonyToTheNextPlanet) {
    // The money and structure levels are well above a new planet's start, so the 600 expected
    // after the launch cannot be money carried over.
    ASSERT_TRUE(StartAt(0, 11, [](SaveData& s) {
        s.otherData.citizens = MegaInt(500);
        s.otherData.citizensAwait = MegaInt(700);
        s.otherData.money = MegaInt(90000);
        s.planetData.structureLevels = {12, 4, 0, 0, 0, 0, 0, 0};
    }));
    ark().BtnLaunch();
    // The welcome back's payout brought a few more settlers to the pad.
    const MegaInt boarding = level().Citizens() + level().CitizensAwait();
    // The first press has raised the warning, so this one confirms it. The settlers are summed
    // between the two presses because the payout can lift them above the saved 500 + 700.
    ark().BtnLaunch();
    EXPECT_TRUE(ark().Launching());
    // One second in, the launch is under way: the menu group is hidden and takes no input, but the
    // planet has not changed yet.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(ark().menuGroup->Alpha(), 0.0f) << "the menus make way for the Ark";
    EXPECT_FALSE(ark().menuGroup->Interactable());
    EXPECT_TRUE(level().payoutUIMan->payoutList.empty());
    EXPECT_EQ(Planet(), 0) << "the world changes when the Ark has gone";

    // Five more seconds make six in all, enough for the launch to finish and the menus to come
    // back.
    Seconds(5.0f);
    EXPECT_FALSE(ark().Launching());
    EXPECT_FLOAT_EQ(ark().menuGroup->Alpha(), 1.0f);
    EXPECT_TRUE(ark().menuGroup->Interactable());
    EXPECT_EQ(Planet(), 1);
    // Together with the zero below, this shows the awaiting settlers were moved into the bank,
    // neither lost nor counted twice.
    EXPECT_EQ(level().Citizens(), boarding) << "the settlers awaiting transport boarded";
    EXPECT_EQ(level().CitizensAwait(), MegaInt(0));
    EXPECT_EQ(level().Level(), 0);
    EXPECT_EQ(level().Money(), MegaInt(600));
    const std::vector<int>& blocks = data().progressInts;
    EXPECT_NE(std::find(blocks.begin(), blocks.end(), 9), blocks.end()) << "block 9 unlocked";
    EXPECT_TRUE(engine::Log::Contains("saving - New Planet"));
}

TEST_F(Ark, NoLaunchWhileALevelRuns) {
    ASSERT_TRUE(StartAt(0, 11));
    ark().BtnLaunch();
    ASSERT_TRUE(ark().LaunchWarning());
    // The attack begins after the warning is up, so it is the confirming press that gets refused.
    level().SetInLevel(true);
    // Taken just before the press, so the check below asks for exactly one more failure sound.
    const int fails = Played(upgrade_sounds::kBuyFail);
    ark().BtnLaunch();
    EXPECT_FALSE(ark().Launching());
    EXPECT_EQ(Played(upgrade_sounds::kBuyFail), fails + 1);
    EXPECT_EQ(CoreSaid(),
              "Unable to launch while  under attack.\nPause the beacon in the upper left and then "
              "neutralise the threat.");
    level().SetInLevel(false);
    // The level has ended and six seconds is as long as a full launch takes in the test above, so
    // a refused press that was merely put off would show up as a new planet.
    Seconds(6.0f);
    EXPECT_EQ(Planet(), 0);
}

TEST_F(Ark, FromTheLastPlanetTheSameWorldStartsAfresh) {
    // Planet 6 has no successor, so the launch keeps the planet number and resets the rest. The
    // 3600 expected here and the 600 on planet 1 are both 600 times the planet's number.
    ASSERT_TRUE(StartAt(6, 191, [](SaveData& s) {
        s.otherData.money = MegaInt(1e9f);
        s.planetData.structureLevels = {30, 20, 10, 5, 2, 1, 0, 0};
    }));
    ark().BtnLaunch();
    ark().BtnLaunch();
    Seconds(6.0f);
    EXPECT_EQ(Planet(), 6);
    EXPECT_EQ(level().Level(), 0);
    EXPECT_EQ(level().Money(), MegaInt(3600));
    EXPECT_EQ(DataMan::instance->planetData.structureLevels, std::vector<std::int32_t>(8, 0));
}

TEST_F(Ark, AnUpgradeWantsStrictlyMoreSettlersThanItsPrice) {
    struct Case {
        float settlers;
        bool buys;
        float left;
    };
    // Equal settlers are refused and all 1200 stay; with 1201 the price is taken and 1 is left.
    for (const Case c : {Case{1200.0f, false, 1200.0f}, Case{1201.0f, true, 1.0f}}) {
        SCOPED_TRACE(c.settlers);
        ASSERT_TRUE(
            StartAt(0, 3, [&](SaveData& s) { s.otherData.citizens = MegaInt(c.settlers); }));
        // The purchase acts on the current selection, so the upgrade has to be selected before the
        // buy button is pressed.
        ark().SetNewSelection(0);
        EXPECT_EQ(ark().textBuyBtn->text, c.buys ? "Purchase:\n" + MegaInt(1200).ToString()
                                                 : std::string("Not Enough Settlers"));
        ark().BtnAttemptBuy();
        EXPECT_EQ(level().Citizens(), MegaInt(c.left));
        EXPECT_EQ(ark().Unlocked(0), c.buys);
        EXPECT_FLOAT_EQ(ArkUpgradeMan::ArkUpgrades[0], c.buys ? 1.1f : 1.0f);
        EXPECT_EQ(LastSound(), c.buys ? upgrade_sounds::kBuySuccess : upgrade_sounds::kBuyFail);
        if (c.buys) {
            // One purchase leaves a record with a flag for all nine upgrades, the unbought ones
            // included.
            EXPECT_EQ(data().arkUpgradeStatuses.size(), 9u);
            EXPECT_TRUE(data().arkUpgradeStatuses[0]) << "written into the save record";
            EXPECT_FLOAT_EQ(ark().buttons[0]->Alpha(), 0.1f);
            EXPECT_FALSE(ark().buttons[0]->Interactable());
            // The purchase clears the selection, so the label asks for a new one.
            EXPECT_EQ(ark().textBuyBtn->text, "Select Upgrade");
        }
        app_.reset();
    }
}

TEST_F(Ark, ASavedGameRestoresItsUpgradesAndTheSatellite) {
    ASSERT_TRUE(StartAt(0, 3, [](SaveData& s) {
        s.otherData.arkUpgradeStatuses = {true,  false, false, false, false,
                                          false, false, false, true};
    }));
    for (std::size_t i = 0; i < ArkUpgradeMan::kSlots; ++i) {
        const bool bought = i == 0 || i == 8;
        EXPECT_FLOAT_EQ(ArkUpgradeMan::ArkUpgrades[i], bought ? 1.1f : 1.0f) << i;
        // The multipliers are walked up to kSlots, and this guard keeps the index inside the list
        // of buttons should that be shorter.
        if (i < ark().buttons.size()) {
            EXPECT_FLOAT_EQ(ark().buttons[i]->Alpha(), bought ? 0.1f : 1.0f) << i;
        }
    }
    EXPECT_EQ(ark().totoalUnlockedUpgrades, 2);
    // From 3 (two bought and one) of nine: step 2, the second texture tier and model part.
    const Satellite& sat = *SatelliteMan::instance->satellites[SatelliteMan::ark];
    EXPECT_EQ(sat.CurrentMatLevel, 1);
    const std::string shown = [&] {
        std::string s;
        // Writes one digit per model slot, 1 for an active part; an empty slot counts as 0. The
        // expected 1100 means that the second part joins the first and does not replace it.
        for (const auto& m : sat.models) s += m && m->ActiveSelf() ? '1' : '0';
        return s;
    }();
    EXPECT_EQ(shown, "1100");
}

}  // namespace
}  // namespace game::testing
