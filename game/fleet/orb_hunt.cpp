/*
 * Picks the collectable orb within reach that needs the smallest turn of the ring.
 */
#include "game/fleet/orb_hunt.hpp"

#include <limits>

namespace game::orb_hunt {

float TurnToward(engine::Vec3 point, std::span<const engine::Vec3> guns) {
    // Without guns the result stays infinite.
    float best = std::numeric_limits<float>::infinity();
    for (const engine::Vec3& gun : guns) best = std::min(best, engine::Angle(gun, point));
    return best;
}

std::optional<std::size_t> Choose(std::span<const Orb> orbs, const Fleet& fleet) {
    // The negated comparison also turns away a NaN speed, and it keeps the division below from
    // dividing by zero.
    if (fleet.healthShare < kUrgentHealthShare || fleet.guns.empty() ||
        !(fleet.turnDegreesPerSecond > 0.0f))
        return std::nullopt;
    std::optional<std::size_t> chosen;
    float least = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < orbs.size(); ++i) {
        const Orb& o = orbs[i];
        if (!o.collectable || engine::Magnitude(o.position) > fleet.reach) continue;
        const float turn = TurnToward(o.position, fleet.guns);
        // At 120 degrees per second a 60 degree turn takes 0.5 s, so the orb needs more than 0.5 s
        // left. On equal turns the earlier orb stays chosen.
        if (turn / fleet.turnDegreesPerSecond >= o.secondsLeft || turn >= least) continue;
        least = turn;
        chosen = i;
    }
    return chosen;
}

}  // namespace game::orb_hunt
