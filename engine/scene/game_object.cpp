/*
 * Attaches components and carries active state, pending destruction and parent changes down the
 * transform tree. An object caches its effective state, computed from its own flag and its
 * parent's cached one, so a parent has to be brought up to date before its children. The scene
 * runs the enable and disable hooks that follow from a change.
 */
#include "engine/scene/game_object.hpp"

#include "engine/scene/scene.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::CreateChild(std::string childName) {
    return scene_.CreateObject(std::move(childName), &transform_);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    ForgetLookups();
    transform_.NoteShapeChange();
    // Registration comes before activation because Awake may already rely on the scene's lists.
    // For a held object, activation is left to Scene::ReleaseHeld.
    scene_.Register(c);
    if (!held_ && activeInHierarchy_) scene_.Activate(c);
}

void GameObject::RefreshDestroyPending() {
    const Transform* parent = transform_.Parent();
    destroyPending_ = destroyQueued_ || (parent && parent->gameObject().destroyPending_);
    for (Transform* child : transform_.Children()) child->gameObject().RefreshDestroyPending();
}

bool GameObject::ParentActive() const {
    const Transform* parent = transform_.Parent();
    return parent ? parent->gameObject().activeInHierarchy_ : true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    transform_.NoteShapeChange();
    RefreshActive(true);
}

namespace {
void TellParentChanged(Transform& t) {
    const auto& components = t.gameObject().Components();
    // The size is read again on each turn, so components added by a hook are told too.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnTransformParentChanged();
    for (Transform* child : t.Children()) TellParentChanged(*child);
}
}  // namespace

void GameObject::OnParentChanged() {
    RefreshDestroyPending();
    TellParentChanged(transform_);
    RefreshActive(true);
}

void GameObject::RefreshActive(bool notify) {
    const bool now = activeSelf_ && ParentActive();
    // Children depend on this object only through activeInHierarchy_, so an unchanged value ends
    // the walk. Setting activeSelf_ under an inactive parent, for example, gives false again and
    // touches nothing below.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    const bool hooks = notify && !held_ && !destroyQueued_;
    // Hooks may add components or children; walk by index over what is there now.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        if (!hooks) break;
        Component& c = *components_[i];
        if (now)
            scene_.Activate(c);
        else
            scene_.Deactivate(c);
        if (activeInHierarchy_ != now) return;  // a hook flipped it back; that call did the rest
    }
    // A copy, because hooks may add or move children during the loop.
    const std::vector<Transform*> children = transform_.Children();
    for (Transform* child : children) child->gameObject().RefreshActive(notify);
}

GameObject* GameObject::Find(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? &t->gameObject() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (Transform* child : transform_.Children())
        if (child->gameObject().name == childName) return &child->gameObject();
    return nullptr;
}

}  // namespace engine
