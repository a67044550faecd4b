/*
 * Turns the damage of past levels into a forecast, and the forecast into one purchase at a time.
 * DamageEstimate keeps a single ratio, damage per unit of enemy health, so that levels of
 * different strength compare; Choose works on a State snapshot and tests the purchases in order of
 * urgency, returning at the first that fits.
 */
#include "game/shops/reactor_policy.hpp"

#include <algorithm>

#include "game/core/balance_vars.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/shops/collider_man.hpp"
#include "game/shops/reactor_upgrade_man.hpp"

namespace game::reactor_policy {

void DamageEstimate::AddLevel(MegaInt damage, int level, bool lost, float shareDone) {
    MegaInt ratio = damage / EnemiesMan::EnemyHealthAtLevel(level);
    // A level lost with half its enemies destroyed counts 1.2 / 0.5 = 2.4 times; one lost at a
    // tenth uses the floor, 1.2 / 0.25 = 4.8.
    if (lost) ratio = ratio * MegaInt(kLostLevelFactor / std::max(shareDone, kLeastShareDone));
    // A worse level replaces the estimate at once, while a milder one lets it fall by at most 15%:
    // 1.0 followed by 0.5 gives 0.85.
    const MegaInt remembered = perEnemyHealth_ * MegaInt(kDecay);
    perEnemyHealth_ = ratio > remembered ? ratio : remembered;
}

MegaInt DamageEstimate::Expected(int level) const {
    return perEnemyHealth_ * EnemiesMan::EnemyHealthAtLevel(level);
}

namespace {

using Types = ReactorUpgradeMan::ReactorUpgradeTypes;

MegaInt Price(const State& s, Types type) {
    return ReactorUpgradeMan::CostAtLevel(type, s.reactorLevels[static_cast<std::size_t>(type)], 0);
}

bool Capped(const State& s, Types type) {
    const auto u = static_cast<std::size_t>(type);
    return type != Types::HealthTotal &&
           s.reactorLevels[u] >= BalanceVars::upgradeReactor_maxLevels[u];
}

}  // namespace

std::optional<Action> Choose(const State& s) {
    const MegaInt need = s.expectedDamage * MegaInt(kSafety);
    if (s.maxHealth < need && s.money > Price(s, Types::HealthTotal)) return Action::HealthTotal;
    const MegaInt repair =
        s.maxHealth * MegaInt(ColliderMan::healthPercent * BalanceVars::health_ColliderMultForHeal);
    if (s.health < s.maxHealth && s.money > repair &&
        (s.health < need || !(repair > s.money * MegaInt(kSmallChange))))
        return Action::Repair;
    // Regeneration once the planet can take the next level: while it costs no more than a
    // level of total health, which it soon outgrows.
    if (s.maxHealth < need) return std::nullopt;
    // The order matters: regeneration after a won level is tried before the steady kind.
    for (const Types type : {Types::HealthRegenAtLevel, Types::HealthRegen}) {
        const MegaInt price = Price(s, type);
        if (!Capped(s, type) && !(price > Price(s, Types::HealthTotal)) && s.money > price)
            return type == Types::HealthRegen ? Action::HealthRegen : Action::HealthRegenAtLevel;
    }
    return std::nullopt;
}

}  // namespace game::reactor_policy
