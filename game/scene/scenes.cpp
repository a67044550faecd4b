#include "game/scene/scenes.hpp"

#include "engine/platform/app.hpp"

namespace game {

void RegisterScenes(engine::App& app) {
    app.RegisterScene(kIntroScene, "Intro", BuildIntroScene);
    app.RegisterScene(kMainScene, "Main", BuildMainScene);
}

}  // namespace game
