#pragma once
// The looks of Vivoz Reborn and of the broken boss it ends as. Each fight of the reborn
// boss wears a harder shell than the last: a darker hull, more and longer blades, more of
// its core's light leaking through the cracks. The broken boss is that shell split apart
// and gone dim, still smoking.
#include "engine/core/math.hpp"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace game::vivoz_reborn_models {

// The last boss is drawn larger than the ships' parts are authored.
inline constexpr float kRebornSize = 1.4f;
// Where the main laser leaves the hull (nose along +Z), at the boss's size.
inline constexpr engine::Vec3 kMuzzle{0.0f, 0.0f, 1.3f * kRebornSize};
// Where rods are released: behind the core, above the hull.
inline constexpr engine::Vec3 kRodPort{0.0f, 0.2f * kRebornSize, -1.1f * kRebornSize};

// The hull of the reborn boss in its fight `phase` (0 to 2) on `root`: the skinnable mesh,
// its glowing seams, eye and embers.
void AddRebornLook(engine::GameObject& root, int phase);
// The main laser: a line from the muzzle to the planet's surface, drawn in the boss's own
// space at zero width until it fires, with the flash that marks each shot ("LaserFlash").
engine::LineRenderer& AddMainLaser(engine::GameObject& root, int phase);
// The broken boss on `root`: the split, dim hull, a dying eye and its smoke.
void AddBrokenLook(engine::GameObject& root);

}  // namespace game::vivoz_reborn_models
