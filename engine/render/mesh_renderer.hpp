#pragma once
// Draws a mesh with the object's transform and its material.
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// Bounds of a box carried through a matrix, as an axis-aligned box.
engine::Bounds TransformBounds(const engine::Bounds& local, const Mat4& matrix);

class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;

    // The mesh's local bounds carried through the object's transform (all eight corners).
    engine::Bounds Bounds() const override;
};

}  // namespace engine
