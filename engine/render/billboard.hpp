#pragma once
// Renderers whose geometry faces the camera (sprites, lines, trails, particles). They
// build their triangles each frame into the renderer's shared stream.
#include <cstdint>
#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {

struct BillboardVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

struct BillboardBatch {
    std::vector<BillboardVertex> vertices;
    std::vector<std::uint32_t> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // One quad from four corners in order around it.
    void AddQuad(const Vec3 (&corners)[4], const Color& color);
};

// What the camera looks like to a billboard.
struct ViewInfo {
    Vec3 position;
    Vec3 forward;
    Vec3 up;
    Vec3 right;
    // The thinnest line or particle drawn, in world units one unit in front of the camera
    // (0: no limit). The renderer sets it to a pixel of a world image smaller than the
    // window, where a line a window pixel wide would otherwise break into dots.
    float thinnestAtOne = 0.0f;
};

// Widens `width` (world units, at `point`) to the view's thinnest and thins `alpha` by as
// much, so that a thin line or spark keeps its weight on screen without breaking up.
void KeepVisible(const ViewInfo& view, const Vec3& point, float& width, float& alpha);

class BillboardRenderer : public Renderer {
public:
    virtual void AppendGeometry(const ViewInfo& view, BillboardBatch& batch) const = 0;

protected:
    MaterialPtr DefaultMaterial() const override;
};

// A camera-facing strip through `points`, `widths` and `colors` (one each per point);
// u runs along the strip from 0 to 1.
void AppendRibbon(const ViewInfo& view, const std::vector<Vec3>& points,
                  const std::vector<float>& widths, const std::vector<Color>& colors,
                  BillboardBatch& batch);

}  // namespace engine
