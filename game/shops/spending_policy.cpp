/*
 * Turns a snapshot of the structure shop into a list of offers and picks one by value for money.
 * Neither function spends anything or alters the snapshot, so after a purchase the caller needs an
 * updated ShopState before choosing again.
 */
#include "game/shops/spending_policy.hpp"

#include "game/core/balance_vars.hpp"
#include "game/defences/planet_man.hpp"

namespace game::spending_policy {

int ShopState::LevelOf(int kind) const {
    return kind >= 0 && kind < static_cast<int>(levels.size())
               ? levels[static_cast<std::size_t>(kind)]
               : 0;
}

float ShopState::MultOf(int kind) const {
    return kind >= 0 && kind < static_cast<int>(upgradeMults.size())
               ? upgradeMults[static_cast<std::size_t>(kind)]
               : 1.0f;
}

std::vector<Purchase> Offers(const ShopState& shop) {
    std::vector<Purchase> offers;
    for (int k = 0; k < shop.kindCount; ++k) {
        const int level = shop.LevelOf(k);
        const MegaInt mult(shop.MultOf(k));
        if (level > 0) {
            // The gain is the difference between two levels: a kind at level 3 is priced for level
            // 4 and credited with the damage of level 4 minus that of level 3.
            offers.push_back(
                {k, false, PlanetMan::StructCostAtLv(level + 1, k),
                 (PlanetMan::StructDPTAtLv(level + 1, k) - PlanetMan::StructDPTAtLv(level, k)) *
                     mult});
            // A built kind skips the slot and unlock tests below, which apply to new buildings.
            continue;
        }
        // An unbuilt kind is offered once the one before it is far enough along.
        const bool unlocked =
            k == 0 || shop.LevelOf(k - 1) >= BalanceVars::playerStruct_unlockLevel;
        if (k < shop.slotCount && unlocked)
            offers.push_back(
                {k, true, PlanetMan::StructCostAtLv(1, k), PlanetMan::StructDPTAtLv(1, k) * mult});
    }
    return offers;
}

std::optional<Purchase> Choose(const ShopState& shop, MegaInt money, MegaInt reserve) {
    std::optional<Purchase> best;
    MegaInt bestValue;
    for (const Purchase& offer : Offers(shop)) {
        // Both comparisons are strict: with 100 in hand and a reserve of 10, a price of 90 is
        // passed over and 89 is accepted.
        if (!(money - offer.price > reserve) || !(money > offer.price)) continue;
        const MegaInt value = offer.damageGain / offer.price;
        // On equal value the earlier offer stays, which is the lower kind.
        if (!best || value > bestValue) {
            best = offer;
            bestValue = value;
        }
    }
    return best;
}

}  // namespace game::spending_policy
