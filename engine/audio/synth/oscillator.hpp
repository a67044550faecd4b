#pragma once
// Oscillators. Saw and square are band-limited (polyBLEP) so high notes and fast sweeps
// do not fizz with aliasing; noise is sample-and-hold at the oscillator's frequency, which
// gives the gritty low rumble of explosions at low rates and white noise at high ones.
// Every wave averages zero; a pulse narrower than half reaches past 1 on its short side.
#include <cstdint>

#include "engine/audio/synth/synth_random.hpp"

namespace engine::synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

class Oscillator {
public:
    Oscillator(Wave wave, std::uint64_t seed, float startPhase = 0.0f)
        : wave_(wave), phase_(startPhase), random_(seed), held_(random_.Bipolar()) {}

    // One sample; `increment` is frequency / sample rate, `pulseWidth` is for Square.
    float Next(float increment, float pulseWidth = 0.5f);
    // Sine with its phase pushed by `phaseOffset` cycles (frequency modulation).
    float NextSine(float increment, float phaseOffset);

private:
    Wave wave_;
    float phase_;
    SynthRandom random_;
    float held_;
};

}  // namespace engine::synth
