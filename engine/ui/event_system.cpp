/*
 * Turns mouse, touch and navigation input into calls on interface objects and keeps the focus.
 * Each Update refreshes the canvases first so hits see the current layout, then feeds the fingers
 * or the mouse through ProcessPointer, drops vanished fingers, and handles navigation last. Focus
 * scopes form a stack whose top draws the focus into its panel and bounds the search for
 * neighbours there. Presses, keys and scopes all change the focus through Select, which sends the
 * deselect and select calls.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/static_reset.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {
namespace {

// The handlers go into a list of their own first, since a handler may add components to the object
// while Send is still calling.
std::vector<PointerHandler*> HandlersOn(const GameObject& object) {
    std::vector<PointerHandler*> out;
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled() && !object.DestroyPending())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get())) out.push_back(h);
    return out;
}

// Climbs to the nearest object with a handler, so a press on a button's label counts for the
// button. Null when nothing up to the root listens.
GameObject* HandlerObject(const Graphic& hit) {
    for (const Transform* t = &hit.transform(); t; t = t->Parent())
        if (!HandlersOn(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

template <typename F>
void Send(GameObject* object, F call) {
    // References whose object is gone arrive here as null and the call is dropped.
    if (!object) return;
    for (PointerHandler* h : HandlersOn(*object)) call(*h);
}

Selectable* SelectableOn(GameObject* object) {
    return object ? object->GetComponent<Selectable>() : nullptr;
}

bool DirectionHeld(MoveDirection d) {
    constexpr float kStick = 0.5f;
    switch (d) {
        case MoveDirection::Left:
            return Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::PadDpadLeft) ||
                   Input::GetPadAxis(PadAxis::LeftX) < -kStick;
        case MoveDirection::Right:
            return Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::PadDpadRight) ||
                   Input::GetPadAxis(PadAxis::LeftX) > kStick;
        case MoveDirection::Up:
            return Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::PadDpadUp) ||
                   Input::GetPadAxis(PadAxis::LeftY) > kStick;
        case MoveDirection::Down:
            return Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::PadDpadDown) ||
                   Input::GetPadAxis(PadAxis::LeftY) < -kStick;
    }
    return false;
}

// Leaves the stick out, as it is read as a position without a press edge; ProcessNavigation
// notices a new push by comparing the held direction with the last one.
bool DirectionPressed(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left:
            return Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::PadDpadLeft);
        case MoveDirection::Right:
            return Input::GetKeyDown(KeyCode::RightArrow) ||
                   Input::GetKeyDown(KeyCode::PadDpadRight);
        case MoveDirection::Up:
            return Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::PadDpadUp);
        case MoveDirection::Down:
            return Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::PadDpadDown);
    }
    return false;
}

// The order settles ties: with Left and Up pressed in one frame, Left is taken. heldDirection_ is
// an index into this array.
constexpr MoveDirection kDirections[] = {MoveDirection::Left, MoveDirection::Up,
                                         MoveDirection::Right, MoveDirection::Down};

}  // namespace

void EventSystem::OnEnable() {
    current_ = this;
}

void EventSystem::OnDisable() {
    // Only the current system clears the pointer, so switching off an older one leaves the newer
    // in place.
    if (current_ == this) current_ = nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    SetSelectedGameObject(object, focusVisible_);
}

void EventSystem::SetSelectedGameObject(GameObject* object, bool byKeys) {
    Select(object, byKeys);
    // A choice made inside the top panel marks it as entered, so KeepFocusInScope respects it
    // instead of moving the focus to the panel's first selectable.
    if (!object || scopes_.empty() || !scopes_.back().root) return;
    if (object->transform().IsChildOf(scopes_.back().root->transform()))
        scopes_.back().entered = true;
}

void EventSystem::Select(GameObject* object, bool byKeys) {
    GameObject* old = selected_.Get();
    // Set before the early return: a click on the object that already has the focus still turns
    // the visible focus off.
    focusVisible_ = byKeys && object;
    if (old == object) return;
    // Stored before either callback, so a handler that reads the selection sees the new one.
    selected_ = object;
    if (Selectable* s = SelectableOn(old)) s->OnDeselect();
    if (Selectable* s = SelectableOn(object)) s->OnSelect();
}

void EventSystem::PushFocusScope(GameObject& root, std::function<void()> onCancel) {
    // A panel already on the stack is moved to the top, and the focus to return to is recorded
    // anew.
    std::erase_if(scopes_, [&](const Scope& s) { return !s.root || s.root.Get() == &root; });
    scopes_.push_back(Scope{&root, selected_, false, std::move(onCancel)});
}

bool EventSystem::CancelTopScope() {
    std::erase_if(scopes_, [](const Scope& s) { return !s.root; });
    // Only the top scope is asked: one without a closer returns false even when a scope below it
    // has one.
    if (scopes_.empty() || !scopes_.back().onCancel) return false;
    // A copy: closing pops the scope, and the closer with it.
    const std::function<void()> close = scopes_.back().onCancel;
    close();
    return true;
}

void EventSystem::PopFocusScope(GameObject& root) {
    const auto it = std::find_if(scopes_.begin(), scopes_.end(),
                                 [&](const Scope& s) { return s.root.Get() == &root; });
    // The scope need not be the top one; popping a panel that is not on the stack does nothing.
    if (it == scopes_.end()) return;
    // Copied out because the erase destroys the record it lives in.
    const Ref<GameObject> before = it->focusBefore;
    scopes_.erase(it);
    // Only a focus the panel still holds goes back; one moved elsewhere meanwhile stays.
    GameObject* now = selected_.Get();
    // A focus whose object is gone counts as still held. If the earlier focus is gone too, Select
    // gets null and clears the selection.
    if (!now || now->transform().IsChildOf(root.transform())) Select(before.Get(), focusVisible_);
}

GameObject* EventSystem::FocusScope() const {
    return scopes_.empty() ? nullptr : scopes_.back().root.Get();
}

Selectable* EventSystem::FirstSelectableIn(const GameObject& root) {
    // Asked while `root` is being switched on, its children do not count as active yet:
    // what is switched on below it counts.
    const auto shownBelow = [&root](const GameObject& o) {
        // Stops short of `root`, so its own switch is not looked at.
        for (const Transform* t = &o.transform(); t && t != &root.transform(); t = t->Parent())
            if (!t->gameObject().ActiveSelf()) return false;
        return true;
    };
    for (Selectable* s : root.GetComponentsInChildren<Selectable>(true))
        if (s->Enabled() && s->Interactable() && shownBelow(s->gameObject()) &&
            CanvasGroup::EffectiveInteractable(s->gameObject()))
            return s;
    return nullptr;
}

void EventSystem::KeepFocusInScope() {
    std::erase_if(scopes_, [](const Scope& s) { return !s.root; });
    if (scopes_.empty()) return;
    Scope& top = scopes_.back();
    // A hidden panel keeps its scope but does not draw the focus; that happens in the first
    // navigation pass that finds it active.
    if (!top.root->ActiveInHierarchy()) return;
    const Selectable* current = SelectableOn(selected_.Get());
    // Once entered, the focus need only be interactable, not inside the panel, so a deliberate
    // move elsewhere is left alone.
    if (top.entered && current && current->IsInteractable()) return;
    // With nothing to focus yet, `entered` stays false and the next pass tries again.
    if (Selectable* first = FirstSelectableIn(*top.root)) {
        Select(&first->gameObject(), focusVisible_);
        top.entered = true;
    }
}

Selectable* EventSystem::Neighbour(const Selectable& current, MoveDirection d) const {
    const GameObject* root = FocusScope();
    // The search is limited to the panel only while the focus is inside it; from outside, the
    // whole interface is searched.
    if (!root || !current.transform().IsChildOf(root->transform()))
        return current.FindSelectable(d);
    return current.FindSelectable(d, &root->transform());
}

GameObject* EventSystem::RaycastHandler(Vec2 screenPoint) {
    // Collects afresh instead of using frameGraphics_, which is empty outside the pointer part of
    // Update.
    const Graphic* hit = RaycastTopGraphic(CollectAllGraphics(), screenPoint);
    return hit ? HandlerObject(*hit) : nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    const auto graphics = CollectAllGraphics();
    // While there are touches the mouse position is ignored, as in Update.
    if (Input::TouchCount() > 0) {
        for (const Touch& t : Input::Touches())
            if (RaycastTopGraphic(graphics, t.position)) return true;
        return false;
    }
    // Any raycast hit counts here, whether or not an object above it has a handler.
    return RaycastTopGraphic(graphics, Input::MousePosition()) != nullptr;
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back(Pointer{});
    pointers_.back().id = id;
    return pointers_.back();
}

GameObject* EventSystem::HitTest(Vec2 position) {
    // Collected on the first test of a frame and shared by the rest, so a frame in which no
    // pointer needs testing pays nothing.
    if (!graphicsCollected_) {
        frameGraphics_ = CollectAllGraphics();
        graphicsCollected_ = true;
    }
    const Graphic* hit = RaycastTopGraphic(frameGraphics_, position);
    return hit ? HandlerObject(*hit) : nullptr;
}

bool EventSystem::RefreshCanvases() {
    std::vector<std::pair<const Canvas*, std::uint64_t>> now;
    for (Canvas* c : Canvas::SortedRootCanvases()) {
        c->Tree().Refresh(*c);
        now.emplace_back(c, c->Tree().Version());
    }
    // The list's order and length are compared along with the versions, so a canvas that appears,
    // goes or changes place counts as a change too.
    const bool changed = now != canvasVersions_;
    canvasVersions_ = std::move(now);
    return changed;
}

void EventSystem::ProcessPointer(Pointer& p, Vec2 position, bool down, Release release,
                                 bool retest) {
    PointerEventData e;
    e.pointerId = p.id;
    e.position = position;
    // A pointer seen for the first time has no earlier position to measure from, so it starts with
    // no movement.
    e.delta = p.seen ? position - p.position : Vec2{0.0f};
    e.pressPosition = p.pressPosition;

    // A pointer at rest over an unchanged interface keeps its last target without a new hit test.
    GameObject* target = retest || !p.seen ? HitTest(position) : p.hovered.Get();
    p.seen = true;
    if (p.hovered.Get() != target) {
        Send(p.hovered.Get(), [&](PointerHandler& h) { h.OnPointerExit(e); });
        p.hovered = target;
        Send(target, [&](PointerHandler& h) { h.OnPointerEnter(e); });
    }
    if (down) {
        // A second press without a release between: what the first pressed is let go.
        if (p.pressed.Get() != target) LetGo(p, e);
        p.pressPosition = e.pressPosition = position;
        p.pressed = target;
        Send(target, [&](PointerHandler& h) { h.OnPointerDown(e); });
        // The focus follows presses: a selectable takes it, anything else clears it.
        Selectable* s = SelectableOn(target);
        Select(s && s->IsInteractable() ? target : nullptr, false);
    } else if (p.pressed && e.delta != Vec2{0.0f}) {
        // Drags go to the object that was pressed even after the pointer has left it, so a widget
        // can follow the pointer beyond its edges. The frame of the press itself sends none.
        Send(p.pressed.Get(), [&](PointerHandler& h) { h.OnDrag(e); });
    }
    // Tested apart from the press, since both can come in one call: a tap shorter than a frame
    // gets down, up and click in that order.
    if (release != Release::None) {
        // Read before LetGo empties it, because the click below needs the pressed object to
        // compare with the target.
        GameObject* pressed = p.pressed.Get();
        LetGo(p, e);
        // A cancelled finger lets go of what it held without choosing it.
        if (release == Release::Up && pressed && pressed == target)
            Send(target, [&](PointerHandler& h) { h.OnPointerClick(e); });
    }
    // Kept for the next call's delta, and for Update's check whether the pointer moved.
    p.position = position;
}

void EventSystem::LetGo(Pointer& p, const PointerEventData& e) {
    GameObject* pressed = p.pressed.Get();
    // Emptied before the call, so the pointer already counts as released while OnPointerUp runs.
    p.pressed.Reset();
    Send(pressed, [&](PointerHandler& h) { h.OnPointerUp(e); });
}

void EventSystem::Forget(Pointer& p, const PointerEventData& e) {
    LetGo(p, e);
    Send(p.hovered.Get(), [&](PointerHandler& h) { h.OnPointerExit(e); });
    p.hovered.Reset();
    // Marks the record for removal at the end of Update; for the same id, a later touch starts
    // with no movement.
    p.seen = false;
}

void EventSystem::Update() {
    const bool interfaceChanged = RefreshCanvases();
    graphicsCollected_ = false;
    const auto& touches = Input::Touches();
    // Each finger reported this frame sets its mark again; those left unset below have vanished.
    for (Pointer& p : pointers_) p.listed = false;
    if (!touches.empty()) {
        // Fingers drive the pointers; the mouse SDL makes from them would count twice.
        for (const Touch& t : touches) {
            const Release release = t.phase == TouchPhase::Ended      ? Release::Up
                                    : t.phase == TouchPhase::Canceled ? Release::Cancel
                                                                      : Release::None;
            Pointer& p = PointerFor(t.fingerId);
            p.listed = true;
            ProcessPointer(
                p, t.position, t.phase == TouchPhase::Began, release,
                interfaceChanged || t.phase != TouchPhase::Stationary || t.position != p.position);
            // A lifted finger hovers over nothing, so its exit is sent now. A mouse release leaves
            // the hover alone.
            if (release != Release::None) {
                PointerEventData e;
                e.pointerId = t.fingerId;
                e.position = t.position;
                Forget(p, e);
            }
        }
        // A real mouse let go while fingers were down: what it held is not held any more.
        Pointer& mouse = PointerFor(PointerEventData::kMouse);
        // ProcessPointer does not run for the mouse in this branch, so its release would otherwise
        // go unnoticed. No click is sent for it.
        if (mouse.pressed && !Input::GetMouseButton(kMouseLeft)) {
            PointerEventData e;
            e.position = Input::MousePosition();
            LetGo(mouse, e);
        }
    } else if (Input::MousePresent()) {
        Pointer& mouse = PointerFor(PointerEventData::kMouse);
        const Vec2 position = Input::MousePosition();
        const bool down = Input::GetMouseButtonDown(kMouseLeft);
        const bool up = Input::GetMouseButtonUp(kMouseLeft);
        ProcessPointer(mouse, position, down, up ? Release::Up : Release::None,
                       interfaceChanged || down || up || position != mouse.position);
    }
    // A finger that vanished without ending (the input was reset, or this system was off
    // when it ended) must not hold its widget for ever.
    for (Pointer& p : pointers_)
        if (p.id != PointerEventData::kMouse && !p.listed) {
            PointerEventData e;
            e.pointerId = p.id;
            e.position = p.position;
            Forget(p, e);
        }
    // Removed only after the loops over the pointers are done. The mouse record stays, with its
    // hover and last position.
    std::erase_if(pointers_,
                  [](const Pointer& p) { return p.id != PointerEventData::kMouse && !p.seen; });
    // Nothing collected may outlive the frame: graphics can go before the next one.
    frameGraphics_.clear();
    // Runs after the pointers, so a press in the same frame has already moved the focus that the
    // keys start from.
    ProcessNavigation();
}

void EventSystem::ProcessNavigation() {
    int pressed = -1, held = -1;
    for (int i = 0; i < 4; ++i) {
        if (pressed < 0 && DirectionPressed(kDirections[i])) pressed = i;
        if (held < 0 && DirectionHeld(kDirections[i])) held = i;
    }
    if (!sendNavigationEvents) {
        // A direction held meanwhile belongs to the game: once the interface has the keys
        // back it moves the focus only when pressed anew, and does not repeat.
        heldDirection_ = held;
        // No time reaches infinity, so the held direction cannot repeat; a new press or another
        // direction sets a real time again.
        nextRepeat_ = std::numeric_limits<double>::infinity();
        return;
    }
    KeepFocusInScope();
    // Unscaled, so menus still repeat while the game's time is slowed or stopped.
    const double now = Time::unscaledTime;
    int move = -1;
    if (pressed >= 0) {
        move = pressed;
        // A tap released within the frame is not a hold: a stick pushed the same way
        // next frame is a new move, not a repeat.
        heldDirection_ = DirectionHeld(kDirections[pressed]) ? pressed : -1;
        nextRepeat_ = now + repeatDelay;
    } else if (held < 0) {
        heldDirection_ = -1;
    } else if (held != heldDirection_) {
        // Reached by a stick push, or when one of two held directions is let go and the other
        // takes over.
        move = held;
        heldDirection_ = held;
        nextRepeat_ = now + repeatDelay;
    } else if (now + 1e-9 >= nextRepeat_) {
        // With a repeatDelay of 0.4 and a repeatRate of 0.1, a direction held from time 2.0 moves
        // then, at 2.4, at 2.5 and so on. The 1e-9 in the test keeps rounding from putting a due
        // repeat off by a frame.
        move = held;
        nextRepeat_ = now + repeatRate;
    }

    Selectable* current = SelectableOn(selected_.Get());
    // A focus that can no longer be used counts as none, so the next move picks a starting point
    // anew.
    if (current && !current->IsInteractable()) current = nullptr;
    if (move >= 0) {
        const MoveDirection d = kDirections[move];
        if (!current) {
            GameObject* first = firstSelectedGameObject.Get();
            Selectable* s = SelectableOn(first);
            // Without a usable first choice, the first interactable selectable in the list of all
            // of them is taken.
            if (!s || !s->IsInteractable()) {
                s = nullptr;
                for (Selectable* c : Selectable::AllSelectables())
                    if (c->IsInteractable()) {
                        s = c;
                        break;
                    }
            }
            // This move only places the focus; stepping from it begins with the next one.
            if (s) Select(&s->gameObject(), true);
        } else if (current->OnMove(d)) {
            // The widget used the move itself, as an open dropdown's items do, so no neighbour is
            // looked for.
            focusVisible_ = true;
        } else if (Selectable* next = Neighbour(*current, d)) {
            Select(&next->gameObject(), true);
        } else {
            // Nothing lies that way: the focus stays, but the key press makes it visible.
            focusVisible_ = true;
        }
        // Read again because the move may have changed the focus: Submit in the same frame goes to
        // the new object.
        current = SelectableOn(selected_.Get());
    }
    if (current && Input::GetButtonDown("Submit") && current->IsInteractable()) {
        focusVisible_ = true;
        current->OnSubmit();
    }
    // Goes to the focused widget alone; a panel's closer runs only through CancelTopScope, which
    // is not called here.
    if (current && Input::GetButtonDown("Cancel")) current->OnCancel();
}

}  // namespace engine
