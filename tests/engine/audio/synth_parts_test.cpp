// The synthesiser's building blocks: note and chord names, envelopes, oscillators and
// filters, each against values worked out by hand or by the physics of the signal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/audio/synth/effects.hpp"
#include "engine/audio/synth/envelope.hpp"
#include "engine/audio/synth/filter.hpp"
#include "engine/audio/synth/notation.hpp"
#include "engine/audio/synth/oscillator.hpp"

namespace {

using namespace engine::synth;

TEST(Notation, NotesByName) {
    struct Case {
        const char* name;
        std::optional<int> midi;
    };
    // The octave number belongs to the letter, before the accidental: Cb4 is 60 - 1 = 59 and B#3
    // is 59 + 1 = 60. C-1 and G9 are the two ends of the MIDI range, and a missing or two-digit
    // octave is refused.
    const Case cases[] = {{"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb5", 82}, {"Cb4", 59},
                          {"B#3", 60}, {"C-1", 0}, {"G9", 127}, {"H4", std::nullopt},
                          {"C", std::nullopt}, {"C44", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseNote(c.name), c.midi) << c.name;
    EXPECT_FLOAT_EQ(NoteFrequency(69), 440.0f);
    // Nine semitones below A4: 440 * 2^(-9/12) = 261.626 Hz.
    EXPECT_NEAR(NoteFrequency(60), 261.626f, 0.01f);
}

TEST(Notation, ChordsBySymbol) {
    struct Case {
        const char* symbol;
        int root;
        int bass;
        std::vector<int> intervals;
    };
    // Root and bass are semitones above C, without an octave, while intervals count from the root
    // and may pass 12, as the ninth at 14 does. The bass equals the root unless a slash names
    // another: G/B has root 7 and bass 11.
    const Case cases[] = {{"Am", 9, 9, {0, 3, 7}},           {"Fmaj7", 5, 5, {0, 4, 7, 11}},
                          {"G/B", 7, 11, {0, 4, 7}},         {"Dm9", 2, 2, {0, 3, 7, 10, 14}},
                          {"Esus4", 4, 4, {0, 5, 7}},        {"Bbadd9", 10, 10, {0, 4, 7, 14}},
                          {"C#m7b5", 1, 1, {0, 3, 6, 10}}};
    for (const Case& c : cases) {
        const auto chord = ParseChord(c.symbol);
        ASSERT_TRUE(chord) << c.symbol;
        EXPECT_EQ(chord->root, c.root) << c.symbol;
        EXPECT_EQ(chord->bass, c.bass) << c.symbol;
        EXPECT_EQ(chord->intervals, c.intervals) << c.symbol;
    }
    // Covers a bad root, an unknown quality, a slash with nothing after it, a slash with a bad
    // note, and no text at all.
    for (const char* bad : {"Xm", "Cmaj13", "C/", "C/H", ""}) EXPECT_FALSE(ParseChord(bad)) << bad;
}

// Level takes the time since the note began and the time its gate closes. With the gate at 1.0 s,
// 1.2 s is 0.2 s into the 0.4 s release, so 0.5 has halved to 0.25. With the gate at 0.05 s the
// attack only reached 0.5, and 0.25 s is again half-way through the release.
TEST(Envelope, RisesDecaysHoldsAndReleases) {
    Envelope e;
    e.attack = 0.1f;
    e.decay = 0.2f;
    e.sustain = 0.5f;
    e.release = 0.4f;
    // A curve of 1 makes the segments straight lines, which is what lets the expected levels be
    // worked out by hand.
    e.curve = 1.0f;
    EXPECT_FLOAT_EQ(e.Level(0.05f, 1.0f), 0.5f);   // half-way up
    EXPECT_FLOAT_EQ(e.Level(0.2f, 1.0f), 0.75f);   // half-way down to sustain
    EXPECT_FLOAT_EQ(e.Level(0.8f, 1.0f), 0.5f);    // holding
    EXPECT_FLOAT_EQ(e.Level(1.2f, 1.0f), 0.25f);   // half-way through the release
    EXPECT_NEAR(e.Level(1.4f, 1.0f), 0.0f, 1e-6f);
    // A gate closing during the attack releases from where the level got to.
    EXPECT_FLOAT_EQ(e.Level(0.25f, 0.05f), 0.25f);
}

// The increment is in cycles per sample, frequency over sample rate. The oscillator is taken by
// reference because it keeps its phase from one sample to the next.
std::vector<float> Generate(Oscillator& osc, float increment, int n) {
    std::vector<float> out(static_cast<std::size_t>(n));
    for (float& s : out) s = osc.Next(increment);
    return out;
}

float Rms(const std::vector<float>& v) {
    // The 0.0 start value makes the sum run in double; a float one would lose precision over 44100
    // samples.
    const double sum = std::inner_product(v.begin(), v.end(), v.begin(), 0.0);
    return static_cast<float>(std::sqrt(sum / static_cast<double>(v.size())));
}

TEST(Oscillator, EveryWaveStaysInRangeWithTheExpectedLoudness) {
    struct Case {
        Wave wave;
        float rms;  // of the ideal wave
    };
    // For a peak of 1, a sine has an RMS of 1/√2, a triangle, saw or uniform noise 1/√3, and a
    // square 1.
    const Case cases[] = {{Wave::Sine, 0.7071f}, {Wave::Triangle, 0.5774f}, {Wave::Saw, 0.5774f},
                          {Wave::Square, 1.0f}, {Wave::Noise, 0.5774f}};
    for (const Case& c : cases) {
        Oscillator osc(c.wave, 7);
        const auto out = Generate(osc, 220.0f / 44100.0f, 44100);
        float peak = 0.0f;
        for (float s : out) peak = std::max(peak, std::fabs(s));
        // The margin above 1 leaves room for a small overshoot at the edges of a wave.
        EXPECT_LE(peak, 1.1f) << static_cast<int>(c.wave);
        EXPECT_NEAR(Rms(out), c.rms, 0.04f) << static_cast<int>(c.wave);
    }
}

TEST(Oscillator, PulsesOfEveryWidthAverageZero) {
    // A plain pulse between -1 and 1 that is high for a quarter of its cycle averages 0.25 - 0.75
    // = -0.5, so the oscillator has to shift it to remove the offset without shrinking its swing.
    for (const float width : {0.125f, 0.25f, 0.4f, 0.5f, 0.75f}) {
        Oscillator osc(Wave::Square, 1);
        std::vector<float> out;
        // 100 whole cycles of 441 samples.
        for (int i = 0; i < 44100; ++i) out.push_back(osc.Next(100.0f / 44100.0f, width));
        const double mean = std::accumulate(out.begin(), out.end(), 0.0) / static_cast<double>(out.size());
        EXPECT_NEAR(mean, 0.0, 0.01) << width;
        const auto [low, high] = std::minmax_element(out.begin(), out.end());
        EXPECT_NEAR(*high - *low, 2.0f, 0.1f) << width;  // the swing stays that of a full pulse
    }
}

TEST(Oscillator, NoiseIsTheSameForTheSameSeed) {
    Oscillator a(Wave::Noise, 99), b(Wave::Noise, 99), c(Wave::Noise, 100);
    // Separate oscillators with equal seeds must agree sample for sample, which keeps renders
    // repeatable.
    const auto x = Generate(a, 0.7f, 500), y = Generate(b, 0.7f, 500), z = Generate(c, 0.7f, 500);
    EXPECT_EQ(x, y);
    EXPECT_NE(x, z);
}

// Loudness of a sine of `hz` after the filter, relative to before.
float Through(FilterMode mode, float cutoff, float hz) {
    Filter f(mode, 44100.0f);
    f.Set(cutoff, 0.707f);
    Oscillator osc(Wave::Sine, 1);
    std::vector<float> out;
    for (int i = 0; i < 44100; ++i) {
        const float s = f.Process(osc.Next(hz / 44100.0f));
        if (i >= 4410) out.push_back(s);  // past the filter's settling
    }
    // Divides by the RMS of a full-scale sine, so 1 means the filter let it through unchanged.
    return Rms(out) / 0.7071f;
}

TEST(Filter, PassesItsBandAndCutsTheRest) {
    struct Case {
        FilterMode mode;
        float hz;
        float low, high;  // bounds of the gain at 1 kHz cutoff
    };
    // At the cutoff the low-pass gain is about 0.707, inside 0.65 to 0.75. The band-pass peaks at
    // that same level rather than at 1, so its centre shares those bounds.
    const Case cases[] = {
        {FilterMode::LowPass, 100.0f, 0.95f, 1.01f},  {FilterMode::LowPass, 1000.0f, 0.65f, 0.75f},
        {FilterMode::LowPass, 10000.0f, 0.0f, 0.02f}, {FilterMode::HighPass, 100.0f, 0.0f, 0.02f},
        {FilterMode::HighPass, 10000.0f, 0.95f, 1.01f}, {FilterMode::BandPass, 1000.0f, 0.65f, 0.75f},
        {FilterMode::BandPass, 50.0f, 0.0f, 0.1f},     {FilterMode::None, 10000.0f, 0.99f, 1.01f}};
    for (const Case& c : cases) {
        const float g = Through(c.mode, 1000.0f, c.hz);
        EXPECT_GE(g, c.low) << static_cast<int>(c.mode) << " at " << c.hz << " Hz";
        EXPECT_LE(g, c.high) << static_cast<int>(c.mode) << " at " << c.hz << " Hz";
    }
}

TEST(Effects, EchoRepeatsAfterItsDelayAndFades) {
    // A delay of 0.01 s at 1000 samples a second is 10 samples. The first repeat returns at full
    // level and each later one is multiplied by the 0.5 feedback; sample 15 falls between repeats
    // and stays silent.
    Echo echo(0.01f, 0.5f, 0.0f, 1000);  // 10 samples
    std::vector<float> out;
    for (int i = 0; i < 40; ++i) out.push_back(echo.Process(i == 0 ? 1.0f : 0.0f));
    EXPECT_FLOAT_EQ(out[10], 1.0f);
    EXPECT_FLOAT_EQ(out[20], 0.5f);
    EXPECT_FLOAT_EQ(out[30], 0.25f);
    EXPECT_FLOAT_EQ(out[15], 0.0f);
}

TEST(Effects, DriveKeepsFullScaleAndSquashesPeaks) {
    // A drive of zero leaves the sample as it was.
    EXPECT_FLOAT_EQ(Drive(0.3f, 0.0f), 0.3f);
    EXPECT_NEAR(Drive(1.0f, 0.8f), 1.0f, 1e-6f);
    EXPECT_GT(Drive(0.3f, 0.8f), 0.3f);  // quiet parts come up
    // Input far beyond full scale is held near 1, with its sign ignored here.
    EXPECT_LE(std::fabs(Drive(-4.0f, 1.0f)), 1.01f);
}

}  // namespace
