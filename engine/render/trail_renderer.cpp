#include "engine/render/trail_renderer.hpp"

#include "engine/core/time.hpp"
#include "engine/render/bounds_ops.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

Vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vec3{0.0f};
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::OnEnable() {
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::time;
    const double life = std::max(time, 0.0f);
    while (!points_.empty() && now - points_.back().born > life) points_.pop_back();
    if (!emitting) return;
    const Vec3 p = transform().Position();
    // The front point follows the object; once it is far enough from the last point left
    // behind, it stays and a new front starts.
    if (points_.empty()) {
        points_.push_front({p, now});
        return;
    }
    // A lone point is the anchor itself: it stays where it was left, or an object moving less
    // than minVertexDistance a frame would drag it along and never draw a trail.
    if (points_.size() < 2) {
        if (glm::length(points_.front().position - p) >= minVertexDistance)
            points_.push_front({p, now});
        return;
    }
    if (glm::length(points_[1].position - p) >= minVertexDistance)
        points_.push_front({p, now});
    else
        points_.front() = {p, now};
}

engine::Bounds TrailRenderer::Bounds() const {
    if (points_.empty()) return engine::Bounds{transform().Position(), Vec3{0.0f}};
    engine::Bounds b{points_.front().position, Vec3{0.0f}};
    for (const Point& p : points_) Encapsulate(b, p.position);
    b.size += Vec3{std::max(startWidth, endWidth)};
    return b;
}

void TrailRenderer::AppendGeometry(const ViewInfo& view, BillboardBatch& batch) const {
    if (points_.size() < 2) return;
    const double now = Time::time;
    const float life = std::max(time, 1e-4f);
    std::vector<Vec3> positions;
    std::vector<float> widths;
    std::vector<Color> colors;
    positions.reserve(points_.size());
    for (const Point& p : points_) {
        const float t = Clamp01(static_cast<float>(now - p.born) / life);
        positions.push_back(p.position);
        widths.push_back(LerpUnclamped(startWidth, endWidth, t));
        colors.push_back(colorGradient.Evaluate(t));
    }
    AppendRibbon(view, positions, widths, colors, batch);
}

}  // namespace engine
