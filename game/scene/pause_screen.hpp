#pragma once
// The pause menu's canvas, over every other screen but the credits: a dimmed backdrop that
// takes every pointer, and a panel with the version as its caption, the menu's eight
// buttons in two columns and its message line. The round pause button goes into
// `pauseButtonHolder` (the level's plate at the top of the screen).
//
// Paths below "PauseCanvas": "PauseButton" (outside the menu, hidden while paused);
// "PauseMenu/Panel" with "Header" ("Caption", the version; "BtnClose"), "Buttons" with
// "BtnResume", "BtnSettings", "BtnAchievements", "BtnCredits", "BtnPatchNotes",
// "BtnSelfDestruct", "BtnClearData" (its "Warning" image), "BtnQuit", and "Message".
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class PauseMenu;

PauseMenu& BuildPauseScreen(engine::Scene& scene, engine::GameObject& pauseButtonHolder);

}  // namespace game
