#pragma once
// The home planet of the main scene: "Planet" carries the planet manager (the seven
// planet models, the structure kinds and the base plate) and the colliders that enemies
// crash into ("Body") and that their fire hits ("HitZone"). The current planet's model is
// built under it, as "planet", when the save game loads.
#include "engine/scene/scene.hpp"

namespace game {

class PlanetMan;

PlanetMan& BuildPlanetDefences(engine::Scene& scene, engine::GameObject& atmosphere);

}  // namespace game
