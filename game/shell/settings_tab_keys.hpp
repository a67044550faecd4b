#pragma once
// The settings panel's tabs by keys and pad: Q or Shift + Tab or the pad's left shoulder
// shows the page before, E or Tab or the right shoulder the page after (round the end). The
// shoulders fire powerups only in a level, and the panel opens only over the pause menu, so
// they are free here. Nothing turns while the resolution question or a panel over the
// settings (the save transfer) has the keys.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class SettingsMan;

class SettingsTabKeys : public engine::Component {
public:
    engine::Ref<SettingsMan> settings;

    // -1 for the page before, +1 for the page after, 0 when this frame asks for neither.
    static int PageStep();

    void Update() override;
};

}  // namespace game
