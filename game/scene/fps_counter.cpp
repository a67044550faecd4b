/*
 * Makes a small dim label in the canvas's top left corner, gives it an FpsDisplay that is linked
 * to the text, and returns the object switched off for the caller to show.
 */
#include "game/scene/fps_counter.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/shell/fps_display.hpp"

namespace game {

engine::GameObject& BuildFpsCounter(engine::GameObject& canvas) {
    using engine::Vec2;
    engine::Text& text = engine::UiFactory::CreateText(canvas, "FpsCounter", "FPS: ", 13.0f,
                                                       engine::TextAnchor::MiddleLeft);
    text.color = engine::UiTheme::Default().textDim;
    text.bold = true;
    // The box is only 17 high, so a second line would not fit.
    text.wrap = false;
    // In the strip between the screen's top and the wallet.
    engine::UiFactory::Place(text.gameObject(), Vec2{0.0f, 1.0f}, Vec2{0.0f, 1.0f},
                             Vec2{26.0f, -2.0f}, Vec2{120.0f, 17.0f});
    text.gameObject().AddComponent<FpsDisplay>().fpsText = &text;
    // Switched off only after the component is added and linked, so it is complete when first
    // shown.
    text.gameObject().SetActive(false);
    return text.gameObject();
}

}  // namespace game
