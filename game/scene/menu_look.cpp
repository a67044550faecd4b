#include "game/scene/menu_look.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"

namespace game::menu_look {

engine::Color WithAlpha(engine::Color c, float a) {
    return engine::Color{c.r, c.g, c.b, a};
}

engine::Image& Plate(engine::GameObject& parent, const std::string& name, float alpha,
                     float radius) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& plate = engine::UiFactory::CreateImage(
        parent, name, engine::ImageShape::RoundedRectangle, WithAlpha(theme.panel, alpha));
    plate.cornerRadius = radius;
    plate.shadowSize = 12.0f;
    plate.shadowOffset = engine::Vec2{0.0f, -4.0f};
    plate.raycastTarget = false;
    return plate;
}

engine::Image& Rim(engine::GameObject& parent, engine::Color color, float radius) {
    engine::Image& rim =
        engine::UiFactory::CreateImage(parent, "Rim", engine::ImageShape::RoundedRectangle, color);
    rim.cornerRadius = radius;
    rim.outlineWidth = 1.5f;
    rim.raycastTarget = false;
    engine::UiFactory::Stretch(rim.gameObject());
    return rim;
}

engine::Text& Line(engine::GameObject& parent, const std::string& name, const std::string& text,
                   float size, engine::TextAnchor alignment, engine::Color color) {
    engine::Text& t = engine::UiFactory::CreateText(parent, name, text, size, alignment);
    t.color = color;
    t.bold = true;
    t.wrap = false;
    return t;
}

engine::Text& Fitted(engine::Text& text, float minSize) {
    text.fit = true;
    text.minFontSize = minSize;
    return text;
}

}  // namespace game::menu_look
