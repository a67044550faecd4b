#pragma once
// How a player fights Vivoz, for the self-playing game: while the ring shields it, first
// pop any orb bullet about to reach the fleet's ring (the nearest first; one already inside
// the ring is past the guns, which fire outward), otherwise shoot the orb a gun can be
// brought onto soonest. With the shield down the boss itself is the target, and the
// autopilot picks it on its own.
#include <optional>
#include <span>

#include "engine/core/math.hpp"

namespace game::vivoz_fight {

// Orb bullets this close to the planet's centre are about to reach the fleet's ring
// (radius 2.5) or the planet: at their speed, about three seconds out.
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
