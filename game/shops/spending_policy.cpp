#include "game/shops/spending_policy.hpp"

#include "game/core/balance_vars.hpp"
#include "game/defences/planet_man.hpp"

namespace game::spending_policy {

std::vector<Purchase> Offers(const ShopState& shop) {
    std::vector<Purchase> offers;
    const int built = static_cast<int>(shop.builtLevels.size());
    for (int k = 0; k < built; ++k) {
        const int level = shop.builtLevels[static_cast<std::size_t>(k)];
        offers.push_back({k, false, PlanetMan::StructCostAtLv(level + 1, k),
                          PlanetMan::StructDPTAtLv(level + 1, k) - PlanetMan::StructDPTAtLv(level, k)});
    }
    // The next kind is offered once the one before it is far enough along.
    const bool nextUnlocked = built == 0 || shop.builtLevels.back() >= BalanceVars::playerStruct_unlockLevel;
    if (built < shop.kindCount && built < shop.slotCount && nextUnlocked)
        offers.push_back({built, true, PlanetMan::StructCostAtLv(1, built), PlanetMan::StructDPTAtLv(1, built)});
    return offers;
}

std::optional<Purchase> Choose(const ShopState& shop, MegaInt money, MegaInt reserve) {
    std::optional<Purchase> best;
    MegaInt bestValue;
    for (const Purchase& offer : Offers(shop)) {
        if (!(money - offer.price > reserve) || !(money > offer.price)) continue;
        const MegaInt value = offer.damageGain / offer.price;
        if (!best || value > bestValue) {
            best = offer;
            bestValue = value;
        }
    }
    return best;
}

}  // namespace game::spending_policy
