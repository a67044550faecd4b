#pragma once
// The templates of the four satellites: the former (a fabricator with manipulator arms), the
// reactor (a glowing core in a cage, with radiator fins and rings), the shipyard (a dock
// frame with hulls under construction) and the Ark (a long colony ship with habitat rings).
// Each is a core and three extensions ("Core", "Extension1".."Extension3") that grow it as
// its menu's progress rises, on an orbit of its own beyond the enemies' ring.
#include <array>

#include "engine/scene/prefab.hpp"
#include "game/core/play_field.hpp"

namespace game::satellite_models {

// The satellites circle beyond the farthest enemy orbit with room for an enemy's hull, and
// inside the sphere that every home view shows whole: with the view fitted to the largest
// enemy on the outermost orbit, a ball about the planet shows whole up to
// kOutermostOrbit × cos 30° + kLargestEnemyRadius (30° being the widest the fit ever looks).
inline constexpr float kSatelliteRadius = 0.35f;  // of the largest, fully grown
inline constexpr float kInnermostOrbit = kOutermostOrbit + 1.0f;
inline constexpr float kOutermostSatelliteOrbit = 12.6f;
static_assert(kInnermostOrbit <= kOutermostSatelliteOrbit);
static_assert(kOutermostSatelliteOrbit + kSatelliteRadius <=
              kOutermostOrbit * 0.866f + kLargestEnemyRadius);

engine::Prefab Former();
engine::Prefab Reactor();
engine::Prefab Shipyard();
engine::Prefab Ark();

// All four, in the order of SatelliteMan::SateliteNames.
std::array<engine::Prefab, 4> All();

}  // namespace game::satellite_models
