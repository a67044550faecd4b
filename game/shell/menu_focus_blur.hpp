#pragma once
// MenuFocusBlur: the depth of field comes in with the menus. The menus pull the focus
// layer's distance from its default (the play view, where nothing blurs) in to the menu
// focus, close in front of the camera; the blur grows with the share of that way the focus
// has come, so the world behind a menu softens as the menu fades in and sharpens again as
// it closes. At the play view the blur is off altogether and costs nothing.
#include "engine/scene/component.hpp"

namespace game {

class MenuFocusBlur : public engine::Component {
public:
    // The focus distance at which the blur is full.
    float menuFocus = 1.0f;
    // The volume's blur strength at full blur.
    float blurStrength = 0.3f;

    // Runs after the frame's fades have set the focus distance.
    void LateUpdate() override;
};

}  // namespace game
