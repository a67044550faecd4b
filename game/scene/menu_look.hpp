#pragma once
// The small pieces the menu screens are drawn with, in the look of the interface theme:
// see-through rounded plates with a thin rim, small-capital captions, value texts.
#include <string>

#include "engine/core/math.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game::menu_look {

// The edge bars travel over the screen less this margin at each side; their round buttons
// sit centred this far inside a bar's moving edge, so at rest they hug the screen's edges.
inline constexpr float kBarAreaInset = 80.0f;
inline constexpr float kBarButtonSize = 58.0f;
inline constexpr float kBarButtonCentre = 30.0f;
// Panels keep this far from the screen's edges and from the bars' buttons.
inline constexpr float kScreenMargin = 20.0f;
inline constexpr float kPanelGap = 14.0f;

engine::Color WithAlpha(engine::Color c, float a);

// A rounded plate in the panel colour that does not catch pointers; the caller places it.
engine::Image& Plate(engine::GameObject& parent, const std::string& name, float alpha,
                     float radius);
// A thin outline over the whole of `parent`.
engine::Image& Rim(engine::GameObject& parent, engine::Color color, float radius);
// A bold, unwrapped line of text.
engine::Text& Line(engine::GameObject& parent, const std::string& name, const std::string& text,
                   float size, engine::TextAnchor alignment, engine::Color color);
// Makes `text` fit its rectangle, as amounts and prices grow without bound: set smaller
// down to `minSize`, then wrapped if it wraps, then cut short.
engine::Text& Fitted(engine::Text& text, float minSize);

}  // namespace game::menu_look
