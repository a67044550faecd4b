// The main scene started on a save holding one value far outside its range, headless: the
// value is brought back into range before anything is built from it (a fleet of at most
// the shipyard's ladder, prices and health at a bounded level, so the start is quick and
// nothing overflows under the sanitizers), one log line says so, and nothing else of the
// saved game changes.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/log.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/structure.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/progress_manager.hpp"
#include "game/progression/save_file.hpp"
#include "game/progression/save_ranges.hpp"
#include "game/progression/speech_catalogue.hpp"
#include "game/shell/glow_ui.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"

namespace game::testing {
namespace {

struct StartCase {
    const char* name;
    std::function<void(SaveData&)> damage;
    std::function<void(SaveData&)> expect;  // the record as it should be in play
    const char* field;                      // named by the one log line
};

class SaveRangesAtStart : public MenuTest, public ::testing::WithParamInterface<StartCase> {
protected:
    // The menus' game on level 1 of the first planet, saved an hour in the future so no
    // offline payout adds to the money, with the case's value put in. It has heard every
    // speech and seen level 1's story step, so its load tells nothing new.
    SaveData WriteDamagedSave(const StartCase& c) {
        SaveData written;
        WriteSave([&](SaveData& s) {
            s.otherData.lastPlayed = std::chrono::time_point_cast<std::chrono::seconds>(
                s.otherData.lastPlayed + std::chrono::hours(1));
            for (const SpeechScptObj& speech :
                 LoadSpeechCatalogue(std::filesystem::path(HALCYRA_ASSETS_DIR) / "speeches"))
                s.otherData.readSpeechNames.push_back(speech.name);
            s.otherData.progressInts = {ProgressManager::kStructuresBlock};
            s.otherData.glowsShown = {GlowUI::kStructures};
            c.damage(s);
            written = s;
        });
        engine::Log::Clear();
        return written;
    }
};

TEST_P(SaveRangesAtStart, TheValueIsHeldToItsRangeAndNothingElseChanges) {
    const StartCase& c = GetParam();
    const SaveData save = WriteDamagedSave(c);
    ASSERT_TRUE(Start());
    ASSERT_NE(DataMan::instance, nullptr);
    const DataMan& data = *DataMan::instance;

    // What keeps the start short: a fleet no larger than the ladder allows and a level
    // whose prices and health are powers of bounded length.
    ASSERT_NE(ShipMan::instance, nullptr);
    EXPECT_LE(ShipMan::instance->fleet.size(),
              static_cast<std::size_t>(ShipyardUpgradeMan::kCountSteps + 1));
    EXPECT_EQ(ShipMan::instance->fleet.size(),
              static_cast<std::size_t>(ShipMan::instance->FleetSize()));
    EXPECT_LE(LevelMan::instance->Level(), kMaxLevel);
    for (const auto& s : PlanetMan::instance->currentStructures) {
        EXPECT_LE(s->Level(), kMaxLevel);
        EXPECT_GT(PlanetMan::StructCostAtLv(s->Level() + 25, s->structIndex), MegaInt(0));
    }
    EXPECT_GT(EnemiesMan::instance->EnemyHealthAtLevel(LevelMan::instance->Level() + 10),
              MegaInt(0));
    EXPECT_GT(ReactorUpgradeMan::instance->totalHealth, MegaInt(0));

    EXPECT_EQ(engine::Log::Count(std::string("saved game: ") + c.field + " is out of range"), 1u);
    SaveData expected = save;
    c.expect(expected);
    // The planet recomputes its income from the structures it builds, the opening's save
    // stamps its time, and the frames run count as play on the planet loaded, at its income.
    expected.otherData.damagePerTick = data.otherData.damagePerTick;
    expected.otherData.lastPlayed = data.otherData.lastPlayed;
    PlayStatistics& played = expected.otherData.statistics;
    const PlayStatistics& counted = data.otherData.statistics;
    played.secondsPlayed = counted.secondsPlayed;
    played.sinceSample = counted.sinceSample;
    played.bestIncomePerSecond = counted.bestIncomePerSecond;
    played.planetsReached = counted.planetsReached;
    // Compared as the file would hold them, so a difference reads as the field it is in.
    SaveData live = expected;
    live.planetData = data.planetData;
    live.otherData = data.otherData;
    EXPECT_EQ(SaveToJson(live).dump(1), SaveToJson(expected).dump(1));
}

INSTANTIATE_TEST_SUITE_P(
    OutOfRange, SaveRangesAtStart,
    ::testing::Values(
        StartCase{"TheLargestFleet", [](SaveData& s) { s.otherData.fleetUpgrades = INT_MAX; },
                  [](SaveData& s) { s.otherData.fleetUpgrades = ShipyardUpgradeMan::kCountSteps; },
                  "otherData.fleetUpgrades"},
        StartCase{"AHundredThousandShips", [](SaveData& s) { s.otherData.fleetUpgrades = 100000; },
                  [](SaveData& s) { s.otherData.fleetUpgrades = ShipyardUpgradeMan::kCountSteps; },
                  "otherData.fleetUpgrades"},
        StartCase{
            "ALevelNearTwoToThe31", [](SaveData& s) { s.otherData.currentLevel = INT_MAX - 1; },
            [](SaveData& s) { s.otherData.currentLevel = kMaxLevel; }, "otherData.currentLevel"},
        StartCase{"AStructureLevelNearTwoToThe31",
                  [](SaveData& s) { s.planetData.structureLevels[1] = INT_MAX; },
                  [](SaveData& s) { s.planetData.structureLevels[1] = kMaxLevel; },
                  "planetData.structureLevels[1]"},
        StartCase{"AReactorHealthLevelNearTwoToThe31",
                  [](SaveData& s) { s.otherData.reactorLevels[0] = INT_MAX; },
                  [](SaveData& s) { s.otherData.reactorLevels[0] = kMaxLevel; },
                  "otherData.reactorLevels[0]"},
        StartCase{"APlanetPastTheModels", [](SaveData& s) { s.planetData.planetLevel = 99; },
                  [](SaveData& s) { s.planetData.planetLevel = 6; }, "planetData.planetLevel"},
        StartCase{"AStoryBossPastTheStory", [](SaveData& s) { s.otherData.currentBossLevel = 99; },
                  [](SaveData& s) { s.otherData.currentBossLevel = 7; },
                  "otherData.currentBossLevel"},
        StartCase{"NegativeMoney", [](SaveData& s) { s.otherData.money = MegaInt::Raw(-5.0f, 0); },
                  [](SaveData& s) { s.otherData.money = MegaInt(); }, "otherData.money"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
