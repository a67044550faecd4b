#pragma once
// The interface that stands over the field while a level runs, as screen rectangles for the
// camera's fit: the three top plates with the enemy counter, the boss bar, the two switches in
// the lower right, the powerup bar in the lower left, the edge columns where a level puts them and
// the on-screen controls of the saved control scheme. The rectangles are those of a level whatever
// the screen shows now, so the home view is the same between levels as in them. Fading notices
// (messages, the level-end banner, the dialogue box) come and go and are left out.
#include <functional>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/ui/rect.hpp"

namespace game {

// Looks the panels up by their paths in the main scene's interface, which must be built.
std::function<std::vector<engine::Rect>()> PlayViewPanels(engine::Scene& scene);

}  // namespace game
