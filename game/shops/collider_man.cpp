#include "game/shops/collider_man.hpp"

#include "game/core/balance_vars.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"

namespace game {

MegaInt ColliderMan::GetCostLevel() {
    const int level = LevelMan::instance ? LevelMan::instance->Level() : 0;
    return EnemiesMan::EnemyHealthAtLevel(level) * MegaInt(BalanceVars::level_CostToSkipMult);
}

MegaInt ColliderMan::GetCostHealth() {
    const MegaInt max = LevelMan::instance ? LevelMan::instance->MaxHealth() : MegaInt(0);
    return max * MegaInt(healthPercent * BalanceVars::health_ColliderMultForHeal);
}

bool ColliderMan::BuyLevel() {
    LevelMan* level = LevelMan::instance;
    if (!level) return false;
    const MegaInt price = GetCostLevel();
    if (!(level->Money() > price)) return false;
    level->SetMoney(level->Money() - price);
    level->SetLevel(level->Level() + 1);
    return true;
}

bool ColliderMan::BuyHealth() {
    LevelMan* level = LevelMan::instance;
    if (!level) return false;
    const MegaInt price = GetCostHealth();
    const MegaInt max = level->MaxHealth();
    if (!(level->Money() > price) || !(level->Health() < max)) return false;
    level->SetMoney(level->Money() - price);
    level->SetHealth(level->Health() + max * MegaInt(healthPercent));
    return true;
}

bool ColliderMan::LevelDown() {
    LevelMan* level = LevelMan::instance;
    if (!level || level->Level() <= 0) return false;
    level->SetLevel(level->Level() - 1);
    return true;
}

}  // namespace game
