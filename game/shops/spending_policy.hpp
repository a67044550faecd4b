#pragma once
// How the game spends money when it plays itself (--autoplay): the seed of a balance
// simulator, so the whole policy lives here. Of everything the structure shop offers right
// now — building the next kind, or one more level of a kind already built — it picks the
// offer that adds the most damage per tick (with the former's multiplier of the kind) for
// each unit of its price, and buys only while a reserve stays in hand.
#include <optional>
#include <vector>

#include "game/core/mega_int.hpp"

namespace game::spending_policy {

// The share of the money held when a round of shopping starts that is never spent in it.
inline constexpr float kReserveShare = 0.1f;

// What the shop offers: the level of each kind, by kind (0: not built; kinds past the end
// of the list are not built either), and how many kinds the planet has room for. A save
// may have a gap, a kind unbuilt below a built one, so the kinds built need not be the
// first ones.
struct ShopState {
    std::vector<int> levels;
    int slotCount = 0;
    int kindCount = 0;
    // The former's damage multiplier of each kind, by kind (1 past the end of the list).
    std::vector<float> upgradeMults;

    int LevelOf(int kind) const;
    float MultOf(int kind) const;
};

struct Purchase {
    int kind = 0;
    bool build = false;  // a new structure at level 1, else one more level
    MegaInt price;
    MegaInt damageGain;  // damage per tick it adds
};

// Every offer the shop would accept money for, whatever its price.
std::vector<Purchase> Offers(const ShopState& shop);

// The offer with the best damage per tick per unit of price that leaves more than
// `reserve` in hand afterwards (the shop needs strictly more money than the price).
std::optional<Purchase> Choose(const ShopState& shop, MegaInt money, MegaInt reserve);

}  // namespace game::spending_policy
