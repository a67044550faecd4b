#pragma once
// The game playing itself (--autoplay): the autopilot flies the fleet (and is switched
// back on when a boss's arrival turns it off), levels follow one another without the
// hold at their end, the next-level button is pressed whenever the game offers it (the
// first level, after a failure, after a story) and the dialogue box is read through at a
// reader's pace.
#include "engine/scene/component.hpp"

namespace game {

class AutoPlay : public engine::Component {
public:
    // Seconds a line of the dialogue box stays before the next tap.
    static constexpr float kReadingTime = 1.5f;

    void Start() override;
    void Update() override;

private:
    // The autopilot on, through the menu when there is one (so its button shows it).
    void SwitchOn();

    float readTimer_ = 0.0f;
};

}  // namespace game
