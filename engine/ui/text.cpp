#include "engine/ui/text.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

TextLayoutResult Text::Layout(float pixelScale) const {
    Font* font = Font::Default(bold);
    if (!font) return {};
    const float scale = std::max(pixelScale, 1e-3f);
    const engine::Rect r = rectTransform().Rect();
    TextLayoutSettings settings;
    settings.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    return LayoutText(*font, text, engine::Rect{r.x * scale, r.y * scale, r.width * scale, r.height * scale}, settings);
}

Vec2 Text::PreferredSize() const { return Layout(1.0f).size; }

void Text::Populate(UiDrawList& out, const UiDrawContext& context) const {
    if (text.empty()) return;
    const Color c = FinalColor(context.alpha);
    if (c.a <= 0.0f) return;
    const float scale = std::max(context.pixelScale, 1e-3f);
    const TextLayoutResult layout = Layout(scale);
    const Transform& t = transform();
    // Land glyphs on whole screen pixels so they stay sharp.
    const Vec3 origin = t.TransformPoint(Vec3{0.0f});
    const Vec2 snap = (Vec2{std::round(origin.x), std::round(origin.y)} - Vec2{origin.x, origin.y}) / scale;
    const Quat rotation = t.Rotation();
    const bool upright = std::abs(rotation.w) > 0.99999f;
    for (const LaidGlyph& g : layout.glyphs) {
        const engine::Rect local{g.quad.x / scale + snap.x, g.quad.y / scale + snap.y, g.quad.width / scale, g.quad.height / scale};
        UiQuad q = QuadOver(t, local);
        // On an unrotated canvas the corners are whole pixels already, but for float
        // error; make them exact so every texel meets one pixel.
        if (upright)
            for (Vec3& corner : q.corners) corner = Vec3{std::round(corner.x), std::round(corner.y), corner.z};
        q.uv = {Vec2{g.uvMin.x, g.uvMax.y}, g.uvMin, Vec2{g.uvMax.x, g.uvMin.y}, g.uvMax};
        q.color = c;
        q.mode = UiDrawMode::Glyph;
        out.Add(q, UiTextureSource{nullptr, true});
    }
}

}  // namespace engine
