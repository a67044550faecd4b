/*
 * Lists the enabled volumes in the order they were enabled, each once, and hands out the first
 * that is active and enabled.
 */
#include "engine/render/post_process_volume.hpp"

#include <algorithm>

namespace engine {

PostProcessVolume* PostProcessVolume::Active() {
    for (PostProcessVolume* v : enabled_)
        if (v->IsActiveAndEnabled()) return v;
    return nullptr;
}

void PostProcessVolume::OnEnable() {
    if (std::find(enabled_.begin(), enabled_.end(), this) == enabled_.end()) enabled_.push_back(this);
}

void PostProcessVolume::OnDisable() { std::erase(enabled_, this); }

}  // namespace engine
