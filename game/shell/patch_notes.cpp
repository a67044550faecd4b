#include "game/shell/patch_notes.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/event_system.hpp"

namespace game {

void PatchNotes::Start() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return;
    focusBefore_ = events->CurrentSelectedGameObject();
    events->SetSelectedGameObject(closeButton.Get());
}

void PatchNotes::OnDestroy() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (events && events->CurrentSelectedGameObject() == closeButton.Get())
        events->SetSelectedGameObject(focusBefore_.Get());
}

void PatchNotes::BtnDestroy() {
    scene().Destroy(gameObject());
}

}  // namespace game
