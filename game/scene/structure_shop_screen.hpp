#pragma once
// The structure shop's screen: a panel on the left of the bars' travel area with the
// structure list and the detail of the selected structure, and the template of a structure
// button.
//
// Paths below "StructureMenu": "Header" (with "BtnClose"), "StructureButtons/Holder"
// (where the buttons are stacked), "SelectionName/Text", "Hint", and "StructureSelection"
// (the detail panel) with "SelectionDesc/Text", "SelectionLevel/Text",
// "SelectionEarnPS/Text", "SelectionEarn/Text" and the buy buttons "Buyx01", "Buyx05",
// "Buyx25" with their "Text". A structure button: "Badge" (with "Thumb", "Glyph"),
// "Caption", "Text", "Selected".
namespace engine {
class CanvasGroup;
class GameObject;
struct Prefab;
}  // namespace engine

namespace game {

class StructureUIMan;
class UIMan;

struct StructureShopScreen {
    engine::CanvasGroup& menu;
    engine::CanvasGroup& detail;
    StructureUIMan& shop;
};

// Under `area`, whose width the left bar's travel is measured on; the panel ends where the
// left bar stops when it slides aside by `barShift`.
StructureShopScreen BuildStructureShop(engine::GameObject& area, UIMan& ui, float barShift);

// The structure button template.
engine::Prefab StructButtonTemplate();

}  // namespace game
