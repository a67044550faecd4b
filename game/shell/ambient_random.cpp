/*
 * Swaps the engine generator's state for the ambient one while a Scope lives; the static draws
 * each wrap one call in a Scope.
 */
#include "game/shell/ambient_random.hpp"

namespace game {

AmbientRandom::Scope::Scope() : shared_(engine::Random::GetState()) {
    engine::Random::SetState(state_);
}

AmbientRandom::Scope::~Scope() {
    // Saved before the shared state returns, or the next scope would repeat these draws.
    state_ = engine::Random::GetState();
    engine::Random::SetState(shared_);
}

int AmbientRandom::Range(int a, int b) {
    const Scope own;
    return engine::Random::Range(a, b);
}

float AmbientRandom::Range(float a, float b) {
    const Scope own;
    return engine::Random::Range(a, b);
}

engine::Quat AmbientRandom::RotationUniform() {
    const Scope own;
    return engine::Random::RotationUniform();
}

}  // namespace game
