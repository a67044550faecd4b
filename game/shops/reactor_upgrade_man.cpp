#include "game/shops/reactor_upgrade_man.hpp"

#include "game/core/balance_vars.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/satellite_man.hpp"

namespace game {

std::vector<int>& ReactorUpgradeMan::ReactorLevels() {
    std::vector<int>& levels = DataMan::Data().reactorLevels;
    if (levels.size() != kTypeCount) levels.resize(kTypeCount, 0);
    return levels;
}

int ReactorUpgradeMan::Level(ReactorUpgradeTypes type) {
    return ReactorLevels()[static_cast<std::size_t>(type)];
}

MegaInt ReactorUpgradeMan::UpgradeCost(ReactorUpgradeTypes type, int addition) {
    return CostAtLevel(type, Level(type), addition);
}

MegaInt ReactorUpgradeMan::CostAtLevel(ReactorUpgradeTypes type, int level, int addition) {
    const int u = static_cast<int>(type);
    return MegaInt::PowerMult(MegaInt(BalanceVars::upgradeReactor_CostBase),
                              BalanceVars::upgradeReactor_CostMult, level * (3 * u + 1)) +
           MegaInt(u) + MegaInt(addition);
}

MegaInt ReactorUpgradeMan::GetTotalHealth(int addition) {
    return UpgradeCost(ReactorUpgradeTypes::HealthTotal, addition) *
           MegaInt(BalanceVars::health_ReactorMultForTotal);
}

float ReactorUpgradeMan::HealthRegen() {
    return BalanceVars::upgradeReactor_maxRegenSec /
               static_cast<float>(BalanceVars::upgradeReactor_maxLevels[1]) *
               static_cast<float>(Level(ReactorUpgradeTypes::HealthRegen)) +
           0.5f;
}

float ReactorUpgradeMan::HealthRegenPerLevel() {
    return BalanceVars::upgradeReactor_maxRegenLevel /
               static_cast<float>(BalanceVars::upgradeReactor_maxLevels[2]) *
               static_cast<float>(Level(ReactorUpgradeTypes::HealthRegenAtLevel)) +
           5.0f;
}

bool ReactorUpgradeMan::AtCap(ReactorUpgradeTypes type) {
    if (type == ReactorUpgradeTypes::HealthTotal) return false;
    const auto u = static_cast<std::size_t>(type);
    return ReactorLevels()[u] >= BalanceVars::upgradeReactor_maxLevels[u];
}

void ReactorUpgradeMan::SetValues() {
    SetTotalHealth();
    SetHealthRegenPerSecond();
}

void ReactorUpgradeMan::SetTotalHealth() {
    totalHealth = GetTotalHealth(0);
    if (EnemiesMan::instance) EnemiesMan::instance->SetDamagePerPlayerBullet();
}

void ReactorUpgradeMan::SetHealthRegenPerSecond() {
    healthRegenPerSecond = totalHealth * MegaInt(HealthRegen() / 500.0f);
}

void ReactorUpgradeMan::SetReactorSlider(float v) {
    DataMan::Data().reactorSlider = static_cast<int>(v);
    const float mult = 1.0f + v / 100.0f;
    if (EnemiesMan::instance) EnemiesMan::instance->reactorAttack = mult;
    if (LevelMan::instance) LevelMan::instance->reactorResistance = mult;
}

bool ReactorUpgradeMan::BuyUpgrade(ReactorUpgradeTypes type) {
    LevelMan* level = LevelMan::instance;
    if (!level || AtCap(type)) return false;
    const MegaInt price = UpgradeCost(type, 0);
    if (!(level->Money() > price)) return false;
    level->SetMoney(level->Money() - price);
    ++ReactorLevels()[static_cast<std::size_t>(type)];
    SetTotalHealth();
    SetHealthRegenPerSecond();
    UpdateModel();
    if (type == ReactorUpgradeTypes::HealthTotal) {
        level->SetHealth(level->Health() + totalHealth * MegaInt(0.5f));
        DataMan::Data().lastHealth = level->Health();
    }
    return true;
}

void ReactorUpgradeMan::UpdateModel() {
    if (!SatelliteMan::instance) return;
    int s = 0;
    int t = 0;
    for (int i = 0; i < kTypeCount; ++i) {
        s += ReactorLevels()[static_cast<std::size_t>(i)];
        t += BalanceVars::upgradeReactor_maxLevels[static_cast<std::size_t>(i)];
    }
    SatelliteMan::instance->SetLevel(SatelliteMan::reactor, s, t);
}

void ReactorUpgradeMan::Load(bool newLoad) {
    SetTotalHealth();
    SetHealthRegenPerSecond();
    UpdateModel();
    if (LevelMan::instance)
        LevelMan::instance->SetHealth(newLoad ? totalHealth : DataMan::Data().lastHealth);
    SetReactorSlider(static_cast<float>(DataMan::Data().reactorSlider));
}

}  // namespace game
