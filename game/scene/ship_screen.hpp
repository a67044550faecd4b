#pragma once
// The ship menu: a panel on the right of the bars' travel area with two pages under one
// title, the fleet's four upgrades and the cargo hold, and the tabs between them. The ship
// upgrades and the hold's manager live on the menu and are wired to its widgets.
//
// Paths below "ShipMenu": "Header" (with "Title" and "BtnClose"), "Tabs" ("BtnUpgrades",
// "BtnCargo"), "MenuUpgrades" with "Cards" (one card per upgrade: "MoveSpeed",
// "CargoSpace", "TotalHealth", "DmgPercent", each with "Caption", "Text", "Line" and
// "BoughtIcon") and "Buttons/BtnBuy" (its price in "Text"), "MenuCargo" with "CargoHolder"
// (the slots "Slot0"...), "SumText" and "Buttons" ("BtnSell", its offer in "Text", and
// "BtnSellAll").
#include "engine/scene/prefab.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class UIMan;

// Under `area`, whose width the right bar's travel is measured on; the panel starts where
// the right bar stops when it slides aside by `barShift`.
engine::CanvasGroup& BuildShipMenu(engine::GameObject& area, UIMan& ui, float barShift);

// One slot of the hold: a plate ("Frame") under the mineral's picture ("Contents").
engine::Prefab CargoSlotTemplate();

}  // namespace game
