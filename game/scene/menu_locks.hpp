#pragma once
// The story's marks on the menu stations: a lock over each section it has still to open
// (ProgressManager's blocking objects, block b the b-th) and a pulsing glow round each
// button it points at (GlowUI's glow objects, glow g the g-th). Both go on the stations'
// buttons of the edge bars and on their rows of the main menu, which the menu screens
// build first.
//
// Paths: "<button>/Lock" (the blocking object) and "<row>/Lock" (its cover on the row);
// "<button>/Glow" and "<row>/Glow"; the Ark's button also carries "UpgradesLock", the
// block over the Ark's upgrades, which the first launch opens.
namespace engine {
class GameObject;
}

namespace game {

class GlowUI;
class ProgressManager;

// `area` is the bars' travel area holding "MainMenu" and "MainButtons".
void BuildMenuLocks(engine::GameObject& area, ProgressManager& progress, GlowUI& glows);

}  // namespace game
