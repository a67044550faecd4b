#pragma once
// The pulse of a boss's laser: the beam widens to its full width at half a unit a second,
// burns (the caller's sound and damage) and narrows away at the same rate.
#include <functional>

#include "engine/scene/ref.hpp"
#include "engine/scene/routine.hpp"

namespace engine {
class LineRenderer;
}

namespace game {

// Both ends of `line` at width `w`.
void SetBeamWidth(engine::LineRenderer* line, float w);

engine::Routine BeamPulse(engine::Ref<engine::LineRenderer> line, float fullWidth,
                          std::function<void()> burn);

}  // namespace game
