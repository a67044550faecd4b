#pragma once
// The collider station beside the planet, which the collider's menu flies the camera to: a
// small accelerator ring on a hub, its two particle bunches circling the ring in opposite
// directions and meeting twice a turn. Scenery only: it has no collider, so nothing the
// enemies, the fleet or the structures fire ever meets it.
//
// "ColliderStation" is the camera's point: it stays still and faces the camera's close-up
// (its up and right lean toward the viewer so the ring is seen from the front, upright);
// "ColliderStation/Model" turns.
#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"

namespace game {

// Where the station stands: down and left of the planet, a little behind the play plane so
// the fight passes in front of it, and out of the main menu's closer view of the planet.
inline constexpr engine::Vec3 kColliderStationPosition{-6.4f, -4.2f, 1.0f};

engine::GameObject& BuildColliderStation(engine::Scene& scene);

}  // namespace game
