#pragma once
// A full-screen black block that fades the view in and out around scene changes. In the
// intro it fades away after a moment, and a click (or tap) fades it back and opens the
// game; in the main scene it starts black and fades away once the game is entered.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class FadeBlock : public engine::Component {
public:
    bool inMainGame = false;
    bool running = false;
    engine::Ref<engine::CanvasGroup> cgrp;
    engine::Ref<engine::GameObject> loadIcon;
    // The scene the intro opens.
    int mainSceneIndex = 1;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Fades to black (intro) or away (main scene) after `delay`, then moves on.
    engine::Routine Crt_LevelChange(float delay);
    engine::Routine Crt_EnterIntro();
    void EnterLevel();
};

}  // namespace game
