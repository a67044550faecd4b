#pragma once
// ConstantMove: drifts its object about its rest place on smooth noise, each axis between 0
// and `scale` of its own, `speed` setting how fast the noise is read.
#include "engine/scene/component.hpp"

namespace game {

class ConstantMove : public engine::Component {
public:
    float speed = 0.1f;
    float scale = 1.0f;

    void Update() override;
};

}  // namespace game
