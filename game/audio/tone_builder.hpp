#pragma once
// A short way to write the synthesiser's tones: the game's effects and instruments are
// dozens of them, and a chain of named settings reads better than a wall of fields.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/synth/sound_preset.hpp"
#include "engine/audio/synth/tone.hpp"

namespace game::audio {

using engine::synth::FilterMode;
using engine::synth::Wave;

class ToneBuilder {
public:
    ToneBuilder(Wave wave, float hz) {
        tone_.wave = wave;
        tone_.freq = hz;
    }

    // Glide to `hz` over `seconds` (0: over the whole gate).
    ToneBuilder& To(float hz, float seconds = 0.0f) {
        tone_.freqEnd = hz;
        tone_.sweepTime = seconds;
        return *this;
    }
    // Seconds into the effect where this layer begins.
    ToneBuilder& At(float seconds) {
        tone_.start = seconds;
        return *this;
    }
    // Attack, decay, sustain level, gate (seconds held) and release.
    ToneBuilder& Shape(float attack, float decay, float sustain, float gate, float release,
                       float curve = 2.0f) {
        tone_.env = {attack, decay, sustain, release, curve};
        tone_.gate = gate;
        return *this;
    }
    ToneBuilder& Gain(float gain) {
        tone_.gain = gain;
        return *this;
    }
    ToneBuilder& LowPass(float cutoff, float cutoffEnd = 0.0f, float q = 0.707f,
                         float seconds = 0.0f) {
        return Filtered(FilterMode::LowPass, cutoff, cutoffEnd, q, seconds);
    }
    ToneBuilder& HighPass(float cutoff, float cutoffEnd = 0.0f, float q = 0.707f,
                          float seconds = 0.0f) {
        return Filtered(FilterMode::HighPass, cutoff, cutoffEnd, q, seconds);
    }
    ToneBuilder& BandPass(float cutoff, float cutoffEnd = 0.0f, float q = 1.0f,
                          float seconds = 0.0f) {
        return Filtered(FilterMode::BandPass, cutoff, cutoffEnd, q, seconds);
    }
    ToneBuilder& Drive(float amount) {
        tone_.drive = amount;
        return *this;
    }
    // Frequency modulation of a sine: bells, metal, electric pianos.
    ToneBuilder& Fm(float ratio, float index) {
        tone_.fmRatio = ratio;
        tone_.fmIndex = index;
        return *this;
    }
    ToneBuilder& Unison(int voices, float cents) {
        tone_.unison = voices;
        tone_.detune = cents;
        return *this;
    }
    ToneBuilder& Vibrato(float hz, float semitones) {
        tone_.vibratoRate = hz;
        tone_.vibratoDepth = semitones;
        return *this;
    }
    // Jumps of pitch in semitones, one every `seconds`: jingles and crackle.
    ToneBuilder& Steps(std::vector<float> semitones, float seconds) {
        tone_.steps = std::move(semitones);
        tone_.stepTime = seconds;
        return *this;
    }
    ToneBuilder& Sub(float level) {
        tone_.sub = level;
        return *this;
    }
    ToneBuilder& Pulse(float width) {
        tone_.pulseWidth = width;
        return *this;
    }
    ToneBuilder& Seed(std::uint64_t seed) {
        tone_.seed = seed;
        return *this;
    }

    operator engine::synth::Tone() const { return tone_; }

private:
    ToneBuilder& Filtered(FilterMode mode, float cutoff, float cutoffEnd, float q, float seconds) {
        tone_.filter = mode;
        tone_.cutoff = cutoff;
        tone_.cutoffEnd = cutoffEnd;
        tone_.q = q;
        tone_.cutoffTime = seconds;
        return *this;
    }

    engine::synth::Tone tone_;
};

inline ToneBuilder Sine(float hz) { return {Wave::Sine, hz}; }
inline ToneBuilder Triangle(float hz) { return {Wave::Triangle, hz}; }
inline ToneBuilder Saw(float hz) { return {Wave::Saw, hz}; }
inline ToneBuilder Square(float hz) { return {Wave::Square, hz}; }
// Sample-and-hold noise: `rate` of a few hundred Hz rumbles, tens of kHz hisses.
inline ToneBuilder Noise(float rate) { return {Wave::Noise, rate}; }

// `level` is the peak as a share of the ceiling; `drive` saturates the whole mix.
inline engine::synth::SoundPreset Effect(std::string name,
                                         std::initializer_list<engine::synth::Tone> layers,
                                         float level = 0.5f, float drive = 0.0f,
                                         engine::synth::EchoSettings echo = {}) {
    engine::synth::SoundPreset preset;
    preset.name = std::move(name);
    preset.layers = layers;
    preset.level = level;
    preset.drive = drive;
    preset.echo = echo;
    return preset;
}

// The held part of `preset` as a seamless loop of `seconds`: hums and beams that play on
// repeat. Its layers must be held (gate) past the swell by the loop and a little more.
inline engine::synth::SoundPreset Looped(engine::synth::SoundPreset preset, float seconds) {
    preset.loop = seconds;
    return preset;
}

// delay seconds, feedback, mix, damping.
inline engine::synth::EchoSettings Echo(float delay, float feedback, float mix,
                                        float damping = 0.35f) {
    return {delay, feedback, mix, damping};
}

}  // namespace game::audio
