#pragma once
// A 64-bit fingerprint of everything that shapes a rendered sound: the preset or song
// with every field, the sample rate and the synthesiser's own version. Two renders with
// equal fingerprints give the same samples, so a stored render can stand in for a new one.
#include <cstdint>

#include "engine/audio/synth/song.hpp"
#include "engine/audio/synth/sound_preset.hpp"

namespace engine::synth {

// Bump whenever a change to the synthesiser's code changes what any sound renders to:
// every stored render made before it is then ignored and made afresh.
inline constexpr std::uint32_t kSynthVersion = 1;

std::uint64_t Fingerprint(const SoundPreset& preset, int sampleRate = kSampleRate);
std::uint64_t Fingerprint(const Song& song, int sampleRate = kSampleRate);

}  // namespace engine::synth
