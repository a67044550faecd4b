/*
 * Checks every ship against every beam by the distance to the beam's near edge in the direction of
 * the turn. AllowedTurn tests the full lookahead, however small the wanted turn, and gives back
 * the wanted value or 0.
 */
#include "game/fleet/beam_avoidance.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace game::beam_avoidance {

bool TurnCrossesBeam(std::span<const float> ships, std::span<const float> beams, float turn,
                     float band) {
    if (turn == 0.0f) return false;
    for (const float ship : ships) {
        for (const float beam : beams) {
            if (std::fabs(engine::DeltaAngle(ship, beam)) <= band) continue;  // already in it
            // How far ahead, in the direction of the turn, the beam's edge lies.
            const float ahead =
                engine::Repeat(turn > 0.0f ? beam - ship : ship - beam, 360.0f) - band;
            // Ship 10, beam 50, band 5: the edge lies 35 ahead, so +40 crosses it.
            if (ahead <= std::fabs(turn)) return true;
        }
    }
    return false;
}

float AllowedTurn(std::span<const float> ships, std::span<const float> beams, float wanted,
                  float lookahead, float band) {
    if (wanted == 0.0f) return 0.0f;
    return TurnCrossesBeam(ships, beams, engine::Sign(wanted) * lookahead, band) ? 0.0f : wanted;
}

}  // namespace game::beam_avoidance
