#pragma once
// A camera-facing line through a list of points, in world space or in the object's space.
#include <vector>

#include "engine/render/billboard.hpp"
#include "engine/render/gradient.hpp"

namespace engine {

class LineRenderer : public BillboardRenderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Gradient colorGradient;

    void SetColors(Color start, Color end) { colorGradient = Gradient(start, end); }
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (a zero point is read).
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { positions_ = std::move(points); }
    const std::vector<Vec3>& Positions() const { return positions_; }

    engine::Bounds Bounds() const override;
    void AppendGeometry(const ViewInfo& view, BillboardBatch& batch) const override;

private:
    std::vector<Vec3> WorldPoints() const;
    std::vector<Vec3> positions_;
};

}  // namespace engine
