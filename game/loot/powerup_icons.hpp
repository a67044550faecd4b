#pragma once
// The pictures on the powerup buttons, painted at start-up: a bold white-hot symbol edged
// and haloed in the powerup's colour on a clear ground, so the button's own plate shows
// through and the symbol reads at a glance on a small screen.
#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace game::powerup_icons {

engine::TexturePtr Bolt(engine::Color colour);          // a forked lightning stroke
engine::TexturePtr DamageBuff(engine::Color colour);    // three rising chevrons
engine::TexturePtr GammaBomb(engine::Color colour);     // a radiant trefoil
engine::TexturePtr Invulnerable(engine::Color colour);  // a heater shield with a gleam

}  // namespace game::powerup_icons
