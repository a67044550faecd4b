#pragma once
// SpawnStars: now and then (every 10 to 40 seconds) sends a shooting star across the far sky
// from a random point of the screen, 70 to 100 units in front of the camera. Disabled, it
// sends no more; stars already on their way finish on their own.
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"

namespace engine {
class Camera;
}

namespace game {

class SpawnStars : public engine::Component {
public:
    engine::Prefab shootingStar;

    // The camera manager's camera (the main camera without one).
    engine::Camera* Cam() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SpawnStar();
    engine::RoutineHandle routine_;
};

}  // namespace game
