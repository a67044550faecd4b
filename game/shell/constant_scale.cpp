/*
 * Rewrites a uniform scale around 1 each frame.
 */
#include "game/shell/constant_scale.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/tovik_library.hpp"
#include "game/shell/ambient_random.hpp"

namespace game {

void ConstantScale::Start() {
    // The start time picks the place in the noise; the random shift in speed separates objects
    // started in the same frame.
    seed = static_cast<float>(engine::Time::time);
    speed += AmbientRandom::Range(-0.1f, 0.1f);
}

void ConstantScale::Update() {
    transform().SetLocalScale(
        engine::Vec3{1.0f + mult * TovikLibrary::RandomPerlinFloatBalanced(seed, speed)});
}

}  // namespace game
