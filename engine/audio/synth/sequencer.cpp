/*
 * Renders a song written as text into a seamless stereo loop. Each section is parsed into a chord
 * per step and melody notes, the arrangement is then walked to turn lanes into one flat list of
 * note events, and each event is mixed into a dry stereo buffer and two mono effect buses. Echo
 * and reverb run over the buses last, and the sum is scaled to the song's loudness. Positions stay
 * in steps until mixing, where they become frames; whatever runs past the end wraps to the start.
 */
#include "engine/audio/synth/sequencer.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

#include "engine/audio/synth/effects.hpp"
#include "engine/audio/synth/notation.hpp"
#include "engine/audio/synth/sound_preset.hpp"
#include "engine/core/log.hpp"

namespace engine::synth {
namespace {

// One word of a section's chord list is one bar of this many steps; patterns, fills and melody
// lengths count in the same steps.
constexpr int kStepsPerBar = 16;
// Enough of the loop's end to bring the echo and reverb to the state they wrap in with.
constexpr double kWarmSeconds = 6.0;

// Position and length in steps from the section's start; the lane's octave shift is not yet
// applied to the pitch.
struct MelodyNote {
    int step;
    int length;
    int midi;
};

struct ParsedSection {
    int bars = 0;
    // Holds bars * 16 entries; an empty one makes chord-following lanes rest on that step.
    std::vector<std::optional<Chord>> chordAt;  // per step
    std::vector<std::vector<MelodyNote>> lines;
};

struct NoteEvent {
    std::size_t lane;
    double step;  // from the start of the loop, swing included
    int gateSteps;
    int midi;     // -1 for drums
    float velocity;
};

// Words of a line or chord list; a bar line '|' separates words even without spaces.
std::vector<std::string> Tokens(std::string text) {
    std::replace(text.begin(), text.end(), '|', ' ');
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// Drops the spacing that is there for the reader, so that an index into the result is a step
// number.
std::string Compact(const std::string& pattern) {
    std::string out;
    for (char c : pattern)
        if (c != ' ' && c != '|') out.push_back(c);
    return out;
}

ParsedSection ParseSection(const Song& song, const Section& section) {
    ParsedSection p;
    const auto bars = Tokens(section.chords);
    p.bars = static_cast<int>(bars.size());
    p.chordAt.resize(static_cast<std::size_t>(p.bars * kStepsPerBar));
    for (int b = 0; b < p.bars; ++b) {
        std::vector<std::string> parts;
        std::stringstream bar(bars[static_cast<std::size_t>(b)]);
        for (std::string s; std::getline(bar, s, ',');) parts.push_back(s);
        // Chords in a bar share it evenly: "C,G" gives 8 steps each. Division rounds down, so
        // three chords get 5 each and the sixteenth step stays without one.
        const int each = kStepsPerBar / static_cast<int>(std::max<std::size_t>(1, parts.size()));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto chord = ParseChord(parts[i]);
            if (!chord)
                Log::Warning("song '", song.title, "', section '", section.name, "', bar ", b + 1,
                             ": unknown chord '", parts[i], "'; the bar's chord lanes rest");
            for (int s = 0; s < each; ++s)
                p.chordAt[static_cast<std::size_t>(b * kStepsPerBar + static_cast<int>(i) * each + s)] = chord;
        }
    }
    const int total = p.bars * kStepsPerBar;
    for (std::size_t li = 0; li < section.lines.size(); ++li) {
        std::vector<MelodyNote> notes;
        int step = 0;
        // Walks the line with `step` as its cursor. "C4*4 - . E4*2" gives C4 at step 0 lasting 5,
        // a rest at 5, and E4 at 6 lasting 2.
        for (const std::string& token : Tokens(section.lines[li])) {
            std::string_view t = token;
            int count = 1;
            if (const auto star = t.find('*'); star != std::string_view::npos) {
                count = std::atoi(std::string(t.substr(star + 1)).c_str());
                t = t.substr(0, star);
            }
            // A count that is missing after the star, unreadable, zero or negative becomes one
            // step.
            if (count <= 0) count = 1;
            if (t == ".") {
            } else if (t == "-") {
                // A hold lengthens the last note only if that note reaches right up to this step;
                // after a rest it is just more rest.
                if (!notes.empty() && notes.back().step + notes.back().length == step) notes.back().length += count;
            } else if (const auto midi = ParseNote(t)) {
                notes.push_back({step, count, *midi});
            } else {
                Log::Warning("song '", song.title, "', section '", section.name, "', line ", li + 1,
                             ": '", token, "' is not a note; rested");
            }
            // Unknown tokens advance the cursor too, so one typing mistake does not shift the
            // notes behind it.
            step += count;
        }
        if (step > total)
            Log::Warning("song '", song.title, "', section '", section.name, "', line ", li + 1, ": ", step,
                         " steps for ", total, "; the rest is cut");
        // Late notes go first, so the trimming below leaves each remaining note at least one step
        // long.
        std::erase_if(notes, [&](const MelodyNote& n) { return n.step >= total; });
        for (auto& n : notes) n.length = std::min(n.length, total - n.step);
        p.lines.push_back(std::move(notes));
    }
    return p;
}

// The chord's tones voiced closely around `centre` (MIDI), lowest first.
std::vector<int> Voicing(const Chord& chord, int centre) {
    std::vector<int> notes;
    for (int iv : chord.intervals) {
        const int pc = (chord.root + iv) % 12;
        // Picks the one octave of each tone that falls in centre - 6 to centre + 5. A C major
        // chord around 60 becomes G 55, C 60, E 64, so successive chords stay in the same range.
        int n = centre - 6 + ((pc - (centre - 6)) % 12 + 12) % 12;
        if (std::find(notes.begin(), notes.end(), n) == notes.end()) notes.push_back(n);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

// The chord's tones stacked up from its bass note in `octave`.
std::vector<int> FromBass(const Chord& chord, int octave) {
    const int bass = 12 * (octave + 1) + chord.bass;
    std::vector<int> notes{bass};
    for (int iv : chord.intervals) {
        const int pc = (chord.root + iv) % 12;
        // Each tone goes in the octave above the bass. G/B in octave 2 has bass 47, then D 50 and
        // G 55; the chord's own B lands on 47 again and is dropped.
        const int n = bass + ((pc - chord.bass) % 12 + 12) % 12;
        if (std::find(notes.begin(), notes.end(), n) == notes.end()) notes.push_back(n);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

int ToneAt(const std::vector<int>& tones, int index) {
    // Indices past the last tone climb by octaves: with three tones, index 4 is the second tone
    // plus 12. Needs at least one tone and an index of zero or more.
    const int n = static_cast<int>(tones.size());
    return tones[static_cast<std::size_t>(index % n)] + 12 * (index / n);
}

float Velocity(char c) {
    switch (c) {
        case 'X': return 1.0f;
        case 'x': return 0.8f;
        case 'o': return 0.45f;
        default: return 0.0f;
    }
}

// Steps a struck note lasts: itself and the holds after it.
int HeldSteps(const std::string& pattern, std::size_t at, int limit) {
    // The search wraps round because patterns repeat, so a hold may continue from the pattern's
    // end into its beginning. `limit` stops it at the end of the section.
    int n = 1;
    while (n < limit && pattern[(at + static_cast<std::size_t>(n)) % pattern.size()] == '-') ++n;
    return n;
}

void CollectPart(const Song& song, const std::vector<ParsedSection>& sections, const Part& part, int partBar,
                 std::vector<NoteEvent>& events) {
    // The section index is used unchecked here; RenderSong skips parts whose index is out of range
    // before calling.
    const ParsedSection& sec = sections[static_cast<std::size_t>(part.section)];
    const int secSteps = sec.bars * kStepsPerBar;
    for (int rep = 0; rep < part.repeat; ++rep) {
        const double base = static_cast<double>(partBar + rep * sec.bars) * kStepsPerBar;
        const bool lastRep = rep == part.repeat - 1;
        for (std::size_t li = 0; li < song.lanes.size(); ++li) {
            const Lane& lane = song.lanes[li];
            if (part.lanes.find(lane.id) == std::string::npos) continue;
            // Delays odd steps by the swing, a fraction of a step: with 0.2, step 3 plays at 3.2
            // while step 4 stays in place. Note lengths are not changed.
            auto at = [&](int step) {
                const bool odd = step % 2 == 1;
                return base + step + (odd ? song.swing : 0.0f);
            };
            if (lane.role == Role::Melody) {
                // A melody lane whose line this section does not have simply rests here.
                if (lane.line < 0 || static_cast<std::size_t>(lane.line) >= sec.lines.size()) continue;
                for (const MelodyNote& n : sec.lines[static_cast<std::size_t>(lane.line)])
                    events.push_back({li, at(n.step), n.length, n.midi + 12 * lane.octave, 0.85f});
                continue;
            }
            const std::string pattern = Compact(lane.pattern);
            const std::string fill = Compact(lane.fill);
            if (pattern.empty()) continue;
            for (int s = 0; s < secSteps; ++s) {
                // Fills replace the drum pattern in the last bar of the last repeat only. In a
                // two-bar section that is steps 16 to 31, and s % 16 below starts the fill from
                // its beginning.
                const bool inFill = lane.role == Role::Drum && lastRep && !fill.empty() && s >= secSteps - kStepsPerBar;
                const std::string& p = inFill ? fill : pattern;
                // A pattern shorter than the section loops within it, and it starts afresh at each
                // repeat.
                const std::size_t idx = static_cast<std::size_t>(inFill ? s % kStepsPerBar : s) % p.size();
                const char c = p[idx];
                if (lane.role == Role::Drum) {
                    if (const float v = Velocity(c); v > 0.0f) events.push_back({li, at(s), 1, -1, v});
                    continue;
                }
                // The chord under the struck step decides the pitches for the whole hold, even if
                // the chord changes meanwhile.
                const auto& chord = sec.chordAt[static_cast<std::size_t>(s)];
                if (!chord) continue;
                const int held = HeldSteps(p, idx, secSteps - s);
                if (lane.role == Role::Chords) {
                    const float v = Velocity(c);
                    if (v <= 0.0f) continue;
                    for (int n : Voicing(*chord, 12 * (lane.octave + 1))) events.push_back({li, at(s), held, n, v});
                } else if (c >= '0' && c <= '9') {
                    // A digit selects a chord tone, counted up from the bass note on bass lanes
                    // and from the lowest voiced note on the others. On a triad '3' is the first
                    // tone an octave higher.
                    const auto tones = lane.role == Role::Bass ? FromBass(*chord, lane.octave)
                                                               : Voicing(*chord, 12 * (lane.octave + 1));
                    events.push_back({li, at(s), held, ToneAt(tones, c - '0'), 0.8f});
                }
            }
        }
    }
}

}  // namespace

// Must skip and count parts just as RenderSong does: the loop's length comes from here, while the
// events' positions come from the running bar count there.
int SongBars(const Song& song) {
    int bars = 0;
    for (const Part& part : song.arrangement) {
        if (part.section < 0 || static_cast<std::size_t>(part.section) >= song.sections.size()) continue;
        bars += static_cast<int>(Tokens(song.sections[static_cast<std::size_t>(part.section)].chords).size()) *
                std::max(0, part.repeat);
    }
    return bars;
}

double SongLength(const Song& song) {
    return static_cast<double>(SongBars(song)) * kStepsPerBar * song.StepSeconds();
}

// Returns interleaved left and right samples, or an empty vector when the song has no bars or a
// stop is requested.
std::vector<float> RenderSong(const Song& song, int sampleRate, std::stop_token stop) {
    const double stepSeconds = song.StepSeconds();
    const auto frames = static_cast<std::size_t>(std::llround(SongLength(song) * sampleRate));
    // Also protects the modulo by `frames` further down.
    if (frames == 0) {
        Log::Warning("song '", song.title, "' has no bars to play");
        return {};
    }

    std::vector<ParsedSection> sections;
    // Parses every section, used or not, so that part.section indexes this list and song.sections
    // alike.
    for (const Section& s : song.sections) sections.push_back(ParseSection(song, s));
    std::vector<NoteEvent> events;
    int bar = 0;
    for (const Part& part : song.arrangement) {
        if (part.section < 0 || static_cast<std::size_t>(part.section) >= sections.size()) {
            Log::Warning("song '", song.title, "': the arrangement names section ", part.section,
                         ", which does not exist; skipped");
            continue;
        }
        CollectPart(song, sections, part, bar, events);
        bar += sections[static_cast<std::size_t>(part.section)].bars * std::max(0, part.repeat);
    }

    std::vector<float> out(frames * 2, 0.0f), reverbBus(frames, 0.0f), echoBus(frames, 0.0f);
    // Notes repeat all through a song: each distinct (lane, pitch, length) is rendered once.
    std::map<std::tuple<std::size_t, int, int>, std::vector<float>> rendered;
    // Seeded from the song itself and drawn once per event in order, so adding a note also shifts
    // the variation of those after it.
    SynthRandom feel(MixSeed(song.lanes.size(), static_cast<std::uint64_t>(song.bpm * 100.0f)));
    for (std::size_t e = 0; e < events.size(); ++e) {
        if (e % 256 == 0 && stop.stop_requested()) return {};
        const NoteEvent& ev = events[e];
        const Lane& lane = song.lanes[ev.lane];
        // Drums keep their tone's own gate, so one key serves all hits of a lane.
        const int gateKey = lane.role == Role::Drum ? 0 : ev.gateSteps;
        auto& voice = rendered[{ev.lane, ev.midi, gateKey}];
        if (voice.empty()) {
            Tone tone = lane.tone;
            if (ev.midi >= 0) tone.freq = NoteFrequency(ev.midi);
            if (lane.role != Role::Drum) tone.gate = static_cast<float>(ev.gateSteps * stepSeconds * lane.gateScale);
            // Adding 1 turns the drums' -1 into 0 before the unsigned cast.
            tone.seed = MixSeed(tone.seed, ev.lane, static_cast<std::uint64_t>(ev.midi + 1));
            voice = RenderTone(tone, sampleRate);
        }
        // A touch of uneven playing, the same on every render.
        const float human = 1.0f - 0.08f * feel.Uniform();
        const float gain = ev.velocity * lane.gain * human;
        // Constant-power panning: the angle runs from 0 to a quarter turn, so -1 is left only, and
        // the centre gives each side about 0.707.
        const float angle = (std::clamp(lane.pan, -1.0f, 1.0f) + 1.0f) * 0.785398f;
        const float gl = gain * std::cos(angle), gr = gain * std::sin(angle);
        // The modulo brings a start that rounds or swings past the loop's end back to its
        // beginning.
        std::size_t at = static_cast<std::size_t>(std::llround(ev.step * stepSeconds * sampleRate)) % frames;
        for (float s : voice) {
            out[2 * at] += s * gl;
            out[2 * at + 1] += s * gr;
            // The buses take the note before panning; stereo width comes from the effects
            // themselves.
            reverbBus[at] += s * gain * lane.reverb;
            echoBus[at] += s * gain * lane.echo;
            // A note's tail carries on at the start of the loop, which makes the repeat seamless.
            if (++at == frames) at = 0;
        }
    }

    // Run the effects over the loop's end first so they wrap into the start already ringing.
    Reverb reverb(song.reverbRoom, song.reverbDamping, sampleRate);
    const float echoDelay = static_cast<float>(song.echoSteps * stepSeconds);
    Echo echoL(echoDelay, song.echoFeedback, 0.35f, sampleRate);
    // The right side repeats half as slowly again, so echoes alternate: 3 steps on the left mean
    // 4.5 on the right.
    Echo echoR(echoDelay * 1.5f, song.echoFeedback, 0.35f, sampleRate);
    const auto warm = std::min(frames, static_cast<std::size_t>(kWarmSeconds * sampleRate));
    // Only the effects' inner state matters here, so the output is thrown away. The pass below
    // then continues as if frame 0 followed the last frame.
    for (std::size_t i = frames - warm; i < frames; ++i) {
        float l = 0.0f, r = 0.0f;
        reverb.Process(reverbBus[i], l, r);
        echoL.Process(echoBus[i]);
        echoR.Process(echoBus[i]);
    }
    if (stop.stop_requested()) return {};
    for (std::size_t i = 0; i < frames; ++i) {
        // A whole track's effects take a while: leave promptly when the game quits.
        if (i % 65536 == 0 && stop.stop_requested()) return {};
        float l = 0.0f, r = 0.0f;
        reverb.Process(reverbBus[i], l, r);
        out[2 * i] += l + echoL.Process(echoBus[i]);
        out[2 * i + 1] += r + echoR.Process(echoBus[i]);
    }

    double power = 0.0;
    float peak = 0.0f;
    for (float s : out) {
        power += static_cast<double>(s) * s;
        peak = std::max(peak, std::fabs(s));
    }
    const float rms = static_cast<float>(std::sqrt(power / static_cast<double>(out.size())));
    // Leaves before the divisions below, which would otherwise divide by zero on silence.
    if (peak <= 1e-6f) {
        Log::Warning("song '", song.title, "' renders silent");
        return out;
    }
    // The smaller gain wins. Loudness 0.2 at an rms of 0.1 asks for 2, but a peak of 0.8 would
    // then reach 1.6; if that exceeds kPeakCeiling, the peak sets the gain and the song ends up
    // quieter.
    const float gain = std::min(song.loudness / rms, kPeakCeiling / peak);
    for (float& s : out) s *= gain;
    return out;
}

ClipPtr RenderSongClip(const Song& song, int sampleRate, std::stop_token stop) {
    const std::vector<float> samples = RenderSong(song, sampleRate, stop);
    // Null covers both a song without bars and a stopped render; a song that renders silent still
    // gives a clip.
    if (samples.empty()) return nullptr;
    return AudioClip::FromFloat(song.title, 2, sampleRate, samples);
}

}  // namespace engine::synth
