#pragma once
// BalanceVars: the game's tuning numbers, by name. Everything is fixed when the
// program is built; the arrays are constant and exist before any code can read them.
// The rest of the game reads them by name, e.g. BalanceVars::level_Max.
#include <array>

namespace game {

struct BalanceVars {
    // Level controller and save game.
    static constexpr float incomeCit_Mult = 140.0f;
    static constexpr float health_DeathRegenPercent = 0.1f;
    static constexpr float enmBoss_DamMultMax = 1.35f;
    static constexpr float enmBoss_DamMultDrop = 0.35f;
    static constexpr float enmBoss_DamMultMin = 0.4f;
    static constexpr int level_Max = 150;

    // Wave spawner.
    static constexpr float enmSpawn_OtherEnemySpawnChance = 0.125f;
    static constexpr float enmSpawn_TimerLowEnd = 110.0f;
    static constexpr float enmSpawn_TimerHighEnd = 250.0f;
    static constexpr float enmSpawn_CurrentlySpawnedMult = 0.3f;
    static constexpr float enmSpawn_TotalToSpawnMult = 1.25f;
    static constexpr float enmSpawnCount_MinPerLevel = 5.2f;
    static constexpr float enmSpawnCount_BossBonus = 3.5f;
    static constexpr float enmSpawnCount_LevelIncrease = 8.5f;
    static constexpr float enmHealth_Base = 54.0f;
    static constexpr float enmHealth_Pow = 1.53f;
    static constexpr int enmHealth_BossLevel = 3;
    static constexpr float playerShip_DamBase = 50.0f;
    static constexpr float playerShip_DamHealthMult = 40.0f;
    static constexpr int powerDptMult_Gamma = 600;

    // Level-end checks.
    static constexpr float story_LevelMod = 0.38f;

    // Offline payout.
    static constexpr float incomeAway_TimePow = 0.8f;

    // Enemy base, asteroid and loot.
    static constexpr float enmDrop_CoinChance = 1.7f;
    static constexpr float enmDrop_MineralChance = 0.84f;
    static constexpr float enmDrop_PowerupChance = 0.05f;
    static constexpr float enmDrop_AugChance = 0.19f;
    static constexpr float enmDrop_AugDropTime = 7.5f;
    static constexpr float enmDropOther_CoinChance = 2.5f;
    static constexpr float enmDropOther_MineralChance = 2.3f;
    static constexpr float enmDropOther_PowerupChance = 0.18f;
    static constexpr float enmDrop_BossMult = 1.7f;
    static constexpr int enmBoss_LevelBonus = 7;
    static constexpr float enm_HealthToDam = 1.1f;
    static constexpr float enmOther_HealthToDam = 0.4f;
    static constexpr float incomeCoin_MultIncome = 4.5f;
    static constexpr float incomeCoin_MultHealth = 1.1f;
    static constexpr float enmHealth_BossMult = 0.45f;
    static constexpr float enmHealth_OtherMult = 1.3f;

    // Bosses. The percentages are fractions of the planet's maximum
    // health per hit; the fire rates count game ticks.
    static constexpr float enmVivoz_WaveCount = 3.0f;
    static constexpr float enmVivoz_bulletSpeed = 0.89f;
    static constexpr float enmVivoz_bulletSpawnTimer = 2.8f;
    static constexpr float enmVivoz_bulletSpawnTimerAddition = 5.6f;
    static constexpr float enmVivoz_bulletSpawnOrbDestMult = 0.4f;
    static constexpr float enmVivoz_bulletDam = 0.027f;
    static constexpr float enmVivoz_BossDam = 0.0017f;
    static constexpr float enmVivoz_BulletsToKill = 28.0f;
    static constexpr float enmVivozOrb_BulletsToKill = 4.0f;
    static constexpr float enmVen_BossDamPercent = 0.05f;
    static constexpr float enmVen_BulletsToKill = 40.0f;
    static constexpr int enmEnr_LaserFireRate = 26;
    static constexpr int enmEnr_BullFireRate = 5;
    static constexpr float enmEnr_BullPercent = 0.000003f;
    static constexpr float enmEnr_RodDamPercent = 0.012f;
    static constexpr float enmEnr_LaserDamPercent = 0.013f;
    static constexpr float enmRnr_BulletsToKill = 24.0f;
    static constexpr float enmElRe_RodDamPercent = 0.003f;
    static constexpr float enmElRe_LaserDamPercent = 0.011f;

