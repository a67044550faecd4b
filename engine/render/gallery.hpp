#pragma once
// The rendering showcase (--gallery): a noisy planet with a rim light and an atmosphere
// halo at the centre, every mesh generator on a ring around it, an asteroid belt, an
// orbit line, a moving trail, two particle systems and bloom. It doubles as the scene
// of the frame-time benchmark (about 300 meshes and 2,000 particles).
#include "engine/scene/scene.hpp"

namespace engine {

class App;

// Scene index the gallery registers under (far from the game's own scenes).
inline constexpr int kGallerySceneIndex = 900;

void BuildGallery(Scene& scene);
void RegisterGallery(App& app);

// Names of the gallery's main objects (tests look them up).
inline constexpr const char* kGalleryPlanet = "Planet";
inline constexpr const char* kGalleryCamera = "Main Camera";

}  // namespace engine
