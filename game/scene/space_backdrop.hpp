#pragma once
// The pieces every scene of the game shares: the camera rig looking at the planet from
// (0, 0, −18) along +Z, the sun, the screen effects, the star field and the home planet
// with its rim light and atmosphere.
#include "engine/scene/scene.hpp"
#include "game/core/play_field.hpp"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace game {

// "CamRig" (at the centre, looking out at the camera) / "CamHold" (at (0, 0, −18), facing
// the planet) / "CamShake" / "Main Camera".
engine::Camera& BuildCameraRig(engine::Scene& scene);
void BuildSun(engine::Scene& scene);
// The screen-effects volume with its fades ("Screen Effects").
void BuildScreenEffects(engine::Scene& scene);
// "Stars", laid out for the view from 18 (the camera manager scales it with the home view).
void BuildStarfield(engine::Scene& scene, unsigned seed);

// "Atmosphere": the halo round the planet at the centre.
engine::GameObject& BuildAtmosphere(engine::Scene& scene);

struct HomePlanet {
    engine::GameObject& planet;
    engine::GameObject& atmosphere;
    engine::MeshRenderer& renderer;
};
// "Planet" (with its "Clouds") and "Atmosphere" (a halo its AtmosphereMan turns to the
// camera) at the centre.
HomePlanet BuildHomePlanet(engine::Scene& scene);

}  // namespace game
