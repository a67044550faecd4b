/*
 * Holds the interface's focus for as long as the notes exist: Start pushes a scope whose callback
 * destroys the object, and OnDestroy pops that same scope.
 */
#include "game/shell/patch_notes.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/event_system.hpp"

namespace game {

void PatchNotes::Start() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return;
    // Captured as a Ref so the callback can test it before use.
    const engine::Ref<PatchNotes> self = this;
    events->PushFocusScope(gameObject(), [self] {
        if (self) self->BtnDestroy();
    });
    events->SetSelectedGameObject(closeButton.Get());
}

void PatchNotes::OnDestroy() {
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->PopFocusScope(gameObject());
}

void PatchNotes::BtnDestroy() {
    scene().Destroy(gameObject());
}

}  // namespace game
