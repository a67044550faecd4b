#pragma once
// LookAtCentre: on its first frame turns its object to face the planet's centre, rolled at
// random about that line, so objects laid out alike do not all stand the same way up.
#include "engine/scene/component.hpp"

namespace game {

class LookAtCentre : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
