// The fingerprint under which a render is kept: equal for equal sounds, and different
// whenever anything that shapes the samples differs, down to a single field.
#include "engine/audio/synth/fingerprint.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace engine::synth;

// Takes a small preset or song, changes one thing in it and expects another fingerprint. APreset
// and ASong build the two starting points, and the tables in the two EveryField tests hold one
// change per row. Rows reach into the starting point by index, so the layers, steps, lanes, lines
// and parts they name have to exist there. A table cannot notice a field that has no row, so a new
// field in these structures needs a row of its own.
SoundPreset APreset() {
    Tone tone;
    tone.wave = Wave::Saw;
    // Two steps, because one change in the table rewrites steps[1] from 7 to 5.
    tone.steps = {0.0f, 7.0f};
    SoundPreset p;
    p.name = "zap";
    // Two equal layers, with the tone changes made to the second: a fingerprint that read only the
    // first layer would fail those rows.
    p.layers = {tone, tone};
    return p;
}

// Holds one lane, one section with one line, and one part that names the lane by its id, so each
// [0] in the song table finds something to change.
Song ASong() {
    Song s;
    s.title = "Test";
    // The values are matched to the members by position. Reordering members of the same type in
    // Lane would move these numbers to other fields without an error from the compiler.
    s.lanes = {Lane{'P', Role::Chords, Tone{}, 1.0f, 0.0f, 0.0f, 0.0f, 4, "x---", "", 0, 0.9f}};
    s.sections = {Section{"A", "Am F", {"A4*4"}}};
    s.arrangement = {Part{0, "P", 2}};
    return s;
}

TEST(Fingerprint, EqualSoundsHaveEqualFingerprintsAndTheSampleRateCounts) {
    // The two presets are built separately and hold their vectors at different addresses, so
    // equality shows that contents are counted and not pointers.
    EXPECT_EQ(Fingerprint(APreset()), Fingerprint(APreset()));
    EXPECT_EQ(Fingerprint(ASong()), Fingerprint(ASong()));
    EXPECT_NE(Fingerprint(APreset(), 44100), Fingerprint(APreset(), 48000));
    EXPECT_NE(Fingerprint(ASong(), 44100), Fingerprint(ASong(), 22050));
}

TEST(Fingerprint, EveryFieldOfAPresetCounts) {
    // Each new value must differ from what APreset or the defaults of Tone give, otherwise its row
    // fails even though the field is counted.
    const std::pair<const char*, std::function<void(SoundPreset&)>> changes[] = {
        {"name", [](SoundPreset& p) { p.name = "zip"; }},
        {"a layer fewer", [](SoundPreset& p) { p.layers.pop_back(); }},
        {"layers swapped",
         [](SoundPreset& p) {
             // The layers start out equal, so one needs a frequency of its own before swapping
             // them can change anything.
             p.layers[0].freq = 220.0f;
             std::swap(p.layers[0], p.layers[1]);
         }},
        {"wave", [](SoundPreset& p) { p.layers[1].wave = Wave::Noise; }},
        {"freq", [](SoundPreset& p) { p.layers[1].freq = 441.0f; }},
        {"freqEnd", [](SoundPreset& p) { p.layers[1].freqEnd = 100.0f; }},
        {"sweepTime", [](SoundPreset& p) { p.layers[1].sweepTime = 0.2f; }},
        {"start", [](SoundPreset& p) { p.layers[1].start = 0.1f; }},
        {"gate", [](SoundPreset& p) { p.layers[1].gate = 0.2f; }},
        {"attack", [](SoundPreset& p) { p.layers[1].env.attack = 0.01f; }},
        {"decay", [](SoundPreset& p) { p.layers[1].env.decay = 0.2f; }},
        {"sustain", [](SoundPreset& p) { p.layers[1].env.sustain = 0.5f; }},
        {"release", [](SoundPreset& p) { p.layers[1].env.release = 0.5f; }},
        {"curve", [](SoundPreset& p) { p.layers[1].env.curve = 3.0f; }},
        {"gain", [](SoundPreset& p) { p.layers[1].gain = 0.5f; }},
        {"pulseWidth", [](SoundPreset& p) { p.layers[1].pulseWidth = 0.25f; }},
        {"unison", [](SoundPreset& p) { p.layers[1].unison = 3; }},
        {"detune", [](SoundPreset& p) { p.layers[1].detune = 10.0f; }},
        {"vibratoRate", [](SoundPreset& p) { p.layers[1].vibratoRate = 5.0f; }},
        {"vibratoDepth", [](SoundPreset& p) { p.layers[1].vibratoDepth = 0.5f; }},
        {"a step", [](SoundPreset& p) { p.layers[1].steps[1] = 5.0f; }},
        {"a step more", [](SoundPreset& p) { p.layers[1].steps.push_back(12.0f); }},
        {"stepTime", [](SoundPreset& p) { p.layers[1].stepTime = 0.05f; }},
        {"filter", [](SoundPreset& p) { p.layers[1].filter = FilterMode::LowPass; }},
        {"cutoff", [](SoundPreset& p) { p.layers[1].cutoff = 2000.0f; }},
        {"cutoffEnd", [](SoundPreset& p) { p.layers[1].cutoffEnd = 200.0f; }},
        {"cutoffTime", [](SoundPreset& p) { p.layers[1].cutoffTime = 0.3f; }},
        {"q", [](SoundPreset& p) { p.layers[1].q = 2.0f; }},
        {"tone drive", [](SoundPreset& p) { p.layers[1].drive = 0.5f; }},
        {"fmRatio", [](SoundPreset& p) { p.layers[1].fmRatio = 2.0f; }},
        {"fmIndex", [](SoundPreset& p) { p.layers[1].fmIndex = 1.0f; }},
        {"sub", [](SoundPreset& p) { p.layers[1].sub = 0.3f; }},
        {"seed", [](SoundPreset& p) { p.layers[1].seed = 2; }},
        {"drive", [](SoundPreset& p) { p.drive = 0.4f; }},
        {"echo delay", [](SoundPreset& p) { p.echo.delay = 0.1f; }},
        {"echo feedback", [](SoundPreset& p) { p.echo.feedback = 0.5f; }},
        {"echo mix", [](SoundPreset& p) { p.echo.mix = 0.5f; }},
        {"echo damping", [](SoundPreset& p) { p.echo.damping = 0.6f; }},
        {"level", [](SoundPreset& p) { p.level = 0.5f; }},
        {"loop", [](SoundPreset& p) { p.loop = 1.0f; }},
    };
    const auto base = Fingerprint(APreset());
    for (const auto& [what, change] : changes) {
        // Each row starts from a fresh preset. If changes piled up, an earlier one would keep the
        // result different from base and hide a field that does not count.
        SoundPreset p = APreset();
        change(p);
        EXPECT_NE(Fingerprint(p), base) << what;
    }
}

