#pragma once
// A part of a ship (its model, a thruster, the marker of ship 0) goes at the end of the
// frame, taken off the ship first: the fleet may rebuild its ships in the same frame
// (several purchases at once), and a part queued before its ship must not be taken apart a
// second time with the ship's own subtree.
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"

namespace game {

inline void DestroyShipPart(engine::GameObject& part) {
    part.SetActive(false);
    part.transform().SetParent(nullptr, true);
    part.scene().Destroy(part);
}

}  // namespace game
