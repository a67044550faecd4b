#pragma once
// The shipyard's menu: a panel on the right of the bars' travel area with its two ladders
// of steps, the fleet's size and its repair time, and the buy button, wired to the
// shipyard, which lives on the menu.
//
// Paths below "ShipyardMenu": "Header" (with "BtnClose"), "Count" and "Repair" (each with a
// "Caption" and its steps "Step0", "Step1"..., each step with "Text", "Locked" and
// "Bought"), "BuyRow/BtnBuy" with its price in "Text".
namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class UIMan;

// Under `area`, whose width the right bar's travel is measured on; the panel starts where
// the right bar stops when it slides aside by `barShift`.
engine::CanvasGroup& BuildShipyardMenu(engine::GameObject& area, UIMan& ui, float barShift);

}  // namespace game
