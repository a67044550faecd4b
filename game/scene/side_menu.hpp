#pragma once
// The frame every side menu starts from (on the right unless its look says left), in the shared
// menu look: the menu's element over the bars' travel area with the group the menu controller
// fades, its panel `height` high that catches pointers (a tap on it never reaches the planet
// behind), and the heading whose close button goes back through the menu controller. And the pieces
// the menus share: the check mark of something bought and an upgrade's card.
#include <string>

#include "engine/core/math.hpp"
#include "game/scene/menu_look.hpp"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class UIMan;

struct SideMenu {
    engine::GameObject& menu;
    engine::CanvasGroup& group;
    menu_look::PanelFrame frame;
};

struct SideMenuLook {
    std::string name;
    std::string caption;
    std::string title;
    float height;
    bool onLeft = false;
};

SideMenu BuildSideMenu(engine::GameObject& area, UIMan& ui, float barShift,
                       const SideMenuLook& look);

// A green disc with a check, hidden, `size` across, placed with its pivot at `anchor`.
engine::Image& CheckMark(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                         engine::Vec2 position, float size);

// What an upgrade's card says: its name (the object's), a caption in its colour and a line
// on what it does.
struct UpgradeCardLook {
    const char* name;
    const char* caption;
    const char* line;
    engine::Color color;
};

// An upgrade's card, a button with its own canvas group: the caption, its value now (the
// child "Text", left to the menu to fill), the line, and the hidden "BoughtIcon" of an
// upgrade bought to its top.
engine::Button& UpgradeCard(engine::GameObject& parent, const UpgradeCardLook& look);

}  // namespace game
