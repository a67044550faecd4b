#pragma once
// The settings panel's pages beyond "General", each built into its own page object (which
// fills the panel below the heading) by its own file, and the binding every list row uses.
// Paths below "SettingsPanel/Panel/Body": "Game/Numbers/Notation/List",
// "Game/Numbers/Example", "Game/Power/FrameCap/List", "Game/Save/Transfer/Button";
// "Controls/Scheme/List", "Controls/SchemeText"; "Access/Comfort/Scale/List",
// "Access/Comfort/ReducedFlashing", "Access/Comfort/ReducedShake".
namespace engine {
class Dropdown;
class GameObject;
}  // namespace engine

namespace game {

class SettingsMan;

// A change of `list` calls `change` on the settings (while they live).
void BindList(engine::Dropdown& list, SettingsMan& settings, void (SettingsMan::*change)(int));

// How amounts are written, the frame cap, the save's export and import.
void BuildGamePage(engine::GameObject& page, SettingsMan& settings);
// The control scheme with its how-to text.
void BuildControlsPage(engine::GameObject& page, SettingsMan& settings);
// Comfort: what can be toned down or sized for the player.
void BuildAccessPage(engine::GameObject& page, SettingsMan& settings);

}  // namespace game
