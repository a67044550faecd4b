#pragma once
// The reactor's menu: a panel on the right of the bars' travel area with the three reactor
// upgrades, the buy button and the damage/resistance slider, wired to the reactor.
//
// Paths below "ReactorMenu": "Header" (with "BtnClose"), "Upgrades" with one button per
// upgrade ("HealthTotal", "HealthRegen", "HealthRegenAtLevel", each with "Caption",
// "Line", "Text", "Selected" and "BoughtIcon"), "BtnBuy" with its "Text", and "Overdrive"
// with "Slider", "Damage" and "Resistance".
namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class ReactorUpgradeMan;
class UIMan;

// Under `area`, whose width the right bar's travel is measured on; the panel starts where
// the right bar stops when it slides aside by `barShift`.
engine::CanvasGroup& BuildReactorMenu(engine::GameObject& area, UIMan& ui,
                                      ReactorUpgradeMan& reactor, float barShift);

}  // namespace game
