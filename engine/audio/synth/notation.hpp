#pragma once
// Note names and chord symbols as musicians write them: "C4", "F#3", "Bb5"; "Am", "Fmaj7",
// "G/B", "Dm9", "Esus4".
#include <optional>
#include <string_view>
#include <vector>

namespace engine::synth {

// MIDI number ("C4" is 60, "A4" 69); nullopt when the text is not a note.
std::optional<int> ParseNote(std::string_view name);
// Hz of a MIDI note, A4 = 440.
float NoteFrequency(int midi);

struct Chord {
    int root = 0;                // pitch class, 0 = C
    int bass = 0;                // pitch class of the lowest note (the root unless "/X")
    std::vector<int> intervals;  // semitones above the root, starting with 0
};

// nullopt when the symbol is not a chord this notation knows.
std::optional<Chord> ParseChord(std::string_view symbol);

}  // namespace engine::synth