TEST(Fingerprint, EveryFieldOfASongCounts) {
    // A change only has to differ, not make a song that can be played: "part section" becomes 1
    // although ASong has a single section, so the fingerprint has to accept the number as it
    // stands.
    const std::pair<const char*, std::function<void(Song&)>> changes[] = {
        {"title", [](Song& s) { s.title = "Other"; }},
        {"artist", [](Song& s) { s.artist = "Someone"; }},
        {"bpm", [](Song& s) { s.bpm = 90.0f; }},
        {"swing", [](Song& s) { s.swing = 0.2f; }},
        {"lane id", [](Song& s) { s.lanes[0].id = 'Q'; }},
        {"lane role", [](Song& s) { s.lanes[0].role = Role::Arp; }},
        {"lane tone", [](Song& s) { s.lanes[0].tone.freq = 300.0f; }},
        {"lane gain", [](Song& s) { s.lanes[0].gain = 0.5f; }},
        {"lane pan", [](Song& s) { s.lanes[0].pan = 0.5f; }},
        {"lane reverb", [](Song& s) { s.lanes[0].reverb = 0.5f; }},
        {"lane echo", [](Song& s) { s.lanes[0].echo = 0.5f; }},
        {"lane octave", [](Song& s) { s.lanes[0].octave = 3; }},
        {"lane pattern", [](Song& s) { s.lanes[0].pattern = "x-x-"; }},
        {"lane fill", [](Song& s) { s.lanes[0].fill = "XXXX"; }},
        {"lane line", [](Song& s) { s.lanes[0].line = 1; }},
        {"lane gateScale", [](Song& s) { s.lanes[0].gateScale = 0.5f; }},
        {"section name", [](Song& s) { s.sections[0].name = "B"; }},
        {"section chords", [](Song& s) { s.sections[0].chords = "Am G"; }},
        {"section line", [](Song& s) { s.sections[0].lines[0] = "A4*2 C5*2"; }},
        {"a line more", [](Song& s) { s.sections[0].lines.push_back("E5*4"); }},
        {"part section", [](Song& s) { s.arrangement[0].section = 1; }},
        {"part lanes", [](Song& s) { s.arrangement[0].lanes = ""; }},
        {"part repeat", [](Song& s) { s.arrangement[0].repeat = 3; }},
        {"a part more", [](Song& s) { s.arrangement.push_back(s.arrangement[0]); }},
        {"reverbRoom", [](Song& s) { s.reverbRoom = 0.2f; }},
        {"reverbDamping", [](Song& s) { s.reverbDamping = 0.2f; }},
        {"echoSteps", [](Song& s) { s.echoSteps = 2.0f; }},
        {"echoFeedback", [](Song& s) { s.echoFeedback = 0.2f; }},
        {"loudness", [](Song& s) { s.loudness = 0.2f; }},
    };
    const auto base = Fingerprint(ASong());
    for (const auto& [what, change] : changes) {
        Song s = ASong();
        change(s);
        EXPECT_NE(Fingerprint(s), base) << what;
    }
}

TEST(Fingerprint, TextsRunningIntoEachOtherDoNotCollide) {
    Song a = ASong(), b = ASong();
    // Pattern and fill joined together read "x-x" in both songs, as "x-" + "x" and as "x" + "-x".
    // Feeding only the characters into the fingerprint would make the songs equal, so where each
    // text ends must count as well.
    a.lanes[0].pattern = "x-";
    a.lanes[0].fill = "x";
    b.lanes[0].pattern = "x";
    b.lanes[0].fill = "-x";
    EXPECT_NE(Fingerprint(a), Fingerprint(b));
}

}  // namespace
