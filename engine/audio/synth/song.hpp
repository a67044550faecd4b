#pragma once
// A piece of music as data: instrument lanes, sections of chords and melody lines, and an
// arrangement that plays sections with chosen lanes. Steps are sixteenth notes, 16 a bar.
//
// Lane patterns (spaces and '|' are ignored; a pattern shorter than a bar cycles):
//   Chords  'X' strike the chord loud, 'x' normally, '-' hold, '.' let go.
//   Bass    a digit strikes that tone of the chord counted up from its bass note
//   Arp     (0 the bass or lowest note, 1 the next tone up, ... wrapping up an octave);
//           '-' holds, '.' rests.
//   Drum    'X' accent, 'x' hit, 'o' ghost; anything else rests.
//   Melody  plays the section's line instead of a pattern.
// Section lines are tokens: a note ("E5") lasts one step, "E5*4" four; "-" or "-*3" holds
// the note on, "." or ".*8" rests; '|' may mark bars.
// Section chords: one symbol per bar ("Am F C G"); "Am,F" splits a bar in halves.
#include <string>
#include <vector>

#include "engine/audio/synth/tone.hpp"

namespace engine::synth {

enum class Role { Chords, Bass, Arp, Melody, Drum };

struct Lane {
    char id = '?';           // the letter the arrangement uses to switch this lane on
    Role role = Role::Chords;
    Tone tone;               // the instrument; the sequencer sets pitch and gate per note
    float gain = 1.0f;
    float pan = 0.0f;        // -1 left, +1 right
    float reverb = 0.0f;     // send level to the reverb
    float echo = 0.0f;       // send level to the echo
    int octave = 4;          // Chords/Arp: centre octave; Bass: octave of the bass note;
                             // Melody: octaves added to the line as written
    std::string pattern;
    std::string fill;        // Drum: replaces the pattern in the last bar of a part
    int line = 0;            // Melody: which line of the section
    float gateScale = 0.9f;  // share of a note's steps the gate stays open
};

struct Section {
    std::string name;
    std::string chords;
    std::vector<std::string> lines;
};

struct Part {
    int section = 0;
    std::string lanes;  // lane ids playing, e.g. "PBAK"
    int repeat = 1;
};

struct Song {
    std::string title;
    std::string artist;
    float bpm = 120.0f;
    float swing = 0.0f;  // share of a step the off-beat sixteenths are late
    std::vector<Lane> lanes;
    std::vector<Section> sections;
    std::vector<Part> arrangement;
    float reverbRoom = 0.6f;
    float reverbDamping = 0.5f;
    float echoSteps = 3.0f;      // echo delay in steps
    float echoFeedback = 0.35f;
    float loudness = 0.16f;      // RMS the mix is brought to (peaks stay under the ceiling)

    float StepSeconds() const { return 60.0f / bpm / 4.0f; }
};

}  // namespace engine::synth
