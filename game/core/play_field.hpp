#pragma once
// Sizes of the play field that several folders build on: the planet's body, its slots and
// the enemies' orbits, and the camera's fit of them to the screen.
#include <algorithm>

namespace game {

// Inside the ring of the fleet (radius 2.5) and the closest enemy orbits (2.85).
inline constexpr float kHomePlanetRadius = 1.9f;

// Each ship draws its orbit distance from [kNearestOrbit, kFarthestOrbit] (the spawner's
// range). The far end is the range landscape screens always gave: 0.95 of what a 60° camera
// sees above the planet from 18 units.
inline constexpr float kNearestOrbit = 2.85f;
inline constexpr float kFarthestOrbit = 9.87f;
// A ship counts as in orbit within this share of its distance either way; coming in from the
// spawn ring it settles at the outer edge.
inline constexpr float kOrbitBand = 0.1f;
// Where a boss's approach ends and its circling begins.
inline constexpr float kBossOrbit = 11.0f;
// The farthest out any enemy circles the planet.
inline constexpr float kOutermostOrbit = std::max(kFarthestOrbit * (1.0f + kOrbitBand), kBossOrbit);
// Every enemy, the largest mini-boss included, fits in a ball of this radius about its centre.
inline constexpr float kLargestEnemyRadius = 3.6f;

}  // namespace game
