#pragma once
// How a player fights Vivoz, for the self-playing game: while the ring shields it, the
// fleet turns to whatever a gun can be brought onto soonest of the orbs and the orb bullets
// about to reach the fleet's ring, so a bullet near a gun's line is popped on the way while
// the orbs, whose fall is what drops the shield, are never left for long. (Chasing every
// landing bullet first kept a small fleet from ever clearing a ring.) A bullet already inside
// the ring is past the guns, which fire outward. With the shield down the boss itself is the
// target, and the autopilot picks it on its own.
#include <optional>
#include <span>

#include "engine/core/math.hpp"

namespace game::vivoz_fight {

// Orb bullets this close to the planet's centre are about to reach the fleet's ring
// (radius 2.5): at their speed, within about three seconds.
inline constexpr float kDangerRadius = 5.0f;

struct Field {
    bool shielded = false;
    std::span<const engine::Vec3> orbs;
    std::span<const engine::Vec3> orbBullets;
    std::span<const engine::Vec3> guns;  // the line of fire of every living ship
};

// Where the ring should aim instead of the autopilot's own pick, if anywhere.
std::optional<engine::Vec3> AimPoint(const Field& field);

}  // namespace game::vivoz_fight
