#pragma once
// The shop pictures of the gun structures, painted at start-up: a dark tile with a rim in
// the kind's colour and its weapon drawn bold enough to read on a small button.
#include "engine/render/texture.hpp"

namespace game::gun_icons {

engine::TexturePtr MachineGun();     // twin barrels spitting tracers
engine::TexturePtr PhotonBlaster();  // a ringed ball of light
engine::TexturePtr FlakCannon();     // a fan of pellets from a wide muzzle
engine::TexturePtr MissileSilo();    // a missile climbing on its flame

}  // namespace game::gun_icons
