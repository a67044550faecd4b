/*
 * Turns the levels in the progress record into game values through the balance tables. Nothing is
 * cached, so a bought upgrade counts from the next call.
 */
#include "game/fleet/fleet_upgrades.hpp"

#include <algorithm>
#include <array>

#include "game/core/balance_vars.hpp"
#include "game/progression/data_man.hpp"

namespace game {

namespace {

// A level outside the table takes the nearest end: with four entries, 9 reads entry 3 and -1 reads
// entry 0. The table must not be empty.
template <typename T, std::size_t N>
T AtLevel(const std::array<T, N>& table, int level) {
    return table[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(N) - 1))];
}

}  // namespace

int FleetUpgrades::Level(Upgrade upgrade) {
    const auto& levels = DataMan::Data().shipUpgradeLevels;
    const auto i = static_cast<std::size_t>(upgrade);
    return i < levels.size() ? levels[i] : 0;
}

float FleetUpgrades::MoveSpeed() {
    return AtLevel(BalanceVars::upgradeShip_MoveSpeed, Level(moveSpeed));
}

int FleetUpgrades::TotalHealth() {
    return AtLevel(BalanceVars::upgradeShip_HitsTaken, Level(hitsTaken));
}

float FleetUpgrades::RepairTimeOfRecord() {
    return AtLevel(BalanceVars::upgradeShipyard_RepairTimes, DataMan::Data().repairUpgrades);
}

}  // namespace game
