#pragma once
// A state-variable filter (trapezoidal form), stable while its cutoff sweeps: low-pass,
// high-pass or band-pass with a resonance (Q).
namespace engine::synth {

enum class FilterMode { None, LowPass, HighPass, BandPass };

class Filter {
public:
    Filter(FilterMode mode, float sampleRate) : mode_(mode), sampleRate_(sampleRate) {}

    // Cutoff in Hz (clamped below Nyquist), q about 0.5 (soft) to 10 (ringing).
    void Set(float cutoff, float q);
    float Process(float in);

private:
    FilterMode mode_;
    float sampleRate_;
    float k_ = 1.4f;
    float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace engine::synth
