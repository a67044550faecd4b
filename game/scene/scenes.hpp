#pragma once
// The game's scenes, registered with the engine by index.
namespace engine {
class App;
}

namespace game {

enum SceneIndex { kMainScene = 0 };

void RegisterScenes(engine::App& app);

}  // namespace game
