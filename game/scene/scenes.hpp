#pragma once
// The game's scenes, registered with the engine by index: the intro leads into the main
// scene, where the whole game is played; the showcase (--showcase) lays out the structures
// for pictures.
namespace engine {
class App;
class Scene;
}  // namespace engine

namespace game {

enum SceneIndex { kIntroScene = 0, kMainScene = 1, kShowcaseScene = 2 };

void RegisterScenes(engine::App& app);
void BuildIntroScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);
void BuildShowcaseScene(engine::Scene& scene);

}  // namespace game
