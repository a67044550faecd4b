/*
 * Turns the state of the fight into an aim point and the bearings of beams to avoid.
 */
#include "game/enemies/zirud_fight_hints.hpp"

#include <cmath>

namespace game::zirud_hints {

float Bearing(engine::Vec3 p) {
    return std::atan2(p.y, p.x) * engine::kRad2Deg;
}

void Decide(const FightState& state, BossFightHints& hints) {
    hints.Clear();
    const Rod* lit = nullptr;
    for (const Rod& rod : state.rods) {
        if (rod.lit) lit = &rod;
        if (rod.beamArmed && !rod.lit) hints.beamBearings.push_back(Bearing(rod.position));
    }
    // Shielded with no rod lit, the aim point stays as Clear left it.
    if (!state.invulnerable)
        hints.aimPoint = state.boss;
    else if (lit)
        hints.aimPoint = lit->position;
}

}  // namespace game::zirud_hints
