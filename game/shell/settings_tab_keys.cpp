/*
 * Turns a key press into a step of -1, 0 or +1 each frame and shows the settings page that many
 * places along, as long as the settings object itself holds the focus scope.
 */
#include "game/shell/settings_tab_keys.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/event_system.hpp"
#include "game/shell/settings_man.hpp"

namespace game {

int SettingsTabKeys::PageStep() {
    using engine::Input;
    using engine::KeyCode;
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    const bool tab = Input::GetKeyDown(KeyCode::Tab);
    // Tested before the block below because Shift + Tab also passes the plain Tab test there.
    if (Input::GetKeyDown(KeyCode::Q) || Input::GetKeyDown(KeyCode::PadLeftShoulder) ||
        (tab && shift))
        return -1;
    if (Input::GetKeyDown(KeyCode::E) || Input::GetKeyDown(KeyCode::PadRightShoulder) || tab)
        return 1;
    return 0;
}

void SettingsTabKeys::Update() {
    SettingsMan* s = settings.Get();
    if (!s || s->ConfirmationShowing()) return;
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events || events->FocusScope() != &s->gameObject()) return;
    const int step = PageStep();
    if (step == 0) return;
    // Adding kPages keeps the left side of % from going negative: from page 0 a step of -1 gives
    // kPages - 1.
    s->ShowPage((s->ShownPage() + step + SettingsMan::kPages) % SettingsMan::kPages);
    // Turned by keys, the page shows where the keys now are.
    events->SetSelectedGameObject(events->CurrentSelectedGameObject(), true);
}

}  // namespace game
