#pragma once
// The model stages of a structure kind: four entries, of which 1 and 3 are parts of the
// kind's own model (found by path below the structure) and 0 and 2 the stages of its base
// plate, which the base Init fills in. A kind's Init calls this before the base Init.
#include <string_view>

namespace game {

class Structure;

void FindModelStages(Structure& s, std::string_view entry1, std::string_view entry3);

// Lifts the structure along its own up direction (turrets that stand on a pedestal).
void RaiseAlongUp(Structure& s, float height);

// Hands the structure's child `name` (the pedestal of a raised turret) over to its base
// plate, where it stays put while the turret above it is raised and turns.
void LeaveOnBase(Structure& s, std::string_view name);

}  // namespace game
