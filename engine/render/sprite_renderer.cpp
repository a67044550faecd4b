/*
 * Turns a sprite into one world-space quad for the billboard batch and gives bounds that hold it
 * however it is turned.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/scene/transform.hpp"

namespace engine {

engine::Bounds SpriteRenderer::Bounds() const {
    const Vec3 scale = transform().LossyScale();
    // Half the scaled diagonal reaches every corner at any rotation, camera-facing included: a 3 x
    // 4 sprite at scale 1 gives r = 2.5 and a cube of side 5.
    const float r = 0.5f * glm::length(Vec2{size.x * scale.x, size.y * scale.y});
    return engine::Bounds{transform().Position(), Vec3{r * 2.0f}};
}

void SpriteRenderer::AppendGeometry(const ViewInfo& view, BillboardBatch& batch) const {
    const Transform& t = transform();
    const Vec3 scale = t.LossyScale();
    const Vec3 centre = t.Position();
    Vec3 right, up;
    // Both are half extents, so centre plus or minus them gives the corners.
    if (faceCamera) {
        right = view.right * (size.x * scale.x * 0.5f);
        up = view.up * (size.y * scale.y * 0.5f);
    } else {
        right = t.Right() * (size.x * scale.x * 0.5f);
        up = t.Up() * (size.y * scale.y * 0.5f);
    }
    const Vec3 corners[4] = {centre - right - up, centre + right - up, centre + right + up, centre - right + up};
    batch.AddQuad(corners, color);
}

}  // namespace engine
