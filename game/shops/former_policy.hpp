#pragma once
// How the game buys structure upgrades at the former when it plays itself (--autoplay). A
// refit raises the damage multiplier of every structure of its kind, so what it adds is the
// kind's base damage per tick times the rise of its multiplier, which weighs against the
// structure shop's best offer by damage per unit of price. A good player takes the refit
// that pays best when it pays at least as well as that offer (and, unlike a level, a refit
// stays through every later planet), keeping the round's reserve in hand; and takes any
// refit that is small change whatever it adds, since it opens the refits that follow it.
#include <optional>
#include <vector>

#include "game/core/mega_int.hpp"

namespace game::former_policy {

// A refit is small change at most this share of the money.
inline constexpr float kSmallChange = 0.02f;

struct Offer {
    int index = 0;  // the upgrade's place in the former's list
    MegaInt price;
    MegaInt damageGain;  // damage per tick it adds
};

struct State {
    MegaInt money;
    MegaInt reserve;
    // The structure shop's best offer as damage per tick per unit of price; zero when the
    // money allows none.
    MegaInt structureValue;
    // The refits on offer (unlocked, not bought).
    std::vector<Offer> offers;
};

// The cheapest refit that is small change, else the one with the most damage per unit of
// price that leaves the reserve and pays at least as well as the structures; none
// otherwise. Money equal to the price is enough, as at the former.
std::optional<Offer> Choose(const State& s);

}  // namespace game::former_policy
