/*
 * Computes a note's level from its time alone, keeping no state: the held part runs until the gate
 * closes, then the release fades it.
 */
#include "engine/audio/synth/envelope.hpp"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {

float Held(const Envelope& e, float t) {
    if (t < 0.0f) return 0.0f;
    if (t < e.attack) return t / e.attack;
    const float d = t - e.attack;
    if (d < e.decay) {
        const float remaining = 1.0f - d / e.decay;
        return e.sustain + (1.0f - e.sustain) * std::pow(remaining, e.curve);
    }
    return e.sustain;
}

}  // namespace

float Envelope::Level(float t, float gate) const {
    if (t < gate) return Held(*this, t);
    if (release <= 0.0f) return 0.0f;
    const float u = (t - gate) / release;
    if (u >= 1.0f) return 0.0f;
    // Fades from the level reached at the gate: closing halfway through the attack starts at 0.5.
    return Held(*this, gate) * std::pow(1.0f - u, curve);
}

}  // namespace engine::synth
