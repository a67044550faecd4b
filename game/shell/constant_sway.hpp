#pragma once
// ConstantSway: eases its object from its rest place to `moveDist` and back, `timeTaken`
// seconds each way, slowing at both ends. The frame a half-swing ends it turns round without
// moving.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class ConstantSway : public engine::Component {
public:
    engine::Vec3 moveDist{0.0f};
    float timeTaken = 1.0f;
    float timer = 0.0f;
    bool direction = true;  // out toward moveDist

    void Update() override;
};

}  // namespace game
