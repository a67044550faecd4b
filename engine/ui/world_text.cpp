/*
 * Turns text components into glyph quads standing in world space. OnEnable and OnDisable maintain
 * the shared list behind All(), which holds a component at most once. Populate lays the text out
 * in pixels, at the size PixelSize picks for the camera, then scales the glyphs back to world
 * units and places them through the object's transform.
 */
#include "engine/ui/world_text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/font.hpp"

namespace engine {

void WorldText::OnEnable() {
    if (std::find(enabled_.begin(), enabled_.end(), this) == enabled_.end()) enabled_.push_back(this);
}

void WorldText::OnDisable() { std::erase(enabled_, this); }

int WorldText::PixelSize(const Camera& camera) const {
    const Transform& cam = camera.transform();
    // Depth along the view direction, floored so the division below stays positive for text beside
    // or behind the camera.
    const float distance = std::max(glm::dot(transform().Position() - cam.Position(), cam.Forward()), 1e-3f);
    const float tanHalf = std::tan(Clamp(camera.fieldOfView, 1.0f, 179.0f) * kDeg2Rad * 0.5f);
    const float pixelsPerUnit = static_cast<float>(camera.PixelHeight()) / (2.0f * tanHalf * distance);
    const float scale = std::abs(transform().LossyScale().y);
    // With a 60 degree view 1080 pixels high, 0.5 units at depth 10 gives 47.
    return std::clamp(static_cast<int>(std::lround(characterSize * scale * pixelsPerUnit)), 6, 160);
}

void WorldText::Populate(UiDrawList& out, const Camera& camera) const {
    if (text.empty() || color.a <= 0.0f || characterSize <= 0.0f) return;
    Font* font = Font::Default(bold);
    if (!font) return;
    TextLayoutSettings settings;
    settings.pixelSize = PixelSize(camera);
    settings.alignment = anchor;
    settings.wrap = false;
    settings.lineSpacing = lineSpacing;
    const TextLayoutResult layout = LayoutText(*font, text, engine::Rect{}, settings);
    const float metricsLine = font->Metrics(settings.pixelSize).lineHeight;
    // Dividing by the line height cancels the raster size, so the clamp in PixelSize affects
    // sharpness rather than world size.
    const float unitsPerPixel = characterSize / std::max(metricsLine, 1.0f);
    const Transform& t = transform();
    for (const LaidGlyph& g : layout.glyphs) {
        const engine::Rect r{g.quad.x * unitsPerPixel, g.quad.y * unitsPerPixel, g.quad.width * unitsPerPixel, g.quad.height * unitsPerPixel};
        UiQuad q;
        q.corners = {t.TransformPoint(Vec3{r.x, r.y, 0.0f}), t.TransformPoint(Vec3{r.x, r.y + r.height, 0.0f}),
                     t.TransformPoint(Vec3{r.x + r.width, r.y + r.height, 0.0f}), t.TransformPoint(Vec3{r.x + r.width, r.y, 0.0f})};
        // The corners start at low y, which takes uvMax.y: v runs against the object's y.
        q.uv = {Vec2{g.uvMin.x, g.uvMax.y}, g.uvMin, Vec2{g.uvMax.x, g.uvMin.y}, g.uvMax};
        q.color = color;
        q.mode = UiDrawMode::Glyph;
        out.Add(q, UiTextureSource{nullptr, true});
    }
}

}  // namespace engine
