#pragma once
// The game playing itself (--autoplay): the autopilot flies the fleet (and is switched
// back on when a boss's arrival turns it off), levels follow one another without the
// hold at their end, the next-level button is pressed whenever the game offers it (the
// first level, after a failure, after a story) and the dialogue box is read through at a
// reader's pace. Between levels it spends the money on structures, as the spending
// policy says.
#include "engine/scene/component.hpp"
#include "game/core/mega_int.hpp"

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
    // Buys what the spending policy picks until it picks nothing.
    void Spend();

    float readTimer_ = 0.0f;
    // A round of shopping runs while no level does; its reserve is set when it starts.
    bool shopping_ = false;
    MegaInt reserve_;
};

}  // namespace game
