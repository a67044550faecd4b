#pragma once
// The scene: owns every GameObject, keeps components in creation order, runs the
// life-cycle hooks, routines, delayed calls and deferred destruction for engine::App.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/routine.hpp"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene engine::App is running (the most recently constructed one otherwise).
    static Scene* Active() { return active_; }
    static void SetActive(Scene* scene) { active_ = scene; }

    GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Builds the template, places it (world position and rotation) under `parent`, then runs
    // Awake and OnEnable through its hierarchy.
    GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation,
                            Transform* parent = nullptr);
    // As above, keeping the placement the template gave its root, relative to `parent`.
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);

    // Deferred to the end of the frame (or `delay` seconds of game time later).
    void Destroy(GameObject& object, float delay = 0.0f);
    void Destroy(Component& component, float delay = 0.0f);
    // Keeps a root object (and its children) when another scene is loaded.
    void DontDestroyOnLoad(GameObject& object);

    // Object at a path from the roots: "Canvas/Menu/Buy" (a leading '/' is allowed).
    GameObject* Find(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (c && (includeInactive || c->gameObject().ActiveInHierarchy()) && !c->destroyQueued_)
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && (includeInactive || c->gameObject().ActiveInHierarchy()) && !c->destroyQueued_)
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }

    const std::vector<Transform*>& Roots() const { return roots_; }
    std::size_t ObjectCount() const { return objects_.size(); }
    // Live components in creation order (entries may be null until the end of the frame).
    const std::vector<Component*>& AllComponents() const { return components_; }

    // --- driven by engine::App, in frame order -----------------------------------------
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void ResumeFixedStepRoutines();
    void ResumeFrameRoutines();  // next frame, seconds, realtime, until; due Invokes and Destroys
    void ResumeEndOfFrameRoutines();
    void FlushDestroyed();
    void BroadcastFocus(bool focused);
    // Destroys every object at once (keeping DontDestroyOnLoad ones when asked).
    void Clear(bool keepPersistent);

    static std::int64_t FixedStepCount() { return fixedStepCount_; }
    static void BeginFixedStep() { ++fixedStepCount_; }

    // --- routines and delayed calls, reached through Component ----------------------------
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(Component& owner, RoutineHandle handle);
    void StopRoutinesOf(Component& owner);
    bool IsRoutineRunning(RoutineHandle handle) const;
    std::size_t RoutineCount() const;
    void AddInvoke(Component& owner, std::function<void()> callback, float seconds);
    void CancelInvokes(const Component& owner);
    bool HasInvokes(const Component& owner) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    struct Invocation {
        Component* owner;
        std::shared_ptr<LifeToken> life;
        double at;
        std::function<void()> callback;
    };
    struct DelayedDestroy {
        Object* target;
        std::shared_ptr<LifeToken> life;
        bool isComponent;
        double at;
    };

    void Register(Component& component);
    // Takes a dead component out of the scene's lists (compacted at the end of the frame).
    void Unlist(Component& component);
    // Calls `hook` on every ticking component whose type overrides it, in creation order.
    template <void (Component::*Hook)()>
    void RunHook(FrameHook hook);
    // Life-cycle of one component once its object is live and active in the hierarchy.
    void Activate(Component& component);
    void Deactivate(Component& component);
    void ReleaseHeld(GameObject& root);
    void ResumeRoutines(WaitKind phase);
    bool Due(const RoutineState& state, WaitKind phase) const;
    void Step(RoutineState& state);
    void DestroyObjects(const std::vector<GameObject*>& targets);
    void DestroyComponentNow(Component& component);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void CompactComponents();
    void FinishRoutine(RoutineState& state);
    void DropFinishedRoutines();

    static inline Scene* active_ = nullptr;
    static inline std::int64_t fixedStepCount_ = 0;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> components_;
    // Per frame hook, the components whose type overrides it, in creation order: most
    // components have no Update, LateUpdate or FixedUpdate, and visiting them every frame
    // cost more than the hooks that do run.
    std::vector<Component*> hookLists_[kFrameHookCount];
    std::vector<Component*> startQueue_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Invocation> invokes_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::uint64_t nextRoutineId_ = 0;
    std::uint64_t nextComponentOrder_ = 0;
    std::size_t deadComponents_ = 0;
    int routinePassDepth_ = 0;
    bool clearing_ = false;
};

}  // namespace engine
