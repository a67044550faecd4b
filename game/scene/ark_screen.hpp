#pragma once
// The Ark's menu: a panel beside the left bar with two faces, wired to the Ark's manager.
// "UpgradeButtons" holds the nine upgrades in a three-by-three grid
// ("Holder/HolderActual/SelectButton0" …, each with "Button", "Name", "Description" and
// "Price"), the buy button "BtnBuy" and "BtnLaunchBay", which turns to the other face.
// "LaunchMenu" holds the launch window's "Status", the warning "Warn", "BtnLaunch" and
// "BtnBack".
namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class ArkUpgradeMan;
class UIMan;

// Under `area`; the panel ends where the left bar stops when it slides aside by `barShift`.
// The upgrades' names and descriptions are given to `ark` here.
engine::CanvasGroup& BuildArkMenu(engine::GameObject& area, UIMan& ui, ArkUpgradeMan& ark,
                                  float barShift);

}  // namespace game
