#pragma once
// A one-shot effect that removes its own object once its particles have had their time.
#include "engine/scene/component.hpp"

namespace game {

class EffectLifetime : public engine::Component {
public:
    float seconds = 2.0f;

    void Start() override;
};

}  // namespace game
