/*
 * Polls two keys each frame and turns a press into the onClick of the matching button. The state
 * of the screen is looked at only when one of the keys has gone down, and both keys share that one
 * test.
 */
#include "game/shell/hotkeys.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shell/away_panel.hpp"
#include "game/shell/pause_menu.hpp"
#include "game/shell/ui_man.hpp"

namespace game {

namespace {

// A click on `button` when it could be clicked now.
void Press(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.Get();
    if (b && b->IsInteractable()) b->onClick.Invoke();
}

}  // namespace

bool Hotkeys::PlayViewHasKeys() {
    if (PauseMenu::Paused()) return false;
    // A singleton that does not exist counts as not in the way, so the keys still work in a scene
    // without it.
    if (UIMan::instance && !UIMan::instance->ViewIsReset()) return false;
    if (TextBoxMan::instance && TextBoxMan::instance->speechInProgress) return false;
    if (AwayPanel::instance && AwayPanel::instance->Showing()) return false;
    return true;
}

void Hotkeys::Update() {
    const bool next = engine::Input::GetKeyDown(nextLevelKey);
    const bool hold = engine::Input::GetKeyDown(holdKey);
    if ((!next && !hold) || !PlayViewHasKeys()) return;
    // With both keys down in one frame, next goes first; Press checks each button just before
    // invoking it.
    if (next) Press(nextButton);
    if (hold) Press(holdButton);
}

}  // namespace game
