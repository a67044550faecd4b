/*
 * Reduces a preset or a song to one 64-bit number by feeding its fields, one after another, into a
 * running hash. Both Fingerprint functions begin with the header from Start, then walk their own
 * fields and hand nested tones and envelopes to the Feed overloads. The order and width of what is
 * fed are part of the result: changing either gives new values, and renders stored under the old
 * ones no longer match.
 */
#include "engine/audio/synth/fingerprint.hpp"

#include <bit>
#include <string>
#include <vector>

namespace engine::synth {
namespace {

// A field added to these types must be fed below too, or a changed sound would be taken
// for its old render: the sizes catch the addition on the toolchain we build with.
#if defined(__GLIBCXX__) && defined(__x86_64__)
static_assert(sizeof(Envelope) == 20, "feed the new Envelope field to the fingerprint");
// Types that hold strings or vectors differ in size between standard libraries, so these figures
// apply only under the condition above.
static_assert(sizeof(Tone) == 144, "feed the new Tone field to the fingerprint");
static_assert(sizeof(EchoSettings) == 16, "feed the new EchoSettings field to the fingerprint");
static_assert(sizeof(SoundPreset) == 88, "feed the new SoundPreset field to the fingerprint");
static_assert(sizeof(Lane) == 248, "feed the new Lane field to the fingerprint");
static_assert(sizeof(Section) == 88, "feed the new Section field to the fingerprint");
static_assert(sizeof(Part) == 48, "feed the new Part field to the fingerprint");
static_assert(sizeof(Song) == 168, "feed the new Song field to the fingerprint");
#endif

// FNV-1a over the fields in a fixed order; strings and lists carry their length, so
// neighbouring fields can never run into each other.
class Hasher {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
    }
    void U64(std::uint64_t v) {
        // Lowest byte first by shifting, so the result does not depend on the machine's byte
        // order.
        for (int i = 0; i < 8; ++i) {
            const auto byte = static_cast<unsigned char>(v >> (8 * i));
            Bytes(&byte, 1);
        }
    }
    // Negative values sign-extend to 64 bits: -1 feeds eight bytes of 0xff.
    void Int(long long v) { U64(static_cast<std::uint64_t>(v)); }
    // Hashes the exact bits, so even 0.0 and -0.0 count as different.
    void Float(float v) { U64(std::bit_cast<std::uint32_t>(v)); }
    void Text(const std::string& s) {
        // With the length first, "ab","c" and "a","bc" feed different bytes.
        U64(s.size());
        Bytes(s.data(), s.size());
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void Feed(Hasher& h, const Envelope& e) {
    for (float v : {e.attack, e.decay, e.sustain, e.release, e.curve}) h.Float(v);
}

void Feed(Hasher& h, const Tone& t) {
    h.Int(static_cast<int>(t.wave));
    for (float v : {t.freq, t.freqEnd, t.sweepTime, t.start, t.gate}) h.Float(v);
    Feed(h, t.env);
    for (float v : {t.gain, t.pulseWidth}) h.Float(v);
    h.Int(t.unison);
    for (float v : {t.detune, t.vibratoRate, t.vibratoDepth}) h.Float(v);
    // The count marks where the list ends, so a last step cannot pass for stepTime.
    h.U64(t.steps.size());
    for (float v : t.steps) h.Float(v);
    h.Float(t.stepTime);
    h.Int(static_cast<int>(t.filter));
    for (float v : {t.cutoff, t.cutoffEnd, t.cutoffTime, t.q, t.drive, t.fmRatio, t.fmIndex, t.sub})
        h.Float(v);
    h.U64(t.seed);
}

void Start(Hasher& h, char kind, int sampleRate) {
    h.Int(kSynthVersion);
    // The kind byte, 'P' or 'S', keeps a preset and a song apart whatever fields follow.
    h.Bytes(&kind, 1);
    h.Int(sampleRate);
}

}  // namespace

std::uint64_t Fingerprint(const SoundPreset& preset, int sampleRate) {
    Hasher h;
    Start(h, 'P', sampleRate);
    h.Text(preset.name);  // the name seeds the noise of every layer
    h.U64(preset.layers.size());
    for (const Tone& t : preset.layers) Feed(h, t);
    h.Float(preset.drive);
    for (float v : {preset.echo.delay, preset.echo.feedback, preset.echo.mix, preset.echo.damping})
        h.Float(v);
    h.Float(preset.level);
    h.Float(preset.loop);
    return h.Value();
}

std::uint64_t Fingerprint(const Song& song, int sampleRate) {
    Hasher h;
    Start(h, 'S', sampleRate);
    h.Text(song.title);
    h.Text(song.artist);
    h.Float(song.bpm);
    h.Float(song.swing);
    h.U64(song.lanes.size());
    for (const Lane& lane : song.lanes) {
        // The id decides which parts the lane plays in, so it shapes the sound.
        h.Bytes(&lane.id, 1);
        h.Int(static_cast<int>(lane.role));
        Feed(h, lane.tone);
        for (float v : {lane.gain, lane.pan, lane.reverb, lane.echo}) h.Float(v);
        h.Int(lane.octave);
        h.Text(lane.pattern);
        h.Text(lane.fill);
        h.Int(lane.line);
        h.Float(lane.gateScale);
    }
    // Every section counts, even one the arrangement does not play; parts refer to sections by
    // index, so their order matters too.
    h.U64(song.sections.size());
    for (const Section& s : song.sections) {
        h.Text(s.name);
        h.Text(s.chords);
        h.U64(s.lines.size());
        for (const std::string& line : s.lines) h.Text(line);
    }
    h.U64(song.arrangement.size());
    for (const Part& p : song.arrangement) {
        h.Int(p.section);
        h.Text(p.lanes);
        h.Int(p.repeat);
    }
    for (float v :
         {song.reverbRoom, song.reverbDamping, song.echoSteps, song.echoFeedback, song.loudness})
        h.Float(v);
    return h.Value();
}

}  // namespace engine::synth
