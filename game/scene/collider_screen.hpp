#pragma once
// The collider's menu: a short panel on the right of the bars' travel area with the level
// and the planet's health read out, and below them the purchases (a level skipped, a
// repair, a level stepped back), shown only between levels.
//
// Paths below "ColliderMenu" (which carries the ColliderMan): "Header" (with "BtnClose"),
// "Readouts" with "Level/Text" and "Health/Text", "Main" with the buttons "BuyLevel",
// "BuyHealth" and "LevelDown" (each with "Text", what it does, and "Cost"), and "Closed",
// the notice shown instead of "Main" during a level.
namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class UIMan;

// Under `area`, whose width the right bar's travel is measured on; the panel starts where
// the right bar stops when it slides aside by `barShift`.
engine::CanvasGroup& BuildColliderMenu(engine::GameObject& area, UIMan& ui, float barShift);

}  // namespace game
