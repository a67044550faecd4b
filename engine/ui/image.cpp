/*
 * Turns an image's settings into quads for the draw list: an icon glyph, a plain or textured
 * rectangle, or a rounded shape described by its signed distance. Populate first drops whatever
 * would be invisible, then narrows the rectangle to the filled part, and each shape kind applies
 * that part in its own way. Icons take their bitmap from the shared glyph atlas through the bold
 * default font.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
namespace {

// A shape quad over `area` whose signed distance is measured from `shapeCenter`.
UiQuad ShapeQuad(const Transform& t, const engine::Rect& area, Vec2 shapeCenter, Vec2 half, float radius, float outline) {
    // `local` carries each corner's offset from the shape's centre, so `area` may be smaller than
    // the shape (a cut) or larger (room for a shadow) without changing the outline itself.
    UiQuad q;
    const Vec2 c[4] = {{area.x, area.y}, {area.x, area.y + area.height}, {area.x + area.width, area.y + area.height}, {area.x + area.width, area.y}};
    for (int i = 0; i < 4; ++i) {
        q.corners[static_cast<std::size_t>(i)] = t.TransformPoint(Vec3{c[i], 0.0f});
        q.local[static_cast<std::size_t>(i)] = c[i] - shapeCenter;
    }
    q.shape = Vec4{half, radius, outline};
    q.mode = UiDrawMode::Shape;
    return q;
}

}  // namespace

void Image::SetFillAmount(float v) {
    // Tested before clamping because NaN compares false with everything, so a clamp cannot be
    // relied on to remove it.
    if (!std::isfinite(v)) {
        Log::Warning("fill amount ", v, " on '", gameObject().name, "' set to 0");
        v = 0.0f;
    }
    fillAmount_ = Clamp01(v);
}

void Image::Populate(UiDrawList& out, const UiDrawContext& context) const {
    const engine::Rect r = rectTransform().Rect();
    // Also protects the divisions by r.width further down.
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    const Color c = FinalColor(context.alpha);
    if (c.a <= 0.0f) return;
    const Transform& t = transform();

    engine::Rect shown = r;
    if (filled) {
        // With x = 10, width = 200 and a fill of 0.25, w is 50; from the right the shown part
        // starts at 10 + 200 - 50 = 160.
        const float w = r.width * fillAmount_;
        if (w <= 0.0f) return;
        if (fillOrigin == FillOrigin::Right) shown.x = r.x + r.width - w;
        shown.width = w;
    }

    if (shape == ImageShape::Icon) {
        Font* font = Font::Default(true);
        if (!font) return;
        const float scale = std::max(context.pixelScale, 1e-3f);
        // The glyph is rasterised at screen size, then scaled back to canvas units. A 20 x 30
        // rectangle at scale 2 asks for 20 * 0.8 * 2 = 32 pixels, and a 24 x 32 bitmap is then
        // drawn 12 x 16 units large. The fill does not cut icons, though a fill of 0 hides them.
        const int px = std::max(4, static_cast<int>(std::lround(std::min(r.width, r.height) * 0.8f * scale)));
        // Copied, since the reference Glyph returns does not outlive a clearing of the font's
        // cache.
        const GlyphInfo g = font->Glyph(icon, px);
        if (g.width <= 0 || g.height <= 0) return;
        const Vec2 size = Vec2{static_cast<float>(g.width), static_cast<float>(g.height)} / scale;
        const Vec2 center = r.Center();
        UiQuad q = QuadOver(t, engine::Rect{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y});
        // Glyph UVs are in atlas pixels, unlike the 0 to 1 range used for textures. Atlas row 0 is
        // the top, so the bottom corners take the larger v.
        const Vec2 uv0{static_cast<float>(g.x), static_cast<float>(g.y)};
        const Vec2 uv1{static_cast<float>(g.x + g.width), static_cast<float>(g.y + g.height)};
        q.uv = {Vec2{uv0.x, uv1.y}, uv0, Vec2{uv1.x, uv0.y}, uv1};
        q.color = c;
        q.mode = UiDrawMode::Glyph;
        out.Add(q, UiTextureSource{nullptr, true});
        return;
    }

    if (shape == ImageShape::Rectangle) {
        UiQuad q = QuadOver(t, shown);
        q.color = c;
        if (texture) {
            // Texture rows start at the top: v = 0 is the top edge.
            const float u0 = (shown.x - r.x) / r.width, u1 = (shown.x + shown.width - r.x) / r.width;
            q.uv = {Vec2{u0, 1.0f}, Vec2{u0, 0.0f}, Vec2{u1, 0.0f}, Vec2{u1, 1.0f}};
            q.mode = UiDrawMode::Textured;
            out.Add(q, UiTextureSource{texture.get(), false});
        } else {
            // Size and centre come from the full rectangle, so a partial fill is a straight cut
            // through it.
            q.shape = Vec4{r.width * 0.5f, r.height * 0.5f, 0.0f, 0.0f};
            q.mode = UiDrawMode::Shape;
            const Vec2 center = r.Center();
            const Vec2 corners[4] = {shown.Min(), {shown.x, shown.y + shown.height}, shown.Max(), {shown.x + shown.width, shown.y}};
            for (int i = 0; i < 4; ++i) q.local[static_cast<std::size_t>(i)] = corners[i] - center;
            out.Add(q);
        }
        return;
    }

    // A filled rounded rectangle shrinks to the shown part, so a bar keeps its rounded
    // ends at every fill; circles and rings are cut instead.
    const bool shrink = shape == ImageShape::RoundedRectangle;
    // At low fills a shrunken bar can be narrower than its corners, so the radius is limited to
    // half the shorter side.
    Vec2 half = (shrink ? shown.Size() : r.Size()) * 0.5f;
    const Vec2 center = shrink ? shown.Center() : r.Center();
    float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    float outline = outlineWidth;
    engine::Rect area = shown;
    if (shape == ImageShape::Circle || shape == ImageShape::Ring) {
        const float m = std::min(half.x, half.y);
        half = Vec2{m};
        radius = m;
        if (shape == ImageShape::Ring) outline = std::max(ringThickness, 0.0f);
        // Clip the fill to the circle's square.
        const float x0 = std::max(area.x, center.x - m), x1 = std::min(area.x + area.width, center.x + m);
        // The fill is measured over the whole rectangle, not the circle. In a 100 x 40 rectangle
        // the circle spans 30 to 70: a left fill of 0.5 shows its left half, and 0.3 or less shows
        // nothing.
        if (x1 <= x0) return;
        area = engine::Rect{x0, center.y - m, x1 - x0, 2.0f * m};
    }

    // Only shapes without an outline cast a shadow. It is added before the body so that the body
    // lies over it, and its quad grows by twice the softness on each side to leave room for the
    // fade: 100 x 40 with size 4 becomes 116 x 56.
    if (shadowSize > 0.0f && shadowColor.a > 0.0f && outline <= 0.0f) {
        const float grow = shadowSize * 2.0f;
        const engine::Rect s{area.x + shadowOffset.x - grow, area.y + shadowOffset.y - grow, area.width + grow * 2.0f, area.height + grow * 2.0f};
        UiQuad q = ShapeQuad(t, s, center + shadowOffset, half, radius, 0.0f);
        // Multiplied by the image's own alpha so that both fade together.
        q.color = shadowColor * Color{1.0f, 1.0f, 1.0f, c.a};
        q.softness = shadowSize;
        out.Add(q);
    }
    UiQuad q = ShapeQuad(t, area, center, half, radius, outline);
    q.color = c;
    out.Add(q);
}

}  // namespace engine
