#pragma once
// MoveShootingStar: a shooting star flies along its forward axis, curving slowly down about
// its own x axis, on every physics step. After a second or two its streak stops emitting;
// the streak's last particles fade and the star removes itself five seconds later.
#include "engine/scene/component.hpp"

namespace game {

class MoveShootingStar : public engine::Component {
public:
    // Per physics step.
    static constexpr float kStep = 0.5f;
    static constexpr float kPitch = 0.4f;
    static constexpr float kFadeTime = 5.0f;

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine Life();
};

}  // namespace game
