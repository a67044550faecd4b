/*
 * Filters one sample at a time, with Set deriving coefficients and Process advancing two state
 * values that Set leaves alone, so a sweep carries on smoothly.
 */
#include "engine/audio/synth/filter.hpp"

#include <algorithm>
#include <cmath>

namespace engine::synth {

// Call before the first Process: with the initial zero coefficients a low-pass outputs silence.
void Filter::Set(float cutoff, float q) {
    const float fc = std::clamp(cutoff, 10.0f, sampleRate_ * 0.45f);
    const float g = std::tan(3.14159265f * fc / sampleRate_);
    k_ = 1.0f / std::max(q, 0.1f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float Filter::Process(float in) {
    if (mode_ == FilterMode::None) return in;
    const float v3 = in - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (mode_) {
        case FilterMode::LowPass: return v2;
        case FilterMode::HighPass: return in - k_ * v1 - v2;
        case FilterMode::BandPass: return v1;
        case FilterMode::None: break;
    }
    return in;
}

}  // namespace engine::synth
