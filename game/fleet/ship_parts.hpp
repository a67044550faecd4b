#pragma once
// A part of a ship (its model, a thruster, the marker of ship 0) goes at the end of the
// frame, but leaves the ship at once: the fleet may rebuild a ship in the same frame
// (several purchases at once), and the new model must be the hull's first child and the
// only one its lookups find.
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
