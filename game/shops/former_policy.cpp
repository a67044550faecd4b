/*
 * Picks a refit in two passes over the offers: small change first, whatever the reserve or the
 * damage, then the best damage per price.
 */
#include "game/shops/former_policy.hpp"

namespace game::former_policy {

std::optional<Offer> Choose(const State& s) {
    const MegaInt smallChange = s.money * MegaInt(kSmallChange);
    std::optional<Offer> cheapest;
    for (const Offer& o : s.offers)
        if (!(smallChange < o.price) && (!cheapest || o.price < cheapest->price)) cheapest = o;
    if (cheapest) return cheapest;

    std::optional<Offer> best;
    MegaInt bestValue;
    for (const Offer& o : s.offers) {
        // Comparing the price first keeps the subtraction from going below zero.
        if (s.money < o.price || s.money - o.price < s.reserve) continue;
        if (!(o.damageGain > MegaInt(0))) continue;
        const MegaInt value = o.damageGain / o.price;
        if (value < s.structureValue) continue;
        if (!best || value > bestValue) {
            best = o;
            bestValue = value;
        }
    }
    return best;
}

}  // namespace game::former_policy
