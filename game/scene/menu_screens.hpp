#pragma once
// The menus of the main scene on their own canvas, wired to the menu controller: the two
// edge button bars, the main menu round the planet, the structure shop, the former, the
// reactor and the collider, the ship, the shipyard, the Ark, the speech log and the records,
// with the planet's tap that opens the main menu and the former satellite's tap that opens
// the former, and the story's locks and glows over the stations (menu_locks.hpp; the
// ProgressManager and the GlowUI sit on "MenuCanvas/UI").
//
// Paths: "MenuCanvas/UI" (the bars' travel area, with the CanvasMan) / "MainMenu",
// "StructureMenu", "FormerMenu", "ReactorMenu", "ColliderMenu", "ShipMenu", "ShipyardMenu",
// "SpeechLogMenu", "RecordsMenu" (see their builders), "MainButtons/BtnLeft" and
// "MainButtons/BtnRight" with one round button per menu ("BtnStructures", "BtnFormer",
// "BtnArk", "BtnSpeechLog", "BtnHighScores"; "BtnShip", "BtnReactor", "BtnShipyard",
// "BtnCollider"); the main menu has a row per menu under the same name and "BtnClose".
#include "engine/scene/scene.hpp"

namespace engine {
class CanvasGroup;
}

namespace game {

class ReactorUpgradeMan;
class UIMan;

// `inLevelScreen` becomes the last menu; the reactor's menu is wired to `reactor`.
void BuildMenuScreens(engine::Scene& scene, UIMan& ui, engine::CanvasGroup& inLevelScreen,
                      ReactorUpgradeMan& reactor);

}  // namespace game
