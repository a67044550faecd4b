#include "engine/audio/synth/oscillator.hpp"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Polynomial correction of a unit step at phase 0, spread over one sample either side.
float PolyBlep(float t, float dt) {
    if (dt <= 0.0f) return 0.0f;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Wrap(float p) { return p - std::floor(p); }

}  // namespace

float Oscillator::Next(float increment, float pulseWidth) {
    const float dt = std::clamp(increment, 0.0f, 0.5f);
    float out = 0.0f;
    switch (wave_) {
        case Wave::Sine:
            out = std::sin(kTwoPi * phase_);
            break;
        case Wave::Triangle:
            out = 1.0f - 4.0f * std::fabs(phase_ - 0.5f);
            break;
        case Wave::Saw:
            out = 2.0f * phase_ - 1.0f - PolyBlep(phase_, dt);
            break;
        case Wave::Square: {
            const float width = std::clamp(pulseWidth, 0.05f, 0.95f);
            out = (phase_ < width ? 1.0f : -1.0f) + PolyBlep(phase_, dt) - PolyBlep(Wrap(phase_ + 1.0f - width), dt);
            // Centred on zero: a narrow pulse would otherwise carry a constant offset into
            // the mix, which eats headroom and thumps where a note starts and stops.
            out -= 2.0f * width - 1.0f;
            break;
        }
        case Wave::Noise:
            out = held_;
            break;
    }
    phase_ += increment;
    if (phase_ >= 1.0f) {
        phase_ = Wrap(phase_);
        if (wave_ == Wave::Noise) held_ = random_.Bipolar();
    }
    // Above half the sample rate the held value would barely change: use fresh noise.
    if (wave_ == Wave::Noise && increment >= 0.5f) held_ = random_.Bipolar();
    return out;
}

float Oscillator::NextSine(float increment, float phaseOffset) {
    const float out = std::sin(kTwoPi * (phase_ + phaseOffset));
    phase_ = Wrap(phase_ + increment);
    return out;
}

}  // namespace engine::synth
