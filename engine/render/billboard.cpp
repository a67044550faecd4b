/*
 * Turns quads and polylines into camera-facing triangles in a batch that may already hold other
 * geometry, so new indices start from the current vertex count. AppendRibbon makes two vertices
 * per point and passes each width and alpha through KeepVisible first.
 */
#include "engine/render/billboard.hpp"

namespace engine {

void BillboardBatch::AddQuad(const Vec3 (&corners)[4], const Color& color) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    static constexpr Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], kUv[i], color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MaterialPtr BillboardRenderer::DefaultMaterial() const {
    auto m = std::make_shared<Material>("Default-Billboard", ShadingModel::Unlit);
    m->blend = BlendMode::Alpha;
    m->doubleSided = true;
    return m;
}

// The limit grows with depth along the view axis. With thinnestAtOne 0.002 and depth 10 it is
// 0.02, so a width of 0.005 becomes 0.02 and alpha falls to a quarter. Behind the camera the limit
// is negative and nothing changes.
void KeepVisible(const ViewInfo& view, const Vec3& point, float& width, float& alpha) {
    const float thinnest = view.thinnestAtOne * glm::dot(point - view.position, view.forward);
    if (width <= 0.0f || width >= thinnest) return;
    alpha *= width / thinnest;
    width = thinnest;
}

void AppendRibbon(const ViewInfo& view, const std::vector<Vec3>& points,
                  const std::vector<float>& widths, const std::vector<Color>& colors,
                  BillboardBatch& batch) {
    const std::size_t n = points.size();
    if (n < 2) return;
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    float total = 0.0f;
    for (std::size_t i = 1; i < n; ++i) total += glm::length(points[i] - points[i - 1]);
    float along = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) along += glm::length(points[i] - points[i - 1]);
        const Vec3 prev = points[i > 0 ? i - 1 : i];
        const Vec3 next = points[i + 1 < n ? i + 1 : i];
        Vec3 tangent = next - prev;
        // Coincident neighbours give no direction, and a tangent pointing at the camera gives a
        // zero cross product below. Both fallbacks keep normalize from dividing by zero.
        if (glm::dot(tangent, tangent) < 1e-12f) tangent = view.right;
        const Vec3 toCamera = view.position - points[i];
        Vec3 side = glm::cross(tangent, toCamera);
        if (glm::dot(side, side) < 1e-12f) side = view.up;
        float width = widths[i];
        Color color = colors[i];
        KeepVisible(view, points[i], width, color.a);
        side = glm::normalize(side) * (width * 0.5f);
        const float u = total > 0.0f ? along / total : 0.0f;
        batch.vertices.push_back({points[i] - side, Vec2{u, 0.0f}, color});
        batch.vertices.push_back({points[i] + side, Vec2{u, 1.0f}, color});
    }
    // Each pair of neighbouring points shares its four vertices as one quad, so n points give n -
    // 1 quads.
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        const std::uint32_t a = base + i * 2;
        batch.indices.insert(batch.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

}  // namespace engine
