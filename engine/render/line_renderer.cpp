/*
 * Turns a list of points into a ribbon facing the camera. WorldPoints prepares the points, and
 * both the bounds and the geometry are built from its result, so they agree on space and closing.
 */
#include "engine/render/line_renderer.hpp"
#include "engine/render/bounds_ops.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::Warning("line '", gameObject().name, "': position count ", count, " made 0");
        count = 0;
    }
    positions_.resize(static_cast<std::size_t>(count), Vec3{0.0f});
}

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index < 0 || index >= PositionCount()) return;
    positions_[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vec3{0.0f};
    return positions_[static_cast<std::size_t>(index)];
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> points = positions_;
    if (!useWorldSpace)
        for (Vec3& p : points) p = transform().TransformPoint(p);
    // Closing repeats the first point at the end of the copy: three points become four. Two points
    // are left as they are, since the way back would retrace the same segment.
    if (loop && points.size() > 2) points.push_back(points.front());
    return points;
}

engine::Bounds LineRenderer::Bounds() const {
    const std::vector<Vec3> points = WorldPoints();
    if (points.empty()) return engine::Bounds{transform().Position(), Vec3{0.0f}};
    // Starts at a real point so that the box does not take in the world origin.
    engine::Bounds b{points[0], Vec3{0.0f}};
    for (const Vec3& p : points) Encapsulate(b, p);
    b.size += Vec3{std::max(startWidth, endWidth)};
    return b;
}

void LineRenderer::AppendGeometry(const ViewInfo& view, BillboardBatch& batch) const {
    const std::vector<Vec3> points = WorldPoints();
    // One point has no direction, and the division by size - 1 below needs at least two.
    if (points.size() < 2) return;
    std::vector<float> widths(points.size());
    std::vector<Color> colors(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // t follows the index and not the length: three points get 0, 0.5 and 1 however far apart
        // they are.
        const float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        widths[i] = LerpUnclamped(startWidth, endWidth, t);
        colors[i] = colorGradient.Evaluate(t);
    }
    AppendRibbon(view, points, widths, colors, batch);
}

}  // namespace engine
