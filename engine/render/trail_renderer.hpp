#pragma once
// A ribbon left behind a moving object: points are sampled after every frame's
// LateUpdate (headless too) and fade out after `time` seconds.
#include <deque>

#include "engine/render/billboard.hpp"
#include "engine/render/gradient.hpp"

namespace engine {

class TrailRenderer : public BillboardRenderer {
public:
    float time = 1.0f;               // seconds a point lives
    float startWidth = 0.2f;         // at the object
    float endWidth = 0.0f;           // at the tail
    float minVertexDistance = 0.05f;
    bool emitting = true;
    Gradient colorGradient;          // 0 at the object, 1 at the tail

    void SetColors(Color start, Color end) { colorGradient = Gradient(start, end); }
    // Forgets every point (after a teleport, or when a pooled object is re-used).
    void Clear() { points_.clear(); }
    int PositionCount() const { return static_cast<int>(points_.size()); }
    Vec3 GetPosition(int index) const;

    void OnEnable() override;
    void LateUpdate() override;

    engine::Bounds Bounds() const override;
    void AppendGeometry(const ViewInfo& view, BillboardBatch& batch) const override;

private:
    struct Point {
        Vec3 position;
        double born;
    };
    std::deque<Point> points_;  // newest at the front
};

}  // namespace engine
