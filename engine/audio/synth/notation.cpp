/*
 * Turns text into pitches: note names into MIDI numbers, and chord symbols into pitch classes plus
 * intervals. Both parsers start from Spelling, which reads a letter with its accidentals and
 * reports how far it got; the caller then judges the remaining text. Text left over that fits
 * nothing makes the parse fail with nullopt rather than being ignored.
 */
#include "engine/audio/synth/notation.hpp"

#include <cmath>
#include <utility>

namespace engine::synth {
namespace {

// Semitones above C of a letter with its accidentals at the start of `text` (not wrapped,
// so Cb is -1 and B# is 12), and the characters used.
std::optional<std::pair<int, std::size_t>> Spelling(std::string_view text) {
    // Capitals only: a lower-case b is read as a flat, which keeps "Bb" unambiguous.
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    static constexpr int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    int semis = kLetters[text[0] - 'A'];
    std::size_t used = 1;
    while (used < text.size() && (text[used] == '#' || text[used] == 'b')) {
        semis += text[used] == '#' ? 1 : -1;
        ++used;
    }
    return std::make_pair(semis, used);
}

std::optional<std::pair<int, std::size_t>> PitchClass(std::string_view text) {
    auto s = Spelling(text);
    // The double modulo brings negatives into 0..11: Cb goes from -1 to 11, B# from 12 to 0.
    if (s) s->first = ((s->first % 12) + 12) % 12;
    return s;
}

struct Quality {
    std::string_view name;
    std::vector<int> intervals;
};

const std::vector<Quality>& Qualities() {
    static const std::vector<Quality> kQualities = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},           {"5", {0, 7}},
        {"7", {0, 4, 7, 10}},     {"maj7", {0, 4, 7, 11}},    {"m7", {0, 3, 7, 10}},
        {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},       {"9", {0, 4, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"add9", {0, 4, 7, 14}},
        {"madd9", {0, 3, 7, 14}}, {"sus2", {0, 2, 7}},        {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}}, {"dim", {0, 3, 6}},         {"dim7", {0, 3, 6, 9}},
        {"m7b5", {0, 3, 6, 10}},  {"aug", {0, 4, 8}},         {"mmaj7", {0, 3, 7, 11}},
    };
    return kQualities;
}

}  // namespace

std::optional<int> ParseNote(std::string_view name) {
    const auto spelling = Spelling(name);
    if (!spelling) return std::nullopt;
    std::string_view rest = name.substr(spelling->second);
    bool negative = false;
    if (!rest.empty() && rest[0] == '-') {
        negative = true;
        rest.remove_prefix(1);
    }
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '9') return std::nullopt;
    const int octave = (rest[0] - '0') * (negative ? -1 : 1);
    // The unwrapped spelling keeps the octave right: Cb4 is 60 - 1 = 59, just below C4.
    const int midi = 12 * (octave + 1) + spelling->first;
    // G9 is 127, the highest accepted; G#9 is refused.
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

float NoteFrequency(int midi) { return 440.0f * std::exp2((static_cast<float>(midi) - 69.0f) / 12.0f); }

std::optional<Chord> ParseChord(std::string_view symbol) {
    std::string_view main = symbol;
    std::optional<int> slashBass;
    if (const auto slash = symbol.find('/'); slash != std::string_view::npos) {
        main = symbol.substr(0, slash);
        const auto bass = PitchClass(symbol.substr(slash + 1));
        // The bass must use up the whole text after the slash: "G/Bm" is refused.
        if (!bass || bass->second != symbol.size() - slash - 1) return std::nullopt;
        slashBass = bass->first;
    }
    const auto root = PitchClass(main);
    if (!root) return std::nullopt;
    const std::string_view quality = main.substr(root->second);
    // The suffix must equal a whole name, so table order does not matter: "Am7" has root 9 and
    // suffix "m7", giving 0, 3, 7, 10.
    for (const Quality& q : Qualities()) {
        if (q.name != quality) continue;
        Chord chord;
        chord.root = root->first;
        chord.bass = slashBass.value_or(root->first);
        chord.intervals = q.intervals;
        return chord;
    }
    return std::nullopt;
}

}  // namespace engine::synth
