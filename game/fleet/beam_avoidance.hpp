#pragma once
// Keeping the fleet's ring out of beams that fire when a ship crosses them. The whole ring
// turns as one, so a turn is refused when it would carry any ship that is clear of a beam
// into it; a ship already in a beam may leave it. All angles are bearings about the
// planet's centre in degrees, turns signed the way bearings grow.
#include <span>

namespace game::beam_avoidance {

// Whether turning the ring by `turn` degrees carries a ship clear of a beam (farther than
// `band` from its bearing) into it.
bool TurnCrossesBeam(std::span<const float> ships, std::span<const float> beams, float turn,
                     float band);

// The turn direction (−1, 0 or +1) the ring may take when `wanted` is asked for: `wanted`
// unless its next `lookahead` degrees cross a beam, then none (it holds).
float AllowedTurn(std::span<const float> ships, std::span<const float> beams, float wanted,
                  float lookahead, float band);

}  // namespace game::beam_avoidance
