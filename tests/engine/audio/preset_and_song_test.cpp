// Effect presets and the pattern sequencer: the same parameters always give the same
// samples, loudness lands where it is asked for, and a song's end runs into its start.
#include <gtest/gtest.h>

#include <cmath>
#include <stop_token>

#include "engine/audio/synth/sequencer.hpp"
#include "engine/audio/synth/sound_preset.hpp"
#include "engine/core/log.hpp"

namespace {

using namespace engine::synth;

// Two layers that cover the main paths: a filtered saw sweep whose gate and release end at 0.15 +
// 0.05 = 0.2 s, and a noise burst from 0.05 s that lies wholly within it. The length test below
// relies on that 0.2 s and on the 0.08 s echo delay, so change them together.
SoundPreset Zap() {
    SoundPreset p;
    p.name = "zap";
    Tone t;
    t.wave = Wave::Saw;
    t.freq = 1200.0f;
    t.freqEnd = 200.0f;
    t.gate = 0.15f;
    t.env.release = 0.05f;
    t.filter = FilterMode::LowPass;
    t.cutoff = 5000.0f;
    p.layers.push_back(t);
    Tone n;
    n.wave = Wave::Noise;
    n.freq = 30000.0f;
    n.start = 0.05f;
    n.gate = 0.05f;
    n.gain = 0.3f;
    p.layers.push_back(n);
    p.echo = {0.08f, 0.3f, 0.4f, 0.3f};
    return p;
}

// Takes the absolute value, so a negative swing counts as much as a positive one; an empty vector
// gives 0.
float Peak(const std::vector<float>& v) {
    float p = 0.0f;
    for (float s : v) p = std::max(p, std::fabs(s));
    return p;
}

TEST(SoundPreset, RendersTheSameSamplesEveryTimeAtItsLevel) {
    const auto a = RenderPreset(Zap());
    const auto b = RenderPreset(Zap());
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    // The preset leaves its level at the default, which must put the loudest sample on the ceiling
    // itself; the quiet copy then shows that level scales that peak.
    EXPECT_NEAR(Peak(a), kPeakCeiling, 1e-4f);

    SoundPreset quiet = Zap();
    quiet.level = 0.25f;
    EXPECT_NEAR(Peak(RenderPreset(quiet)), 0.25f * kPeakCeiling, 1e-4f);
}

TEST(SoundPreset, TheNameSeedsTheNoiseSoTwinPresetsDiffer) {
    // Only the name differs, so the noise layer has to account for the difference in samples.
    SoundPreset other = Zap();
    other.name = "zap2";
    EXPECT_NE(RenderPreset(Zap()), RenderPreset(other));
}

TEST(SoundPreset, LengthCoversTheLayersAndEchoesButNotTrailingSilence) {
    const auto samples = RenderPreset(Zap());
    const double seconds = static_cast<double>(samples.size()) / kSampleRate;
    // The tone alone ends at 0.2 s and its first echo at 0.08 + 0.2 = 0.28 s, so passing 0.25 s
    // needs the echo.
    EXPECT_GT(seconds, 0.25);  // the tone and at least one echo
    // Allows twelve echo delays after the tone, 0.2 + 0.96 + 0.01 = 1.17 s; a longer result means
    // a silent tail was kept.
    EXPECT_LT(seconds, 0.2 + 12 * 0.08 + 0.01);
    // Two places are summed so that one sample landing on a zero crossing does not fail the test.
    EXPECT_GT(std::fabs(samples[samples.size() / 2]) + std::fabs(samples[samples.size() / 3]), 0.0f);
    EXPECT_FLOAT_EQ(samples.back(), 0.0f);  // faded out, no click at the end
}

TEST(SoundPreset, ASilentPresetIsReportedAndGivesAnEmptyClip) {
    // The log is shared by the whole process, so it is emptied first and the count below covers
    // this render alone.
    engine::Log::Clear();
    SoundPreset p;
    p.name = "nothing";
    Tone t;
    t.gain = 0.0f;
    p.layers.push_back(t);
    const auto clip = RenderPresetClip(p);
    // A silent preset still yields a clip object, one with no frames, rather than a null pointer.
    EXPECT_EQ(clip->Frames(), 0u);
    EXPECT_EQ(engine::Log::Count("'nothing' renders silent"), 1u);
}

// A held chord of two wobbling sines: smooth enough that a seam would stand out, and
// with no whole number of cycles in a second, so a plain cut would leave one.
SoundPreset Drone(float loopSeconds) {
    SoundPreset p;
    p.name = "drone";
    for (const float hz : {220.4f, 330.7f}) {
        Tone t;
        t.freq = hz;
        t.vibratoRate = 5.3f;
        t.vibratoDepth = 0.2f;
        // Attack and decay are over by 0.2 s and the gate closes at 2.0 s, which leaves 1.8 s of
        // steady sound: enough for the 1 s loop below, too little for the 5 s one.
        t.env = {0.1f, 0.1f, 0.8f, 0.1f, 2.0f};
        t.gate = 2.0f;
        p.layers.push_back(t);
    }
    p.loop = loopSeconds;
    return p;
}

// The yardstick for seams: a join no bigger than the largest step inside the sound cannot stand
// out from it. Fewer than two samples give 0.
float LargestStep(const std::vector<float>& v) {
    float step = 0.0f;
    for (std::size_t i = 1; i < v.size(); ++i) step = std::max(step, std::fabs(v[i] - v[i - 1]));
    return step;
}

// Loudness of one window. The caller keeps from + count within the vector and count above zero,
// since nothing here checks either.
double Rms(const std::vector<float>& v, std::size_t from, std::size_t count) {
    double power = 0.0;
    for (std::size_t i = from; i < from + count; ++i) power += static_cast<double>(v[i]) * v[i];
    return std::sqrt(power / static_cast<double>(count));
}

TEST(SoundPreset, ALoopIsExactlyItsLengthAndRunsOnWithoutASeam) {
    const auto a = RenderPreset(Drone(1.0f));
    ASSERT_EQ(a.size(), static_cast<std::size_t>(kSampleRate));
    EXPECT_NEAR(Peak(a), kPeakCeiling, 1e-4f);
    // The last sample runs into the first as any sample into the next.
    EXPECT_LE(std::fabs(a.back() - a.front()), LargestStep(a));
    // It starts on a quiet sample, so starting it does not click.
    EXPECT_LE(std::fabs(a.front()), 0.1f * Peak(a));
    // Held at one loudness throughout: no fade at the seam, none at the ends.
    const auto tenth = static_cast<std::size_t>(kSampleRate / 10);
    const double whole = Rms(a, 0, a.size());
    // Windows at the start, middle and end: a fade at either side of the seam would pull the first
    // or last one down against the whole.
    for (const std::size_t from : {std::size_t{0}, a.size() / 2, a.size() - tenth}) {
        EXPECT_GT(Rms(a, from, tenth), 0.6 * whole) << from;
        EXPECT_LT(Rms(a, from, tenth), 1.5 * whole) << from;
    }
    EXPECT_EQ(a, RenderPreset(Drone(1.0f)));
}

TEST(SoundPreset, ALoopLongerThanTheHeldSoundIsReportedAndPlaysOnce) {
    engine::Log::Clear();
    // Five seconds is more than the whole sound, 2.0 s of gate plus 0.1 s of release, so no steady
    // stretch can fill the loop.
    const auto a = RenderPreset(Drone(5.0f));
    EXPECT_EQ(engine::Log::Count("not held long enough"), 1u);
    ASSERT_FALSE(a.empty());
    EXPECT_FLOAT_EQ(a.back(), 0.0f);  // a one-shot, faded out at its end
    EXPECT_LT(a.size(), static_cast<std::size_t>(5 * kSampleRate));
}

// The id is the letter by which an arrangement entry picks its lanes, as in "PBLK" below.
Lane MakeLane(char id, Role role) {
    Lane lane;
    lane.id = id;
    lane.role = role;
    return lane;
}

// Four bars at 120 bpm with everything the sequencer plays, tails crossing the loop point.
Song LoopSong() {
    Song s;
    s.title = "test loop";
    s.bpm = 120.0f;
    Lane pad = MakeLane('P', Role::Chords);
    pad.tone.wave = Wave::Saw;
    // The 1.5 s release is what carries the last chord past the loop point; shorten it much and
    // the join test loses its ringing tail.
    pad.tone.env = {0.3f, 0.5f, 0.6f, 1.5f, 2.0f};
    pad.tone.filter = FilterMode::LowPass;
    pad.tone.cutoff = 1500.0f;
    // Sixteen characters span one bar, which lasts 2 s at 120 bpm, so each stands for 0.125 s.
    pad.pattern = "x---------------";
    pad.reverb = 0.5f;
    Lane bass = MakeLane('B', Role::Bass);
    bass.tone.wave = Wave::Triangle;
    bass.octave = 2;
    bass.pattern = "0-..0-..2-..1-..";
    Lane lead = MakeLane('L', Role::Melody);
    lead.tone.wave = Wave::Square;
    lead.tone.env = {0.01f, 0.2f, 0.4f, 0.8f, 2.0f};
    lead.echo = 0.6f;
    Lane kick = MakeLane('K', Role::Drum);
    kick.tone.freq = 120.0f;
    kick.tone.freqEnd = 45.0f;
    kick.tone.gate = 0.12f;
    kick.pattern = "x...x...x...x...";
    s.lanes = {pad, bass, lead, kick};
    // The note lengths in each bar add up to 16, for example 4 + 4 + 8 in the first, matching the
    // sixteen steps of the patterns.
    s.sections = {{"A", "Am F C G", {"A4*4 C5*4 E5*8 | D5*8 C5*8 | E5*16 | G5*12 B5*4"}}};
    s.arrangement = {{0, "PBLK", 1}};
    return s;
}

TEST(Sequencer, LengthIsBarsTimesTheBarAtTheTempo) {
    const Song song = LoopSong();
    EXPECT_EQ(SongBars(song), 4);
    // Four beats of 0.5 s make a 2 s bar, and four bars make 8 s. The ringing tails add nothing to
    // the length, as the clip's frame count confirms.
    EXPECT_DOUBLE_EQ(SongLength(song), 8.0);
    const auto clip = RenderSongClip(song);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frames(), static_cast<std::size_t>(8 * kSampleRate));
}

