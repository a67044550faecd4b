#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_fit.hpp"

namespace engine {

namespace {

// Screen pixels per canvas unit never reach zero.
float SafeScale(float pixelScale) {
    return std::max(pixelScale, 1e-3f);
}

int PixelSize(float size, float scale) {
    return std::max(1, static_cast<int>(std::lround(size * scale)));
}

engine::Rect Scaled(const engine::Rect& r, float scale) {
    return engine::Rect{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

}  // namespace

const TextLayoutResult& Text::Layout(float pixelScale) const {
    Font* font = Font::Default(bold);
    const float scale = SafeScale(pixelScale);
    const engine::Rect r = rectTransform().Rect();
    // Taken before laying out: should the atlas start over meanwhile, the glyphs placed
    // before it are stale and the next call lays the text out again.
    const LayoutInputs inputs{fontSize, minFontSize, lineSpacing, scale, alignment,
                              wrap,     bold,        fit,         r,     Font::Atlas().Epoch()};
    if (laidOut_ && inputs == laidInputs_ && laidText_ == text) return layout_;
    laidOut_ = true;
    laidInputs_ = inputs;
    laidText_ = text;
    ++layoutRuns_;
    layout_ = {};
    if (!font) return layout_;
    TextLayoutSettings settings;
    settings.pixelSize = PixelSize(fontSize, scale);
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    engine::Rect box = Scaled(r, scale);
    if (fit) {
        // Drawing moves the glyphs up to half a pixel to land on whole pixels; fitting in a
        // box that much smaller keeps them inside the rectangle all the same.
        box = engine::Rect{box.x + 0.5f, box.y + 0.5f, std::max(box.width - 1.0f, 0.0f),
                           std::max(box.height - 1.0f, 0.0f)};
        layout_ = FitText(*font, text, box, settings, PixelSize(minFontSize, scale));
    } else {
        layout_ = LayoutText(*font, text, box, settings);
    }
    return layout_;
}

Vec2 Text::PreferredSize() const {
    Font* font = Font::Default(bold);
    if (!font) return Vec2{0.0f};
    TextLayoutSettings settings;
    settings.pixelSize = PixelSize(fontSize, 1.0f);
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    return LayoutText(*font, text, rectTransform().Rect(), settings).size;
}

void Text::Populate(UiDrawList& out, const UiDrawContext& context) const {
    if (text.empty()) return;
    const Color c = FinalColor(context.alpha);
    if (c.a <= 0.0f) return;
    const float scale = SafeScale(context.pixelScale);
    const TextLayoutResult& layout = Layout(scale);
    const Transform& t = transform();
    // Land glyphs on whole screen pixels so they stay sharp.
    const Vec3 origin = t.TransformPoint(Vec3{0.0f});
    const Vec2 snap =
        (Vec2{std::round(origin.x), std::round(origin.y)} - Vec2{origin.x, origin.y}) / scale;
    const Quat rotation = t.Rotation();
    const bool upright = std::abs(rotation.w) > 0.99999f;
    for (const LaidGlyph& g : layout.glyphs) {
        const engine::Rect local{g.quad.x / scale + snap.x, g.quad.y / scale + snap.y,
                                 g.quad.width / scale, g.quad.height / scale};
        UiQuad q = QuadOver(t, local);
        // On an unrotated canvas the corners are whole pixels already, but for float
        // error; make them exact so every texel meets one pixel.
        if (upright)
            for (Vec3& corner : q.corners)
                corner = Vec3{std::round(corner.x), std::round(corner.y), corner.z};
        q.uv = {Vec2{g.uvMin.x, g.uvMax.y}, g.uvMin, Vec2{g.uvMax.x, g.uvMin.y}, g.uvMax};
        q.color = c;
        q.mode = UiDrawMode::Glyph;
        out.Add(q, UiTextureSource{nullptr, true});
    }
}

}  // namespace engine
