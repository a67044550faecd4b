#pragma once
// The invisible border of the play area, a trigger volume: a bullet that leaves it is
// switched off (back into its pool), an enemy that leaves it dies (without credit) and
// anything else that leaves it is removed.
#include "engine/scene/component.hpp"

namespace game {

class Boundary : public engine::Component {
public:
    void OnTriggerExit(engine::Collider& col) override;
};

}  // namespace game
