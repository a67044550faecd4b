#pragma once
// The instruments the game's music is played on: each is a sequencer lane with its tone,
// level, place in the stereo field and effect sends set; a song adds the pattern.
#include <string>

#include "engine/audio/synth/song.hpp"

namespace game::audio {

using engine::synth::Lane;

// Chords held under everything: a slow, detuned, darkened saw.
Lane Pad(char id, std::string pattern, float cutoff = 1400.0f);
// Electric piano chords (FM): the lo-fi and drifting tracks lean on it.
Lane Keys(char id, std::string pattern);
// A plucked, filtered saw stepping through the chord; echoes off the beat.
Lane Arp(char id, std::string pattern, int octave = 4);
Lane Bass(char id, std::string pattern, int octave = 2);
// Melodies: a breathy flute-like triangle, a soft square and a glassy bell.
Lane Flute(char id, int line = 0, int octave = 0);
Lane SoftLead(char id, int line = 0, int octave = 0);
Lane Bell(char id, int line = 0, int octave = 0);

Lane Kick(char id, std::string pattern, std::string fill = {});
Lane Snare(char id, std::string pattern, std::string fill = {});
Lane Rim(char id, std::string pattern);
Lane HiHat(char id, std::string pattern);
Lane Shaker(char id, std::string pattern);

}  // namespace game::audio
