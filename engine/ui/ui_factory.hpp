#pragma once
// Builds widgets by code in the house look (UiTheme). Menus are assembled with these; the
// child names are part of each widget's contract:
//   Button   "<name>" (Image, Button) / "Text"
//   Slider   "<name>" (Slider) / "Background", "Fill Area"/"Fill", "Handle Slide Area"/"Handle"
//   Toggle   "<name>" (Toggle) / "Track" / "Knob"
//   Dropdown "<name>" (Image, Dropdown) / "Label", "Arrow"
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {

class Button;
class Canvas;
class Dropdown;
class EventSystem;
class GameObject;
class RectTransform;
class Scene;
class Slider;
class Text;
class Toggle;

enum class ButtonStyle { Primary, Secondary, Ghost, Danger };

class UiFactory {
public:
    static Canvas& CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);
    static EventSystem& CreateEventSystem(Scene& scene);

    // A child with a RectTransform.
    static GameObject& CreateElement(GameObject& parent, std::string name);
    // Anchored at `anchor` (both min and max), pivot there too, `position` from it.
    static RectTransform& Place(GameObject& object, Vec2 anchor, Vec2 position, Vec2 size);
    static RectTransform& Place(GameObject& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
    // Anchors spread from `anchorMin` to `anchorMax`, inset by the offsets.
    static RectTransform& Stretch(GameObject& object, Vec2 anchorMin = Vec2{0.0f}, Vec2 anchorMax = Vec2{1.0f},
                                  Vec2 offsetMin = Vec2{0.0f}, Vec2 offsetMax = Vec2{0.0f});

    static Image& CreatePanel(GameObject& parent, std::string name);
    static Image& CreateImage(GameObject& parent, std::string name, ImageShape shape, Color color);
    static Image& CreateIcon(GameObject& parent, std::string name, char32_t icon, Color color);
    static Text& CreateText(GameObject& parent, std::string name, std::string text, float size,
                            TextAnchor alignment = TextAnchor::MiddleLeft);
    static Button& CreateButton(GameObject& parent, std::string name, std::string label,
                                ButtonStyle style = ButtonStyle::Secondary);
    // A round button showing an icon glyph.
    static Button& CreateIconButton(GameObject& parent, std::string name, char32_t icon,
                                    ButtonStyle style = ButtonStyle::Secondary);
    static Slider& CreateSlider(GameObject& parent, std::string name, float min, float max, float value);
    static Toggle& CreateToggle(GameObject& parent, std::string name, bool on);
    static Dropdown& CreateDropdown(GameObject& parent, std::string name, std::vector<std::string> options);
};

}  // namespace engine
