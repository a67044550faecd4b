// The main scene started on a save holding one value far outside its range, headless: the
// value is brought back into range before anything is built from it (a fleet of at most
// the shipyard's ladder, prices and health at a bounded level, so the start is quick and
// nothing overflows under the sanitizers), one log line says so, and nothing else of the
// saved game changes.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/app.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/structure.hpp"
#include "game/fleet/fleet_upgrades.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/save_file.hpp"
#include "game/progression/save_ranges.hpp"
#include "game/scene/scenes.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "support/scratch_folder.hpp"

namespace game::testing {
namespace {

struct StartCase {
    const char* name;
    std::function<void(SaveData&)> damage;
    std::function<void(SaveData&)> expect;  // the record as it should be in play
    const char* field;                      // named by the one log line
};

class SaveRangesAtStart : public ::testing::TestWithParam<StartCase> {
protected:
    void TearDown() override { app_.reset(); }

    // A game on level 1 of the first planet, saved an hour in the future so no offline
    // payout adds to the money.
    static SaveData Base() {
        SaveData save = FreshSaveData(FreshGameSettings{}, std::chrono::system_clock::now());
        save.otherData.currentLevel = 1;
        save.otherData.lastPlayed += std::chrono::hours(1);
        save.otherData.lastPlayed =
            std::chrono::time_point_cast<std::chrono::seconds>(save.otherData.lastPlayed);
        return save;
    }

    void Start(const SaveData& save) {
        ASSERT_TRUE(SaveFile(scratch_.path()).Write(save));
        engine::Log::Clear();
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = scratch_.path().string();
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app_ = std::make_unique<engine::App>(o);
        ASSERT_TRUE(app_->Init());
        app_->AddSubsystem<engine::Physics>();
        app_->AddSubsystem<engine::AudioSystem>();
        engine::AddInterface(*app_);
        RegisterScenes(*app_);
        app_->LoadScene(kMainScene);
        for (int i = 0; i < 3; ++i) app_->Frame(1.0f / 30.0f);
    }

    ScratchFolder scratch_{"save-ranges"};
    std::unique_ptr<engine::App> app_;
};

TEST_P(SaveRangesAtStart, TheValueIsHeldToItsRangeAndNothingElseChanges) {
    const StartCase& c = GetParam();
    SaveData save = Base();
    c.damage(save);
    Start(save);
    ASSERT_NE(DataMan::instance, nullptr);
    const DataMan& data = *DataMan::instance;

    // What keeps the start short: a fleet no larger than the ladder allows and a level
    // whose prices and health are powers of bounded length.
    ASSERT_NE(ShipMan::instance, nullptr);
    EXPECT_LE(ShipMan::instance->fleet.size(),
              static_cast<std::size_t>(FleetUpgrades::kCountSteps + 1));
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
    // The planet recomputes its income from the structures it builds, and the opening's
    // save stamps its time.
    expected.otherData.damagePerTick = data.otherData.damagePerTick;
    expected.otherData.lastPlayed = data.otherData.lastPlayed;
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
                  [](SaveData& s) { s.otherData.fleetUpgrades = FleetUpgrades::kCountSteps; },
                  "otherData.fleetUpgrades"},
        StartCase{"AHundredThousandShips", [](SaveData& s) { s.otherData.fleetUpgrades = 100000; },
                  [](SaveData& s) { s.otherData.fleetUpgrades = FleetUpgrades::kCountSteps; },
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
