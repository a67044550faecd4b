#pragma once
// The former's menu: a panel on the left of the bars' travel area with the upgrade tree (a
// column per structure kind, a row per tier, lines from each prerequisite down to what it
// opens) above the detail of the chosen upgrade, wired to a StructureUpgradeMan.
//
// Paths below "FormerMenu": "Header" (with "BtnClose"), "TreeArea" with "Lines" (the
// connecting lines) and "Tree" (the manager, whose children are the upgrade buttons, each
// named after its upgrade, with "Thumbnail", "Tier", "Bonus", "BoughtIcon", "Selected",
// "AnchorTop" and "AnchorBottom"), and "Detail" with "Title", "Description" and "BtnBuy"
// (its price in "Text").
namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class StructureUpgradeMan;
class UIMan;

struct FormerScreen {
    engine::CanvasGroup& menu;
    StructureUpgradeMan& upgrades;
};

// Under `area`, whose width the left bar's travel is measured on; the panel ends where the
// left bar stops when it slides aside by `barShift`.
FormerScreen BuildFormerMenu(engine::GameObject& area, UIMan& ui, float barShift);

}  // namespace game
