#pragma once
// The game's soundtrack: calm pieces for long sessions at the planet, each about two and a
// half minutes, built from a few sections so a loop never feels like one.
#include <vector>

#include "engine/audio/synth/song.hpp"

namespace game::audio {

inline constexpr const char* kMusicArtist = "Halcyra";

engine::synth::Song LowOrbit();      // D minor, 80 bpm: pads, a plucked arpeggio, a flute
engine::synth::Song HalcyonDrift();  // F Lydian, 70 bpm: electric piano and bells
engine::synth::Song ArkOfEmbers();   // A minor, 100 bpm: the most driving of the four
engine::synth::Song Tidelocked();    // E major, 88 bpm, swung: lo-fi keys and soft lead

// In the order the music player walks through them.
std::vector<engine::synth::Song> MusicSongs();

}  // namespace game::audio
