#pragma once
// Shows the on-screen controls of the chosen scheme while a level runs: the two pads
// under `Pads`, the joystick with its fire button under `Joystick`; nothing between
// levels or while the planet is dead.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
}

namespace game {

class JoyStickMan;

class ControlsDisplay : public engine::Component {
public:
    engine::Ref<engine::GameObject> pads;
    engine::Ref<JoyStickMan> joystick;

    void Update() override;
};

}  // namespace game
