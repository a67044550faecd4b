#pragma once
// ConstantScale: a slow uneven pulse of its object's size, 1 ± `mult` on smooth noise. Each
// object reads the noise from the moment it first ran and at a slightly different rate, so
// objects built together never pulse in step.
#include "engine/scene/component.hpp"

namespace game {

class ConstantScale : public engine::Component {
public:
    float mult = 0.1f;
    float speed = 0.5f;
    float seed = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace game
