#pragma once
// ButtonExtended: a button that reports its press and its release apart, for controls
// that act while held (the turning pads, the joystick's fire button). The toolkit's button
// already raises `onDown` on a press of the primary button, after its own press handling,
// and `onUp` on the release (also when it is hidden while held, so nothing sticks).
#include "engine/ui/button.hpp"

namespace game {

using ButtonExtended = engine::Button;

}  // namespace game
