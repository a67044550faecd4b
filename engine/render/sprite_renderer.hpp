#pragma once
// A textured quad of `size` world units centred on the object: in the object's XY plane,
// or turned to face the camera when `faceCamera` is set. Colour multiplies the material.
#include "engine/render/billboard.hpp"

namespace engine {

class SpriteRenderer : public BillboardRenderer {
public:
    TexturePtr sprite;  // none: the material's texture, else a soft round glow
    Color color{1.0f};
    Vec2 size{1.0f, 1.0f};
    bool faceCamera = false;

    engine::Bounds Bounds() const override;
    void AppendGeometry(const ViewInfo& view, BillboardBatch& batch) const override;
};

}  // namespace engine
