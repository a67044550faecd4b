#pragma once
// What the ship upgrades and the shipyard give the fleet, read from the progress record:
// the ring's turning speed, the hits a ship takes, the repair time and the upgrade levels
// that pick the ship model, the thrusters, the hull texture and the weapon.
#include <array>

#include "engine/core/static_reset.hpp"
#include "game/core/balance_vars.hpp"

namespace game {

struct FleetUpgrades {
    // The entries of the ship upgrade levels.
    enum Upgrade { moveSpeed = 0, cargoSpace = 1, hitsTaken = 2, damage = 3 };

    // The top level of each ship upgrade: the last entry of its table.
    static constexpr std::array<int, 4> kTopLevels{
        static_cast<int>(BalanceVars::upgradeShip_MoveSpeed.size()) - 1,
        static_cast<int>(BalanceVars::upgradeShip_CargoSpace.size()) - 1,
        static_cast<int>(BalanceVars::upgradeShip_HitsTaken.size()) - 1,
        static_cast<int>(BalanceVars::upgradeShip_DmgPercent.size()) - 1};

    // The shipyard's two ladders: fleet-size steps (the fleet has one ship more than the
    // steps bought, so at most kCountSteps + 1) and repair steps, one per repair time after
    // the first.
    static constexpr int kCountSteps = 6;
    static constexpr int kRepairSteps =
        static_cast<int>(BalanceVars::upgradeShipyard_RepairTimes.size()) - 1;

    // The level of a ship upgrade; 0 when the record has no such entry.
    static int Level(Upgrade upgrade);
    // Degrees per second the ring turns at full input.
    static float MoveSpeed();
    // Hit points of a ship at full health.
    static int TotalHealth();
    // The shipyard's repair time of one hit point, in seconds (before the fleet's share).
    // The shipyard sets it when it loads or sells a repair step; the fleet sets it from the
    // record when it builds itself.
    static inline float repairTime = 5.2f;
    // The repair time the record's repair steps give.
    static float RepairTimeOfRecord();

private:
    static inline bool reset_ = engine::StaticReset::Add([] { repairTime = 5.2f; });
};

}  // namespace game
