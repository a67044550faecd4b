#pragma once
// The frame every side menu on the right starts from, in the shared menu look: the menu's
// element over the bars' travel area with the group the menu controller fades, its panel
// `height` high that catches pointers (a tap on it never reaches the planet behind), and
// the heading whose close button goes back through the menu controller. And the check mark
// of something bought.
#include <string>

#include "engine/core/math.hpp"
#include "game/scene/menu_look.hpp"

namespace engine {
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
};

SideMenu BuildSideMenu(engine::GameObject& area, UIMan& ui, float barShift,
                       const SideMenuLook& look);

// A green disc with a check, hidden, `size` across, placed with its pivot at `anchor`.
engine::Image& CheckMark(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                         engine::Vec2 position, float size);

}  // namespace game
