#pragma once
// ButtonExtended: a button that reports its press and its release apart, for controls
// that act while held (the turning pads, the joystick's fire button). The toolkit's button
// already raises `onDown` when the first pointer presses it, after its own press handling,
// and `onUp` when the last one lets go (also when it is hidden while held, so nothing
// sticks): two fingers on one pad hold it until both have lifted.
#include "engine/ui/button.hpp"

namespace game {

using ButtonExtended = engine::Button;

}  // namespace game
