#pragma once
// One synthesised voice: an oscillator (optionally detuned unison, FM, a sub-octave) with
// a pitch sweep, vibrato and stepped pitch jumps, an envelope, a sweeping filter and
// drive. Effect presets layer several; the sequencer plays instruments made of one.
#include <cstdint>
#include <vector>

#include "engine/audio/synth/envelope.hpp"
#include "engine/audio/synth/filter.hpp"
#include "engine/audio/synth/oscillator.hpp"

namespace engine::synth {

inline constexpr int kSampleRate = 44100;

struct Tone {
    Wave wave = Wave::Sine;
    float freq = 440.0f;       // Hz at the start
    float freqEnd = 0.0f;      // the sweep's target in Hz; 0 keeps the pitch
    float sweepTime = 0.0f;    // seconds the sweep takes; 0 spreads it over the gate
    float start = 0.0f;        // seconds into an effect where this layer begins
    float gate = 0.1f;         // seconds before the release begins
    Envelope env;
    float gain = 1.0f;
    float pulseWidth = 0.5f;   // Square only
    int unison = 1;            // detuned copies of the oscillator
    float detune = 0.0f;       // cents between the outermost copies
    float vibratoRate = 0.0f;  // Hz
    float vibratoDepth = 0.0f; // semitones
    std::vector<float> steps;  // semitone offsets, one every stepTime seconds (jingles)
    float stepTime = 0.0f;
    FilterMode filter = FilterMode::None;
    float cutoff = 8000.0f;    // Hz at the start
    float cutoffEnd = 0.0f;    // the cutoff sweep's target; 0 keeps the cutoff
    float cutoffTime = 0.0f;   // seconds of the cutoff sweep; 0 spreads it over the gate
    float q = 0.707f;
    float drive = 0.0f;        // tanh saturation; 0 is clean
    float fmRatio = 0.0f;      // modulator / carrier frequency (sine carriers)
    float fmIndex = 0.0f;      // modulation depth, fading with the envelope: bells
    float sub = 0.0f;          // level of a sine one octave below: weight for basses
    std::uint64_t seed = 1;    // noise and unison phases

    // Seconds the tone sounds, release included.
    float Duration() const { return gate + env.release; }
};

// The tone from its own beginning (its `start` is not applied).
std::vector<float> RenderTone(const Tone& tone, int sampleRate = kSampleRate);

}  // namespace engine::synth