TEST(Sequencer, TheEndJoinsTheStartWithoutAJump) {
    const auto out = RenderSong(LoopSong());
    ASSERT_FALSE(out.empty());
    // Samples are interleaved stereo: channel ch of frame i sits at 2 * i + ch, so each channel is
    // compared only with itself.
    const std::size_t frames = out.size() / 2;
    for (std::size_t ch = 0; ch < 2; ++ch) {
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < frames; ++i)
            largestStep = std::max(largestStep, std::fabs(out[2 * i + ch] - out[2 * (i - 1) + ch]));
        const float joint = std::fabs(out[ch] - out[2 * (frames - 1) + ch]);
        EXPECT_LE(joint, largestStep) << "channel " << ch;
        // The tails of the last bar ring on into the first: the start is not silent.
        EXPECT_GT(std::fabs(out[ch]) + std::fabs(out[2 + ch]), 1e-4f) << "channel " << ch;
    }
}

TEST(Sequencer, RendersDeterministicallyAtTheAskedLoudness) {
    const Song song = LoopSong();
    const auto a = RenderSong(song);
    EXPECT_EQ(a, RenderSong(song));
    double power = 0.0;
    for (float s : a) power += static_cast<double>(s) * s;
    const double rms = std::sqrt(power / static_cast<double>(a.size()));
    EXPECT_LE(Peak(a), kPeakCeiling + 1e-4f);
    // Loudness acts as an upper bound, and the render may fall to half of it; the sum runs over
    // both channels together.
    EXPECT_LE(rms, song.loudness + 1e-3);
    EXPECT_GT(rms, 0.5 * song.loudness);
}

