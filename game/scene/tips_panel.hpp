#pragma once
// The tip panel of the in-level screen: a see-through plate under the level and health
// plate with a small swaying marker, the caption "TIP" and the tip itself. It sits in the
// level controls, so it gives way with them while a menu is open.
//
// Paths below `parent`: "Tips" (the TipsManager and the panel's canvas group) / "Tip" (the
// canvas group the tip fades through) / "Plate" with "Marker/Dot", "Caption" and "Text".
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class TipsManager;

TipsManager& BuildTipsPanel(engine::GameObject& parent, std::vector<std::string> defaultTips,
                            std::vector<std::string> extraTips);

}  // namespace game
