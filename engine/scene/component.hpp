#pragma once
// Base of every behaviour attached to a GameObject. The engine calls the hooks in the
// frame order of engine::App; a component's own enabled flag gates its hooks.
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/scene/ref.hpp"
#include "engine/scene/routine.hpp"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;

// The per-frame hooks the scene keeps a list of callers for.
enum class FrameHook : std::uint8_t { Update, LateUpdate, FixedUpdate };
inline constexpr int kFrameHookCount = 3;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;
    bool Started() const { return started_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationFocus(bool) {}
    // This object or an ancestor was given a new parent (sent through the whole moved
    // subtree, active or not, before activation follows the new parent).
    virtual void OnTransformParentChanged() {}

    // Runs `routine` at once up to its first wait. Inactive objects cannot run routines.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    // Calls `callback` after `seconds` of game time, unless this component is destroyed
    // or CancelInvoke is called first.
    void Invoke(std::function<void()> callback, float seconds);
    void CancelInvoke();
    bool IsInvoking() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Which per-frame hooks type T overrides, as a mask of 1 << FrameHook. `&T::Update` names
    // Component's own hook unless T or a base between declares one; a hook it cannot name
    // (hidden, overloaded) counts as overridden, which only costs a call that does nothing.
    template <typename T>
    static constexpr std::uint8_t FrameHooksOf() {
        return static_cast<std::uint8_t>(
            (InheritsUpdate<T> ? 0 : HookBit(FrameHook::Update)) |
            (InheritsLateUpdate<T> ? 0 : HookBit(FrameHook::LateUpdate)) |
            (InheritsFixedUpdate<T> ? 0 : HookBit(FrameHook::FixedUpdate)));
    }
    static constexpr std::uint8_t HookBit(FrameHook hook) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook));
    }
    bool HasFrameHook(FrameHook hook) const { return (frameHooks_ & HookBit(hook)) != 0; }

private:
    friend class GameObject;
    friend class Scene;

    template <typename T>
    static constexpr bool InheritsUpdate = requires {
        requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    };
    template <typename T>
    static constexpr bool InheritsLateUpdate = requires {
        requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    };
    template <typename T>
    static constexpr bool InheritsFixedUpdate = requires {
        requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    };

    GameObject* owner_ = nullptr;
    std::uint64_t order_ = 0;                      // creation order across the scene
    std::size_t slot_ = 0;                         // index in the scene's component list
    std::size_t hookSlots_[kFrameHookCount] = {};  // index in the scene's list of each hook
    std::uint8_t frameHooks_ = 0xff;               // set from the type when it is added
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyQueued_ = false;
    int routineCount_ = 0;
};

}  // namespace engine
