#pragma once
// Base of everything drawn in the world (meshes, lines, trails, particles, sprites): a
// material shared until written to, world bounds, and a sorting order among the
// transparent ones.
#include <vector>

#include "engine/core/bounds.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Every renderer that exists, in no particular order (the renderer filters and sorts).
    static const std::vector<Renderer*>& All() { return all_; }

    // The material as shared with other renderers; writing to it changes them all.
    const MaterialPtr& SharedMaterial() const {
        EnsureMaterial();
        return material_;
    }
    void SetSharedMaterial(MaterialPtr material);
    // This renderer's own material: the shared one is copied on the first call, so
    // re-colouring one object does not re-colour every object sharing its material.
    Material& GetMaterial();
    // Replaces the renderer's material with its own copy of `material`.
    void SetMaterial(const Material& material);
    bool OwnsMaterial() const { return owned_; }

    // World-space axis-aligned bounds.
    virtual engine::Bounds Bounds() const = 0;

    // Drawn or not (besides the component's enabled flag).
    bool visible = true;
    // Among transparent renderers with the same material queue, higher draws later.
    int sortingOrder = 0;

protected:
    // A fresh material of the renderer's kind when none was set.
    virtual MaterialPtr DefaultMaterial() const;
    void EnsureMaterial() const;

private:
    mutable MaterialPtr material_;
    mutable bool owned_ = false;
    std::size_t registryIndex_ = 0;
    static inline std::vector<Renderer*> all_;
};

}  // namespace engine
