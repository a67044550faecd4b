#include "game/scene/scenes.hpp"

#include "engine/platform/app.hpp"

namespace game {

void RegisterScenes(engine::App& app) {
    // The main scene is assembled here as the game's subsystems land; for now it is the
    // empty play field under the night-sky clear colour.
    app.RegisterScene(kMainScene, "Main", [](engine::Scene&) {});
}

}  // namespace game
