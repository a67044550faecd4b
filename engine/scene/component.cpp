/*
 * Turns changes of a component's enabled flag into hooks and forwards routine and delayed-call
 * requests to the owner's scene, passing this component as the key they are filed under.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

Scene& Component::scene() const {
    return owner_->scene();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy() && !destroyQueued_;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_) owner_->transform().NoteShapeChange();
    // With no hook due now, the flag alone is kept; Scene::Activate reads it when the object
    // becomes active.
    if (!owner_ || owner_->held_ || !owner_->ActiveInHierarchy() || !awoken_) return;
    if (on) {
        owner_->scene().Activate(*this);
    } else if (enableCalled_) {
        // Cleared before the hook so a nested disable cannot run OnDisable twice. Routines keep
        // running here, whereas Scene::Deactivate stops them.
        enableCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return scene().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    scene().StopRoutine(*this, handle);
}

void Component::StopAllCoroutines() {
    scene().StopRoutinesOf(*this);
}

void Component::Invoke(std::function<void()> callback, float seconds) {
    scene().AddInvoke(*this, std::move(callback), seconds);
}

void Component::CancelInvoke() {
    scene().CancelInvokes(*this);
}

bool Component::IsInvoking() const {
    return scene().HasInvokes(*this);
}

}  // namespace engine
