#pragma once
// Builds the dialogue box: a rounded, dark, see-through panel across the bottom of the
// screen with the speaker's round portrait at the left, the name above the typed line and a
// small breathing "tap to continue" at the lower right. The whole panel is the tap.
//
// Hierarchy under the canvas (names are the paths game code may look up):
//   TextBox                    RectTransform, CanvasGroup, TextBoxMan
//   TextBox/Panel              Image, Button (the tap)
//   TextBox/Panel/Portrait     Image (backing) / "Frame" (ring) / "Icon" (the portrait)
//   TextBox/Panel/Name         Text
//   TextBox/Panel/Text         Text (the typed line)
//   TextBox/Panel/Continue     CanvasGroup / "Text", "Icon"
namespace engine {
class GameObject;
}

namespace game {

class TextBoxMan;

inline constexpr const char* kTextBoxName = "TextBox";

TextBoxMan& BuildTextBox(engine::GameObject& canvas);

}  // namespace game
