// Every constant and array of the balance table against the tuning table (the
// expected values are written out here, not read from the header).
#include "game/core/balance_vars.hpp"

#include <gtest/gtest.h>

#include <array>
#include <type_traits>

namespace game {
namespace {

// Checks one constant twice. The static_assert compares its declared type, const included, so
// turning a float into an int stops the build; EXPECT_EQ then compares the value exactly, without
// tolerance. Write float values with the f suffix: 1.35 without it is a double, and the float
// 1.35f compared with it is unequal. The macro expands to two statements, so it needs a braced
// scope. A type with a comma in it, such as std::array<float, 4>, would be split into two macro
// arguments.
#define EXPECT_SCALAR(name, type, value)                                    \
    static_assert(std::is_same_v<decltype(BalanceVars::name), const type>); \
    EXPECT_EQ(BalanceVars::name, value) << #name

// All 84 scalar constants, in the table's order.
TEST(BalanceVars, ScalarsHaveTheirTypesAndValues) {
    EXPECT_SCALAR(incomeCit_Mult, float, 140.0f);
    // 0.1 has no exact float form, yet exact equality holds: both sides round the same decimal to
    // the same nearest float.
    EXPECT_SCALAR(health_DeathRegenPercent, float, 0.1f);
    EXPECT_SCALAR(enmBoss_DamMultMax, float, 1.35f);
    EXPECT_SCALAR(enmBoss_DamMultDrop, float, 0.35f);
    EXPECT_SCALAR(enmBoss_DamMultMin, float, 0.4f);
    // The type counts as much as the number here: 150.0f in the table would compare equal to 150,
    // and only the type check would reject it.
    EXPECT_SCALAR(level_Max, int, 150);
    EXPECT_SCALAR(enmSpawn_OtherEnemySpawnChance, float, 0.125f);
    EXPECT_SCALAR(enmSpawn_TimerLowEnd, float, 110.0f);
    EXPECT_SCALAR(enmSpawn_TimerHighEnd, float, 250.0f);
    EXPECT_SCALAR(enmSpawn_CurrentlySpawnedMult, float, 0.3f);
    EXPECT_SCALAR(enmSpawn_TotalToSpawnMult, float, 1.25f);
    EXPECT_SCALAR(enmSpawnCount_MinPerLevel, float, 5.2f);
    EXPECT_SCALAR(enmSpawnCount_BossBonus, float, 3.5f);
    EXPECT_SCALAR(enmSpawnCount_LevelIncrease, float, 8.5f);
    EXPECT_SCALAR(enmHealth_Base, float, 54.0f);
    // mega_int_test.cpp uses this factor with the base 54 above, as 54 × 1.53^3, but with its own
    // literals, so a retune here does not reach that test.
    EXPECT_SCALAR(enmHealth_Pow, float, 1.53f);
    EXPECT_SCALAR(enmHealth_BossLevel, int, 3);
    EXPECT_SCALAR(playerShip_DamBase, float, 50.0f);
    EXPECT_SCALAR(playerShip_DamHealthMult, float, 40.0f);
    EXPECT_SCALAR(powerDptMult_Gamma, int, 600);
    EXPECT_SCALAR(story_LevelMod, float, 0.38f);
    EXPECT_SCALAR(incomeAway_TimePow, float, 0.8f);
    EXPECT_SCALAR(enmDrop_CoinChance, float, 1.7f);
    EXPECT_SCALAR(enmDrop_MineralChance, float, 0.84f);
    EXPECT_SCALAR(enmDrop_PowerupChance, float, 0.05f);
    EXPECT_SCALAR(enmDrop_AugChance, float, 0.19f);
    EXPECT_SCALAR(enmDrop_AugDropTime, float, 7.5f);
    EXPECT_SCALAR(enmDropOther_CoinChance, float, 2.5f);
    EXPECT_SCALAR(enmDropOther_MineralChance, float, 2.3f);
    EXPECT_SCALAR(enmDropOther_PowerupChance, float, 0.18f);
    EXPECT_SCALAR(enmDrop_BossMult, float, 1.7f);
    EXPECT_SCALAR(enmBoss_LevelBonus, int, 7);
    EXPECT_SCALAR(enm_HealthToDam, float, 1.1f);
    EXPECT_SCALAR(enmOther_HealthToDam, float, 0.4f);
    EXPECT_SCALAR(incomeCoin_MultIncome, float, 4.5f);
    EXPECT_SCALAR(incomeCoin_MultHealth, float, 1.1f);
    EXPECT_SCALAR(enmHealth_BossMult, float, 0.45f);
    EXPECT_SCALAR(enmHealth_OtherMult, float, 1.3f);
    // A whole number held as a float: arithmetic on it stays in floating point, where an int would
    // divide with truncation. The type check keeps that from changing unnoticed.
    EXPECT_SCALAR(enmVivoz_WaveCount, float, 3.0f);
    EXPECT_SCALAR(enmVivoz_bulletSpeed, float, 0.89f);
    EXPECT_SCALAR(enmVivoz_bulletSpawnTimer, float, 2.8f);
    EXPECT_SCALAR(enmVivoz_bulletSpawnTimerAddition, float, 5.6f);
    EXPECT_SCALAR(enmVivoz_bulletSpawnOrbDestMult, float, 0.4f);
    EXPECT_SCALAR(enmVivoz_bulletDam, float, 0.027f);
    EXPECT_SCALAR(enmVivoz_BossDam, float, 0.0017f);
    EXPECT_SCALAR(enmVivoz_BulletsToKill, float, 28.0f);
    EXPECT_SCALAR(enmVivozOrb_BulletsToKill, float, 4.0f);
    EXPECT_SCALAR(enmVen_BossDamPercent, float, 0.05f);
    EXPECT_SCALAR(enmVen_BulletsToKill, float, 40.0f);
    EXPECT_SCALAR(enmEnr_LaserFireRate, int, 26);
    EXPECT_SCALAR(enmEnr_BullFireRate, int, 5);
    // The smallest value in the list. A comparison with a fixed tolerance such as 0.00001 would
    // accept even zero here, while the exact one does not.
    EXPECT_SCALAR(enmEnr_BullPercent, float, 0.000003f);
    EXPECT_SCALAR(enmEnr_RodDamPercent, float, 0.012f);
    EXPECT_SCALAR(enmEnr_LaserDamPercent, float, 0.013f);
    EXPECT_SCALAR(enmRnr_BulletsToKill, float, 24.0f);
    EXPECT_SCALAR(enmElRe_RodDamPercent, float, 0.003f);
    EXPECT_SCALAR(enmElRe_LaserDamPercent, float, 0.011f);
    EXPECT_SCALAR(playerStruct_TimeToDamage, float, 115.0f);
    EXPECT_SCALAR(playerStruct_ReductionToTime, float, 3.0f);
    EXPECT_SCALAR(playerStruct_DamageToActualMult, float, 5.0f);
    EXPECT_SCALAR(playerStruct_unlockLevel, int, 10);
    EXPECT_SCALAR(playerStruct_CostBase, float, 120.0f);
    // Together with the base 120 above, this is the pair behind the cost curve in
    // mega_int_test.cpp: 120 × 1.15 gives 138 after one step.
    EXPECT_SCALAR(playerStruct_CostMult, float, 1.15f);
    EXPECT_SCALAR(bullAug_SplitCount, float, 6.0f);
    EXPECT_SCALAR(powerBolt_DptMult, float, 1.5f);
    EXPECT_SCALAR(powerBolt_Time, float, 6.0f);
    EXPECT_SCALAR(pow_InvunTime, float, 8.0f);
    EXPECT_SCALAR(upgradeStructure_CostBase, float, 280.0f);
    EXPECT_SCALAR(upgradeStructure_CostMult, float, 7.2f);
    EXPECT_SCALAR(upgradeReactor_CostBase, float, 1380.0f);
    EXPECT_SCALAR(upgradeReactor_CostMult, float, 1.65f);
    EXPECT_SCALAR(upgradeReactor_maxRegenLevel, float, 40.0f);
    EXPECT_SCALAR(upgradeReactor_maxRegenSec, float, 1.5f);
    EXPECT_SCALAR(health_ReactorMultForTotal, float, 0.54f);
    EXPECT_SCALAR(upgradeShip_CostBase, float, 1540.0f);
    EXPECT_SCALAR(upgradeShip_CostMult, float, 6.5f);
    EXPECT_SCALAR(incomeMineral_OverallBonus, float, 1.4f);
    EXPECT_SCALAR(incomeMineral_MultiSalePow, float, 1.03f);
    EXPECT_SCALAR(upgradeShipyard_CostBase, float, 5100.0f);
    EXPECT_SCALAR(upgradeShipyard_CostMult, float, 1210.0f);
    EXPECT_SCALAR(upgradeArk_CostInit, float, 1200.0f);
    EXPECT_SCALAR(upgradeArk_CostMult, float, 82.0f);
    EXPECT_SCALAR(health_ColliderMultForHeal, float, 0.85f);
    EXPECT_SCALAR(level_CostToSkipMult, float, 10.0f);
}

TEST(BalanceVars, ArraysHaveTheirElementsInOrder) {
    {
        // The expected array needs a name because a braced list inside EXPECT_EQ would be split at
        // its commas into extra macro arguments. The enclosing block lets the next array reuse
        // that name with another type.
        constexpr std::array<float, 4> expected{47.0f, 50.0f, 53.0f, 56.0f};
        // decltype keeps the const of the table's member, so remove_cv_t strips it before the
        // comparison. The length is part of the type: a fifth element in the table fails here at
        // compile time.
        static_assert(
            std::is_same_v<std::remove_cv_t<decltype(BalanceVars::upgradeShip_DmgPercent)>,
                           std::array<float, 4>>);
        // std::array compares element by element, so two swapped values fail as surely as a wrong
        // one.
        EXPECT_EQ(BalanceVars::upgradeShip_DmgPercent, expected) << "upgradeShip_DmgPercent";
    }
    {
        // The steps are uneven (6, 8, 9), so no formula can stand in for the written values.
        constexpr std::array<float, 4> expected{92.0f, 98.0f, 106.0f, 115.0f};
        static_assert(std::is_same_v<std::remove_cv_t<decltype(BalanceVars::upgradeShip_MoveSpeed)>,
                                     std::array<float, 4>>);
        EXPECT_EQ(BalanceVars::upgradeShip_MoveSpeed, expected) << "upgradeShip_MoveSpeed";
    }
    {
        // Five elements where the other ship arrays have four, so an index valid here can be out
        // of range there. The values are 22 + 4 × index.
        constexpr std::array<int, 5> expected{22, 26, 30, 34, 38};
        static_assert(
            std::is_same_v<std::remove_cv_t<decltype(BalanceVars::upgradeShip_CargoSpace)>,
                           std::array<int, 5>>);
        EXPECT_EQ(BalanceVars::upgradeShip_CargoSpace, expected) << "upgradeShip_CargoSpace";
    }
    {
        // The value is the index plus one: index 0 holds 1 and index 3 holds 4.
        constexpr std::array<int, 4> expected{1, 2, 3, 4};
        static_assert(std::is_same_v<std::remove_cv_t<decltype(BalanceVars::upgradeShip_HitsTaken)>,
                                     std::array<int, 4>>);
        EXPECT_EQ(BalanceVars::upgradeShip_HitsTaken, expected) << "upgradeShip_HitsTaken";
    }
    {
        // These values fall as the index rises, from 5.2 to 3.5, so sorting the table in ascending
        // order would break it.
        constexpr std::array<float, 4> expected{5.2f, 4.5f, 3.9f, 3.5f};
        static_assert(
            std::is_same_v<std::remove_cv_t<decltype(BalanceVars::upgradeShipyard_RepairTimes)>,
                           std::array<float, 4>>);
        EXPECT_EQ(BalanceVars::upgradeShipyard_RepairTimes, expected)
            << "upgradeShipyard_RepairTimes";
    }
    {
        // Three int limits, highest first; the valid indexes are 0 to 2.
        constexpr std::array<int, 3> expected{50, 20, 15};
        static_assert(
            std::is_same_v<std::remove_cv_t<decltype(BalanceVars::upgradeReactor_maxLevels)>,
                           std::array<int, 3>>);
        EXPECT_EQ(BalanceVars::upgradeReactor_maxLevels, expected) << "upgradeReactor_maxLevels";
    }
    {
        // The values follow no order and some repeat: 1.1 stands at indexes 0, 1 and 8, and 1.2 at
        // 3 and 7. A swap between equal entries therefore cannot be noticed here, but any other
        // swap is.
        constexpr std::array<float, 9> expected{1.1f, 1.1f, 0.8f, 1.2f, 1.15f,
                                                0.9f, 0.7f, 1.2f, 1.1f};
        static_assert(
            std::is_same_v<std::remove_cv_t<decltype(BalanceVars::upgradeArk_UpgradeVals)>,
                           std::array<float, 9>>);
        EXPECT_EQ(BalanceVars::upgradeArk_UpgradeVals, expected) << "upgradeArk_UpgradeVals";
    }
}

}  // namespace
}  // namespace game
