#include "game/shell/look_at_centre.hpp"

#include "engine/scene/transform.hpp"
#include "game/shell/ambient_random.hpp"

namespace game {

void LookAtCentre::Start() {
    // The up vector is a random rotation's Euler angles taken as a direction: any roll will do.
    const engine::Vec3 up = engine::EulerAngles(AmbientRandom::RotationUniform());
    transform().LookAt(engine::Vec3{0.0f}, up);
}

}  // namespace game
