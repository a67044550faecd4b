#pragma once
// A sound effect described by parameters: layered tones, drive over the mix and an echo.
// Rendering is deterministic: the same preset gives the same samples on every run.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/synth/tone.hpp"

namespace engine::synth {

// Loudest sample a rendered sound reaches (-1 dBFS), leaving room for the mixer.
inline constexpr float kPeakCeiling = 0.891f;

struct EchoSettings {
    float delay = 0.0f;     // seconds; 0 is no echo
    float feedback = 0.3f;  // each repeat's level relative to the one before
    float mix = 0.0f;       // level of the echoes against the dry sound
    float damping = 0.3f;   // repeats grow darker
};

struct SoundPreset {
    std::string name;
    std::vector<Tone> layers;
    float drive = 0.0f;  // saturation over the whole mix
    EchoSettings echo;
    float level = 1.0f;  // peak as a share of kPeakCeiling: quiet clicks, loud explosions
    // Seconds of a seamless loop (hums and beams played on repeat); 0 for a one-shot. A
    // loop is cut from the held part of the sound, after every layer has swelled to its
    // sustain, and its end is crossfaded into its start.
    float loop = 0.0f;
};

// Mono samples normalised to level × kPeakCeiling: a one-shot trimmed of silence at the
// end, a loop exactly `loop` seconds long. A loop whose layers are not held long enough
// is logged and rendered as a one-shot.
std::vector<float> RenderPreset(const SoundPreset& preset, int sampleRate = kSampleRate);
ClipPtr RenderPresetClip(const SoundPreset& preset, int sampleRate = kSampleRate);

}  // namespace engine::synth
