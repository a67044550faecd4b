#pragma once
// Taps on the planet: a click or a touch that lands on the planet's sphere, and on nothing
// of the interface, opens the main menu through the menu controller (which decides whether
// a menu may open). Only from the world view: while a menu is open the planet is backdrop.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class UIMan;

class PlanetTap : public engine::Component {
public:
    engine::Ref<UIMan> uiMan;
    engine::Vec3 centre{0.0f};
    float radius = 1.9f;

    // Whether the ray from the main camera through a screen pixel meets the planet.
    bool HitsPlanet(engine::Vec2 screenPoint) const;

    void Update() override;
};

}  // namespace game
