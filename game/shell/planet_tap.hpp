#pragma once
// Taps on the world: a click or a touch that lands on nothing of the interface opens the
// menu of what it lands on, through the menu controller (which decides whether a menu may
// open): the main menu for the planet's sphere, a satellite's own menu for a satellite.
// The nearest wins, so a satellite passing in front of the planet takes the tap. Only from
// the world view: while a menu is open the world is backdrop.
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/progression/satellite_man.hpp"

namespace game {

class UIMan;

class PlanetTap : public engine::Component {
public:
    // A satellite that opens a menu when tapped.
    struct SatelliteTarget {
        SatelliteMan::SateliteNames satellite;
        void (UIMan::*open)();
    };

    engine::Ref<UIMan> uiMan;
    engine::Vec3 centre{0.0f};
    float radius = 1.9f;
    std::vector<SatelliteTarget> satellites;
    // Larger than a satellite's model, so a finger finds it on a phone.
    float satelliteRadius = 0.8f;

    // Whether the ray from the main camera through a screen pixel meets the planet.
    bool HitsPlanet(engine::Vec2 screenPoint) const;

    void Update() override;

private:
    // How far along the ray through a screen pixel it first meets the sphere, if it does.
    static std::optional<float> RayDistance(engine::Vec2 screenPoint, engine::Vec3 centre,
                                            float radius);
};

}  // namespace game
