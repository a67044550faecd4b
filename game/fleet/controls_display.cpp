/*
 * Polls the level state and the saved scheme every frame and switches a group only when its active
 * state differs from the wanted one, so a change of scheme needs no event.
 */
#include "game/fleet/controls_display.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/fleet/control_man.hpp"
#include "game/fleet/joy_stick_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"

namespace game {

void ControlsDisplay::Update() {
    const bool playing = LevelMan::Alive && LevelMan::instance && LevelMan::instance->InLevel();
    const ControlSchemes scheme = DataMan::Data().controlScheme;
    const bool showPads = playing && scheme == ControlSchemes::Pads;
    const bool showJoystick = playing && scheme == ControlSchemes::Joystick;
    if (engine::GameObject* p = pads.Get(); p && p->ActiveSelf() != showPads)
        p->SetActive(showPads);
    if (JoyStickMan* j = joystick.Get()) {
        // The parent is what counts here: that group holds the fire button as well as the stick.
        const engine::Transform* group = j->transform().Parent();
        if (group && group->gameObject().ActiveSelf() != showJoystick)
            j->SetActiveState(showJoystick);
    }
}

}  // namespace game
