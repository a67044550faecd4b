#pragma once
// The share of a boss's health one player bullet takes when it falls to a fixed number of
// them. The share taken that many times in floating point can leave a sliver of health
// that would need one bullet more; a hit within rounding of what is left takes the rest,
// so the last bullet always ends it.
#include "game/enemies/enemy_base.hpp"

namespace game {

inline MegaInt BulletShare(const Enemy& e, int bulletsToKill) {
    const MegaInt share = e.maxHealth / MegaInt(static_cast<float>(bulletsToKill));
    return e.health < share * MegaInt(1.001f) ? e.health : share;
}

}  // namespace game
