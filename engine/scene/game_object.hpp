#pragma once
// An object of the scene: name, tag, layer, active flag, a Transform and components.
//
// Lookups by type are answered from a small per-object cache: the first GetComponent<T>
// (or GetComponents<T>) scans the components with dynamic_cast and remembers what it
// found; adding, destroying or queueing a component for destruction forgets it all.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    // Destroy was called on it or an ancestor; it goes at the end of the frame and its
    // components get no more hooks, routine steps or delayed calls until then.
    bool DestroyPending() const { return destroyPending_; }

    // Creates a child object (held back like its parent while a template is being built).
    GameObject& CreateChild(std::string childName);

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        component.frameHooks_ = Component::FrameHooksOf<T>();
        Attach(std::move(owned));
        return component;
    }

    template <typename T>
    T* GetComponent() const {
        const TypeMatches m = Matches<T>();
        return m.count ? static_cast<T*>(matches_[m.begin]) : nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        const TypeMatches m = Matches<T>();
        std::vector<T*> out;
        out.reserve(m.count);
        for (std::size_t i = m.begin; i < m.begin + m.count; ++i)
            out.push_back(static_cast<T*>(matches_[i]));
        return out;
    }

    // This object first, then its descendants depth-first in child order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const Transform* child : transform_.Children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    // This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Object at a path of child names below this one ("A/B/C"); nullptr when missing.
    GameObject* Find(std::string_view path) const;
    // Direct child by name.
    GameObject* FindChild(std::string_view childName) const;

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        const TypeMatches m = Matches<T>();
        for (std::size_t i = m.begin; i < m.begin + m.count; ++i)
            out.push_back(static_cast<T*>(matches_[i]));
        for (const Transform* child : transform_.Children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }

    // Where the components of one type sit in matches_.
    struct TypeMatches {
        const void* type;
        std::size_t begin;
        std::size_t count;
    };
    // One address per type, so a lookup compares pointers instead of type names.
    template <typename T>
    static inline const char kTypeKey = 0;

    template <typename T>
    TypeMatches Matches() const {
        using Bare = std::remove_cv_t<T>;
        const void* key = &kTypeKey<Bare>;
        for (const TypeMatches& m : lookups_)
            if (m.type == key) return m;
        TypeMatches found{key, matches_.size(), 0};
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<Bare*>(c.get()); t && !c->destroyQueued_) {
                matches_.push_back(const_cast<void*>(static_cast<const void*>(t)));
                ++found.count;
            }
        lookups_.push_back(found);
        return found;
    }
    // The components changed: every cached lookup is stale.
    void ForgetLookups() {
        lookups_.clear();
        matches_.clear();
    }

    void Attach(std::unique_ptr<Component> component);
    // Sets destroyPending_ through the subtree from this object's own flag and its parent's.
    void RefreshDestroyPending();
    void OnParentChanged();
    void RefreshActive(bool notify);
    bool ParentActive() const;

    Scene& scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool held_ = false;  // part of a template being built: life-cycle held back
    bool destroyQueued_ = false;
    bool destroyPending_ = false;  // destroyQueued_ here or on an ancestor
    bool doomed_ = false;          // taken apart in the current destruction batch
    bool persistent_ = false;
    std::size_t ownerIndex_ = 0;
    mutable std::vector<TypeMatches> lookups_;
    mutable std::vector<void*> matches_;
};

template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
