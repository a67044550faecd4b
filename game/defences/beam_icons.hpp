#pragma once
// The shop pictures of the energy structures, painted at start-up: a dark tile with a rim
// in the kind's colour and the kind caught in the act, bold enough for a small button.
#include "engine/render/texture.hpp"

namespace game::beam_icons {

engine::TexturePtr TeslaArray();  // a coil tower throwing a bolt from its crown
engine::TexturePtr Hive();        // a skep with its drones stinging
engine::TexturePtr LaserRelay();  // a lens turret holding its beam
engine::TexturePtr TriBeam();     // three beams meeting on one point

}  // namespace game::beam_icons
