/*
 * Runs a timer up to timeTaken, flips direction there, and places the object by the timer's
 * fraction.
 */
#include "game/shell/constant_sway.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/tovik_library.hpp"

namespace game {

void ConstantSway::Update() {
    if (timer >= timeTaken) {
        timer = 0.0f;
        direction = !direction;
        return;
    }
    const float along = timer / timeTaken;
    // On the way back the fraction runs down: a quarter of the way through gives 0.75.
    const float u = direction ? along : std::abs(along - 1.0f);
    transform().SetLocalPosition(TovikLibrary::SmoothStep(engine::Vec3{0.0f}, moveDist, u));
    timer += engine::Time::deltaTime;
}

}  // namespace game
