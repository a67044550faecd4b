#pragma once
// Routes the player's input to the interface once per frame (in its Update):
// - pointers (the mouse, or every touch while fingers are on the screen) are hit-tested
//   from the top; they enter, leave, press, drag, release and click widgets;
// - one selected object has the focus; arrows, the d-pad and the left stick move it to
//   the nearest selectable in that direction (repeating while held), "Submit" (Enter,
//   pad A) presses it and "Cancel" (Escape, back, pad B) is passed to it, unless the game
//   keeps those keys for itself (`sendNavigationEvents` off).
// Panels that hold the focus while open (menus, dialogs) are focus scopes, kept in a stack:
// opening one remembers the focus; as soon as the top scope has an interactable control (it
// may still be fading in) its first one (in hierarchy order) takes the focus, unless the
// focus was put inside it meanwhile, and so it does again whenever nothing interactable has
// the focus (a page was switched); the arrows stay among its controls while the focus
// is inside it; closing it gives the focus back to what had it before. A scope may say how
// the back key (Cancel) closes it, so that the top-most panel closes first.
// Every pointer lets go of what it pressed exactly once: on its release, when it presses
// something else without a release in between, and when its finger disappears from the
// touches without ending (the mouse likewise when its button is found up while fingers
// drive the pointers).
// A pointer is hit-tested again only when it moved, pressed or let go, or when something
// in the interface changed since the last frame; otherwise it stays over what it was
// over. Without a mouse (headless, or before it first reports) only fingers are tested.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/ui_graphics.hpp"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Selectable;

class EventSystem : public Component {
public:
    // The enabled event system (the most recently enabled one).
    static EventSystem* Current() { return current_; }

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);
    // With `byKeys` the focus ring shows (the player moved it with keys or a pad).
    void SetSelectedGameObject(GameObject* object, bool byKeys);
    // Selected first when a direction is pressed with nothing selected.
    Ref<GameObject> firstSelectedGameObject;
    // The focus was last moved by keys or a pad, so it should be shown.
    bool FocusVisible() const { return focusVisible_ && selected_; }

    // See the note at the top: a panel holding the focus while it is open.
    void PushFocusScope(GameObject& root, std::function<void()> onCancel = {});
    void PopFocusScope(GameObject& root);
    // Closes the top scope by its own Cancel, when it has one; whether it did.
    bool CancelTopScope();
    // The top scope's root, or null.
    GameObject* FocusScope() const;
    // The first interactable selectable under `root` (itself included), in hierarchy order;
    // what is switched on below `root` counts even while `root` itself is being switched on.
    static Selectable* FirstSelectableIn(const GameObject& root);

    // Whether a pointer is over a graphic that catches it (so a game can ignore taps on
    // the interface).
    bool IsPointerOverGameObject() const;
    // The object whose pointer handlers a hit at a screen point reaches; null when none.
    static GameObject* RaycastHandler(Vec2 screenPoint);

    float repeatDelay = 0.5f;  // seconds before a held direction repeats
    float repeatRate = 0.1f;   // seconds between repeats
    // Whether the arrows, the d-pad, the stick, "Submit" and "Cancel" reach the interface.
    bool sendNavigationEvents = true;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Pointer {
        int id = PointerEventData::kMouse;
        Ref<GameObject> hovered;
        Ref<GameObject> pressed;
        Vec2 position{0.0f};
        Vec2 pressPosition{0.0f};
        bool seen = false;
        bool listed = false;  // its finger is among this frame's touches
    };

    // How a pointer let go this frame: released (a click when over what it pressed) or
    // cancelled (never a click).
    enum class Release { None, Up, Cancel };
    void ProcessPointer(Pointer& p, Vec2 position, bool down, Release release, bool retest);
    // What the pointer pressed gets its release (the caller decides about a click).
    static void LetGo(Pointer& p, const PointerEventData& e);
    // The pointer is gone: it lets go of what it pressed and leaves what it was over.
    static void Forget(Pointer& p, const PointerEventData& e);
    // The handler object under a screen point (the graphics collected once a frame).
    GameObject* HitTest(Vec2 position);
    // Brings every root canvas up to date; true when any of them changed since last time.
    bool RefreshCanvases();
    void ProcessNavigation();
    Pointer& PointerFor(int id);
    void Select(GameObject* object, bool byKeys);
    // The top scope's first control takes a focus that is nowhere usable.
    void KeepFocusInScope();
    // The neighbour of `current` in direction `d`, within the top scope when it is inside it.
    Selectable* Neighbour(const Selectable& current, MoveDirection d) const;

    struct Scope {
        Ref<GameObject> root;
        Ref<GameObject> focusBefore;
        bool entered = false;  // the focus has been inside it
        std::function<void()> onCancel;
    };
    std::vector<Scope> scopes_;

    std::vector<Pointer> pointers_;
    std::vector<std::pair<const Canvas*, std::uint64_t>> canvasVersions_;
    std::vector<GraphicEntry> frameGraphics_;
    bool graphicsCollected_ = false;
    Ref<GameObject> selected_;
    bool focusVisible_ = false;
    int heldDirection_ = -1;
    double nextRepeat_ = 0.0;

    static inline EventSystem* current_ = nullptr;
    static inline bool resetRegistered_ = StaticReset::Add([] { current_ = nullptr; });
};

}  // namespace engine
