#pragma once
// Routes the player's input to the interface once per frame (in its Update):
// - pointers (the mouse, or every touch while fingers are on the screen) are hit-tested
//   from the top; they enter, leave, press, drag, release and click widgets;
// - one selected object has the focus; arrows, the d-pad and the left stick move it to
//   the nearest selectable in that direction (repeating while held), "Submit" (Enter,
//   pad A) presses it and "Cancel" (Escape, back, pad B) is passed to it, unless the game
//   keeps those keys for itself (`sendNavigationEvents` off).
// Every pointer lets go of what it pressed exactly once: on its release, when it presses
// something else without a release in between, and when its finger disappears from the
// touches without ending (the mouse likewise when its button is found up while fingers
// drive the pointers).
// A pointer is hit-tested again only when it moved, pressed or let go, or when something
// in the interface changed since the last frame; otherwise it stays over what it was
// over. Without a mouse (headless, or before it first reports) only fingers are tested.
#include <cstdint>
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

class EventSystem : public Component {
public:
    // The enabled event system (the most recently enabled one).
    static EventSystem* Current() { return current_; }

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);
    // Selected first when a direction is pressed with nothing selected.
    Ref<GameObject> firstSelectedGameObject;
    // The focus was last moved by keys or a pad, so it should be shown.
    bool FocusVisible() const { return focusVisible_ && selected_; }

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
