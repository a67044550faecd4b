#pragma once
// The asteroid: the other kind of enemy the spawner sends now and then, one template per
// rock shape, and the fragments it breaks into.
#include <vector>

#include "engine/scene/prefab.hpp"

namespace game {

// Enm_Asteroid templates with their trigger sphere, free rigid body and colour gradient.
std::vector<engine::Prefab> AsteroidTemplates();
// The fragments an asteroid breaks into (for the spawner's destroyEffectModelsAsteroid).
std::vector<engine::Prefab> AsteroidFragmentTemplates();

}  // namespace game
