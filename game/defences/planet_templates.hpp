#pragma once
// The planets the colony settles, one model per planet level, and the base plate every
// structure stands on.
//
// A planet model is "Globe" (the surface, with its clouds or bands and anything else that
// turns with it) and "StructureHolder", whose children are the slots: placed around the
// visible rim near the play plane, turned a little towards the camera, each with its up
// axis out of the surface. The base plate's children "Base01" and "Base02" are its two
// later stages, switched off until the structure's level calls for them.
#include <vector>

#include "engine/scene/prefab.hpp"

namespace game::planet_templates {

// How many slots each planet offers, in planet order.
inline constexpr int kSlotCounts[] = {4, 5, 6, 7, 8, 8, 8};
// How far the slots sit from the play plane towards the camera, in degrees of latitude.
inline constexpr float kSlotLatitude = 22.0f;

std::vector<engine::Prefab> Planets();
engine::Prefab StructureBase();

}  // namespace game::planet_templates
