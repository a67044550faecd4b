#pragma once
// The play view's hotkeys: N presses the next-level button and H the hold switch, exactly
// as a click would, and only while that button could be clicked and the play view has the
// player's attention (no pause menu, no open menu, no speech, no welcome-back panel; the panels
// opened from the pause menu are covered by the pause).
// Space fires through the "Fire1" button in every control scheme (see ControlMan); it is
// not "Submit", so it never presses a focused button.
#include "engine/input/key_code.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class Hotkeys : public engine::Component {
public:
    static constexpr engine::KeyCode nextLevelKey = engine::KeyCode::N;
    static constexpr engine::KeyCode holdKey = engine::KeyCode::H;

    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> holdButton;

    // Whether the play view is what the player is looking at: nothing is paused, open or
    // being said over it.
    static bool PlayViewHasKeys();

    void Update() override;
};

}  // namespace game