TEST(Sequencer, AStopRequestAbandonsTheRender) {
    std::stop_source stop;
    // The stop is requested before rendering begins, so the outcome does not depend on timing. The
    // samples come back empty, but the clip comes back null, unlike the empty clip of a silent
    // preset.
    stop.request_stop();
    EXPECT_TRUE(RenderSong(LoopSong(), kSampleRate, stop.get_token()).empty());
    EXPECT_EQ(RenderSongClip(LoopSong(), kSampleRate, stop.get_token()), nullptr);
}

TEST(Sequencer, BadNotationIsReportedAndRested) {
    engine::Log::Clear();
    Song song = LoopSong();
    song.sections[0].chords = "Am Fx C G";
    song.sections[0].lines[0] = "A4*4 Q9 C5*4";
    // Only section 0 exists. Each of the three mistakes must be logged by name while the rest of
    // the song still sounds.
    song.arrangement.push_back({5, "P", 1});
    const auto out = RenderSong(song);
    EXPECT_FALSE(out.empty());
    EXPECT_TRUE(engine::Log::Contains("unknown chord 'Fx'"));
    EXPECT_TRUE(engine::Log::Contains("'Q9' is not a note"));
    EXPECT_TRUE(engine::Log::Contains("section 5, which does not exist"));
}

TEST(Sequencer, BarLinesSeparateNotesWithOrWithoutSpaces) {
    Song spaced = LoopSong();
    Song joined = LoopSong();
    joined.sections[0].lines[0] = "A4*4 C5*4 E5*8|D5*8 C5*8|E5*16|G5*12 B5*4";
    engine::Log::Clear();
    // Comparing whole renders proves both spellings parse to the same notes, and the empty log
    // proves neither was accepted by skipping something.
    EXPECT_EQ(RenderSong(spaced), RenderSong(joined));
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST(Sequencer, ASongWithoutBarsIsReportedAndEmpty) {
    engine::Log::Clear();
    Song song = LoopSong();
    // Sections and lanes stay in place; without an arrangement entry to play them, the song has
    // zero bars.
    song.arrangement.clear();
    EXPECT_TRUE(RenderSong(song).empty());
    EXPECT_TRUE(engine::Log::Contains("has no bars"));
}

}  // namespace