    // Structures.
    static constexpr float playerStruct_TimeToDamage = 115.0f;
    static constexpr float playerStruct_ReductionToTime = 3.0f;
    static constexpr float playerStruct_DamageToActualMult = 5.0f;
    static constexpr int playerStruct_unlockLevel = 10;
    static constexpr float playerStruct_CostBase = 120.0f;
    static constexpr float playerStruct_CostMult = 1.15f;

    // Player weapons and powerups.
    static constexpr float bullAug_SplitCount = 6.0f;
    static constexpr float powerBolt_DptMult = 1.5f;
    static constexpr float powerBolt_Time = 6.0f;
    static constexpr float pow_InvunTime = 8.0f;

    // Shops.
    static constexpr float upgradeStructure_CostBase = 280.0f;
    static constexpr float upgradeStructure_CostMult = 7.2f;
    static constexpr float upgradeReactor_CostBase = 1380.0f;
    static constexpr float upgradeReactor_CostMult = 1.65f;
    static constexpr float upgradeReactor_maxRegenLevel = 40.0f;
    static constexpr float upgradeReactor_maxRegenSec = 1.5f;
    static constexpr float health_ReactorMultForTotal = 0.54f;
    static constexpr float upgradeShip_CostBase = 1540.0f;
    static constexpr float upgradeShip_CostMult = 6.5f;
    static constexpr float incomeMineral_OverallBonus = 1.4f;
    static constexpr float incomeMineral_MultiSalePow = 1.03f;
    static constexpr float upgradeShipyard_CostBase = 5100.0f;
    static constexpr float upgradeShipyard_CostMult = 1210.0f;
    static constexpr float upgradeArk_CostInit = 1200.0f;
    static constexpr float upgradeArk_CostMult = 82.0f;
    static constexpr float health_ColliderMultForHeal = 0.85f;
    static constexpr float level_CostToSkipMult = 10.0f;

    // Read-only arrays; the order of the elements is significant.
    // Ship upgrades, by ship upgrade level.
    static constexpr std::array<float, 4> upgradeShip_DmgPercent{47.0f, 50.0f, 53.0f, 56.0f};
    static constexpr std::array<float, 4> upgradeShip_MoveSpeed{92.0f, 98.0f, 106.0f, 115.0f};
    static constexpr std::array<int, 5> upgradeShip_CargoSpace{22, 26, 30, 34, 38};
    static constexpr std::array<int, 4> upgradeShip_HitsTaken{1, 2, 3, 4};
    // Shipyard.
    static constexpr std::array<float, 4> upgradeShipyard_RepairTimes{5.2f, 4.5f, 3.9f, 3.5f};
    // Reactor: the maximum level of each of the three reactor upgrades.
    static constexpr std::array<int, 3> upgradeReactor_maxLevels{50, 20, 15};
    // Ark: the multiplier each of the nine Ark upgrades takes once bought (an unbought
    // one is 1). 0 player bullet damage, 1 structure damage, 2 ship upgrade costs, 3 loot
    // value, 4 settlers per income, 6 structure upgrade costs, 7 mineral count of drops,
    // 8 money per income.
    static constexpr std::array<float, 9> upgradeArk_UpgradeVals{1.1f, 1.1f, 0.8f, 1.2f, 1.15f,
                                                                 0.9f, 0.7f, 1.2f, 1.1f};
};

}  // namespace game
