/*
 * Weighs fleet purchases by damage per tick gained per unit of price, the same measure State
 * carries for the best structure. Offers builds the list with each gain worked out; Choose picks
 * from what the money allows, and SaveFor looks at what it does not. The functions only read the
 * State and return a verdict, so the buying is left to the caller.
 */
#include "game/shops/fleet_policy.hpp"

#include <algorithm>

#include "game/core/balance_vars.hpp"
#include "game/shops/ship_upgrade_man.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"

namespace game::fleet_policy {

namespace {

// A game tick is a tenth of a second.
constexpr float kTickSeconds = 0.1f;

// The clamp holds a level outside the table to its nearest end, so Offers can ask for level + 1
// without a check.
float PercentAt(int level) {
    const auto& table = BalanceVars::upgradeShip_DmgPercent;
    return table[static_cast<std::size_t>(
        std::clamp(level, 0, static_cast<int>(table.size()) - 1))];
}

float Percent(const State& s) {
    return PercentAt(s.shipLevels[ShipUpgradeMan::damage]);
}

bool Affordable(const State& s, const Offer& o) {
    return s.money > o.price;
}

}  // namespace

MegaInt ShipDamagePerTick(const State& s, float percent) {
    return (s.damagePerTick * MegaInt(percent) + MegaInt(BalanceVars::playerShip_DamBase) +
            s.maxHealth / MegaInt(BalanceVars::playerShip_DamHealthMult)) *
           MegaInt(s.arkDamage * kAccuracy * kTickSeconds);
}

MegaInt StructureValue(const State& s, MegaInt dptGain, MegaInt price) {
    // Only the part of a bullet that scales with damage per tick counts; the base and health terms
    // don't change with a structure. With 10 ships, percent 2 and arkDamage 1 the share is 10 × 2
    // × 0.3 × 0.1 = 0.6, so a gain of 100 counts as 160.
    const float fleetShare =
        static_cast<float>(s.Ships()) * Percent(s) * s.arkDamage * kAccuracy * kTickSeconds;
    return dptGain * MegaInt(1.0f + fleetShare) / price;
}

std::vector<Offer> Offers(const State& s) {
    std::vector<Offer> offers;
    for (int u = 0; u < ShipUpgradeMan::kUpgradeCount; ++u) {
        const int level = s.shipLevels[static_cast<std::size_t>(u)];
        if (level >= ShipUpgradeMan::kTopLevels[static_cast<std::size_t>(u)]) continue;
        // Cost numbers start at 1 and run through the upgrades of one level before the next:
        // upgrade 0 has 1 at level 0 and kUpgradeCount + 1 at level 1.
        Offer o{Kind::ShipUpgrade, u,
                ShipUpgradeMan::GetCost(ShipUpgradeMan::kUpgradeCount * level + u + 1), MegaInt(0)};
        if (u == ShipUpgradeMan::damage)
            o.damageGain = (ShipDamagePerTick(s, PercentAt(level + 1)) -
                            ShipDamagePerTick(s, PercentAt(level))) *
                           MegaInt(s.Ships());
        offers.push_back(o);
    }
    if (s.countSteps < s.countLadder)
        offers.push_back({Kind::CountStep, 0, ShipyardUpgradeMan::CostOf(true, s.countSteps),
                          ShipDamagePerTick(s, Percent(s))});
    if (s.repairSteps < s.repairLadder)
        offers.push_back(
            {Kind::RepairStep, 0, ShipyardUpgradeMan::CostOf(false, s.repairSteps), MegaInt(0)});
    return offers;
}

std::optional<Offer> Choose(const State& s) {
    std::optional<Offer> cheapUtility;
    std::optional<Offer> bestDamage;
    MegaInt bestValue;
    for (const Offer& o : Offers(s)) {
        if (!Affordable(s, o)) continue;
        if (!(o.damageGain > MegaInt(0))) {
            if (!(o.price > s.money * MegaInt(kSmallChange)) &&
                (!cheapUtility || o.price < cheapUtility->price))
                cheapUtility = o;
            continue;
        }
        const MegaInt value = o.damageGain / o.price;
        if (!bestDamage || value > bestValue) {
            bestDamage = o;
            bestValue = value;
        }
    }
    if (cheapUtility) return cheapUtility;
    if (bestDamage && bestValue > s.structureValue) return bestDamage;
    return std::nullopt;
}

bool SaveFor(const State& s) {
    for (const Offer& o : Offers(s)) {
        // Affordable offers are left to Choose. A price equal to the money is not affordable, so
        // it can be saved for.
        if (Affordable(s, o) || !(o.damageGain > MegaInt(0))) continue;
        if (!(o.price > s.money * MegaInt(kSaveHorizon)) &&
            o.damageGain / o.price > s.structureValue)
            return true;
    }
    return false;
}

}  // namespace game::fleet_policy
