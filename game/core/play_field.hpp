#pragma once
// Sizes of the play field that several folders build on: the planet's body, its slots and
// the camera's fit all start from the planet's radius.
namespace game {

// Inside the ring of the fleet (radius 2.5) and the closest enemy orbits (2.85).
inline constexpr float kHomePlanetRadius = 1.9f;

}  // namespace game
