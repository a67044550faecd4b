#pragma once
// SelfDestroy: a one-shot effect removes its own object `timeToDestroy` seconds after its
// first frame, once whatever it shows has played out.
#include "engine/scene/component.hpp"

namespace game {

class SelfDestroy : public engine::Component {
public:
    float timeToDestroy = 1.0f;

    void Start() override;
    void DestroySelf();
};

}  // namespace game
