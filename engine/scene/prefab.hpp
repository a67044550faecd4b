#pragma once
// A template: a named builder that adds components to a fresh root object, sets their
// configured fields and creates named children. Scene::Instantiate runs it with the
// life-cycle held back, so Awake sees the finished hierarchy.
#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
