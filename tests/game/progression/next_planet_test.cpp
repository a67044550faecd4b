// The move to the next planet, field by field: a well-played game on the second planet
// moves to the third, and every value of the progress record is either started afresh or
// carried along, the managers that show them with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "game/shops/ship_cargo_man.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"

namespace game::testing {
namespace {

class NextPlanet : public MenuTest {};

// The story may add to these lists on the new planet; what was there stays.
template <typename T>
bool Has(const std::vector<T>& list, const T& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

TEST_F(NextPlanet, ResetsTheEconomyAndKeepsTheColony) {
    // These three are named because the same values are written to the save and compared after the
    // move.
    const std::vector<bool> former{true, false, true};
    const std::vector<bool> ark{true, false, false, false, false, false, false, false, false};
    const std::vector<float> volumes{0.9f, 0.4f, 0.3f, 0.2f, 0.1f};
    // The saved values are chosen to differ from those a reset gives, such as money 5e7 against
    // 1200 and percent damage 0.4 against 1.35, so a field that the move leaves alone fails its
    // check.
    WriteSave([&](SaveData& s) {
        OtherData& o = s.otherData;
        s.planetData.planetLevel = 1;
        s.planetData.structureLevels = {25, 18, 12, 6, 2, 0, 0, 0};
        o.currentLevel = 40;
        o.money = MegaInt(5e7f);
        o.citizens = MegaInt(6000);
        o.citizensAwait = MegaInt(900);
        o.shipUpgradeLevels = {3, 2, 1, 4};
        o.fleetUpgrades = 3;
        o.repairUpgrades = 2;
        o.reactorLevels = {6, 4, 2};
        o.powerupQuants = {2, 1, 0, 3};
        o.precentDamMult = 0.4f;
        o.formerUpgradeStatuses = former;
        o.arkUpgradeStatuses = ark;
        o.soundVolumes = volumes;
        o.readSpeechNames = {"Ach00 Machine Gun"};
        o.progressInts = {1, 2};
        o.lastStoryIndex = 3;
        o.tipsActive = false;
        o.controlScheme = ControlSchemes::Point;
    });
    ASSERT_TRUE(Start());
    DataMan& data = *DataMan::instance;
    // Minerals and a stray bullet are put in after the start so that the checks for emptied cargo
    // and removed bullets have something to detect; the ASSERT makes sure of the cargo.
    ShipCargoMan::instance->AddMineral(0);
    ShipCargoMan::instance->AddMineral(1);
    ASSERT_GT(ShipCargoMan::instance->FullSlots(), 0);
    LevelMan::BulletHolder->gameObject().CreateChild("StrayBullet");

    // The level has to be raised before NextPlanet runs: the starting money is 600 times this
    // number, so 2 gives the 1200 expected below, where 1 would give 600.
    data.planetData.planetLevel = 2;  // as the launch raises it
    data.NextPlanet();
    Frames(1);
    // These are references, and the checks below are lambdas that capture by reference, so both
    // tables read the state when the loops at the end call them, after the move and one frame.
    const OtherData& o = data.otherData;
    const LevelMan& level = *LevelMan::instance;

    struct Field {
        const char* name;
        std::function<bool()> holds;
    };
    // Several checks read a manager as well as the record, since the two could drift apart: level
    // 0 has to hold in otherData and in LevelMan, and one ship means fleetUpgrades at 0 and a
    // fleet of size 1.
    const Field reset[] = {
        {"level 0", [&] { return o.currentLevel == 0 && level.Level() == 0; }},
        {"money 600 x planet", [&] { return level.Money() == MegaInt(1200); }},
        {"settlers awaiting 0", [&] { return o.citizensAwait == MegaInt(0); }},
        {"no structures",
         [&] { return data.planetData.structureLevels == std::vector<std::int32_t>(8, 0); }},
        {"no income", [&] { return o.damagePerTick == MegaInt(0); }},
        {"ship upgrades", [&] { return o.shipUpgradeLevels == std::vector<int>(4, 0); }},
        {"one ship", [&] { return o.fleetUpgrades == 0 && ShipMan::instance->fleet.size() == 1; }},
        {"5.2 s repairs",
         [&] { return o.repairUpgrades == 0 && ShipyardUpgradeMan::repairTime == 5.2f; }},
        {"reactor levels", [&] { return o.reactorLevels == std::vector<int>(3, 0); }},
        {"health to the new total",
         [&] {
             // Two equalities together: the health is full, and the maximum is the total that
             // GetTotalHealth gives after the reset, not one left over from reactor levels 6, 4
             // and 2.
             return level.Health() == level.MaxHealth() &&
                    level.MaxHealth() == ReactorUpgradeMan::GetTotalHealth(0);
         }},
        {"cargo emptied", [&] { return ShipCargoMan::instance->FullSlots() == 0; }},
        {"powerups emptied", [&] { return o.powerupQuants == std::vector<int>(4, 0); }},
        {"bullets removed", [&] { return LevelMan::BulletHolder->Children().empty(); }},
        {"percent damage 1.35", [&] { return o.precentDamMult == 1.35f; }},
    };
    // For the Ark, the flags alone would not show that an upgrade still counts. The first one is
    // set in the save, so its factor must also still be 1.1 after the move.
    const Field kept[] = {
        {"the planet", [&] { return data.planetData.planetLevel == 2; }},
        {"settlers", [&] { return level.Citizens() == MegaInt(6000); }},
        {"Ark upgrades",
         [&] { return o.arkUpgradeStatuses == ark && ArkUpgradeMan::ArkUpgrades[0] == 1.1f; }},
        {"former upgrades", [&] { return o.formerUpgradeStatuses == former; }},
        {"settings", [&] { return o.soundVolumes == volumes && !o.tipsActive; }},
        {"controls", [&] { return o.controlScheme == ControlSchemes::Point; }},
        {"story",
         [&] {
             return o.lastStoryIndex == 3 &&
                    Has(o.readSpeechNames, std::string("Ach00 Machine Gun"));
         }},
        {"progress", [&] { return Has(o.progressInts, 1) && Has(o.progressInts, 2); }},
    };
    // EXPECT inside the loops lets one run report each field that fails, by name, instead of
    // stopping at the first.
    for (const Field& f : reset) EXPECT_TRUE(f.holds()) << "reset: " << f.name;
    for (const Field& f : kept) EXPECT_TRUE(f.holds()) << "kept: " << f.name;
    EXPECT_TRUE(engine::Log::Contains("saving - New Planet"));
}

}  // namespace
}  // namespace game::testing
