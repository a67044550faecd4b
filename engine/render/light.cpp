/*
 * Keeps a shared list of lights in the order they were enabled; Main returns the first that is
 * still active, or null.
 */
#include "engine/render/light.hpp"

#include <algorithm>

#include "engine/scene/transform.hpp"

namespace engine {

Vec3 Light::Direction() const { return transform().Forward(); }

Light* Light::Main() {
    for (Light* l : enabled_)
        if (l->IsActiveAndEnabled()) return l;
    return nullptr;
}

void Light::OnEnable() {
    // Enabling twice adds no second entry.
    if (std::find(enabled_.begin(), enabled_.end(), this) == enabled_.end()) enabled_.push_back(this);
}

void Light::OnDisable() { std::erase(enabled_, this); }

}  // namespace engine
