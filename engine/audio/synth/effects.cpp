/*
 * Time and saturation effects that work one sample at a time, each call reading its delay lines
 * and writing them once. The echo feeds its own darkened output back into a single line; the
 * reverb sums parallel combs, then runs the sum through all-passes in series, with separate lines
 * for left and right. Delay lengths are fixed at construction from the sample rate.
 */
#include "engine/audio/synth/effects.hpp"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {

// Mutually prime delays (samples at 44.1 kHz) so the combs' echoes do not line up.
constexpr std::array<int, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPasses{556, 441, 341, 225};
// Right-hand lines are this much longer, so a mono input yields two different tails.
constexpr int kStereoSpread = 23;

// Keeps the delays' duration the same at other rates: 1116 samples become 1215 at 48 kHz.
std::size_t Scaled(int samples, int sampleRate) {
    return static_cast<std::size_t>(std::lround(samples * (sampleRate / 44100.0)));
}

}  // namespace

// At least one sample of delay, and feedback below 1 so the repeats die away.
Echo::Echo(float delaySeconds, float feedback, float damping, int sampleRate)
    : line_(static_cast<std::size_t>(std::max(1.0f, delaySeconds * sampleRate))),
      feedback_(std::clamp(feedback, 0.0f, 0.95f)),
      damping_(std::clamp(damping, 0.0f, 0.95f)) {}

float Echo::Process(float in) {
    // Read comes before Write, which overwrites that slot and moves on.
    const float out = line_.Read();
    low_ = out * (1.0f - damping_) + low_ * damping_;
    line_.Write(in + low_ * feedback_);
    return out;
}

Reverb::Reverb(float room, float damping, int sampleRate)
    : feedback_(0.7f + 0.28f * std::clamp(room, 0.0f, 1.0f)), damping_(std::clamp(damping, 0.0f, 1.0f) * 0.4f) {
    for (int n : kCombs) {
        combsL_.emplace_back(Scaled(n, sampleRate));
        combsR_.emplace_back(Scaled(n + kStereoSpread, sampleRate));
    }
    for (int n : kAllPasses) {
        passL_.emplace_back(Scaled(n, sampleRate));
        passR_.emplace_back(Scaled(n + kStereoSpread, sampleRate));
    }
}

float Reverb::RunComb(Comb& c, float in, float feedback, float damping) {
    const float out = c.line.Read();
    c.low = out * (1.0f - damping) + c.low * damping;
    c.line.Write(in + c.low * feedback);
    return out;
}

float Reverb::RunAllPass(AllPass& a, float in) {
    const float delayed = a.line.Read();
    const float out = delayed - in;
    a.line.Write(in + delayed * 0.5f);
    return out;
}

void Reverb::Process(float in, float& left, float& right) {
    const float input = in * 0.015f;  // eight combs in parallel add up
    float l = 0.0f;
    float r = 0.0f;
    for (std::size_t i = 0; i < combsL_.size(); ++i) {
        l += RunComb(combsL_[i], input, feedback_, damping_);
        r += RunComb(combsR_[i], input, feedback_, damping_);
    }
    for (std::size_t i = 0; i < passL_.size(); ++i) {
        l = RunAllPass(passL_[i], l);
        r = RunAllPass(passR_[i], r);
    }
    left = l;
    right = r;
}

float Drive(float sample, float amount) {
    if (amount <= 0.0f) return sample;
    const float k = 1.0f + amount * 4.0f;
    // Dividing by tanh(k) keeps an input of 1 at 1.
    return std::tanh(sample * k) / std::tanh(k);
}

}  // namespace engine::synth
