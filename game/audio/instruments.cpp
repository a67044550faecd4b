/*
 * Builds sequencer lanes in layers: Make fills the settings common to them, Melody and Drum add
 * what their roles need, and the public functions supply the tone and mix levels. Chord, arpeggio,
 * bass and drum lanes carry the caller's pattern, while melody lanes carry a line number and
 * octave instead. No state is kept between calls, so each one returns an independent lane.
 */
#include "game/audio/instruments.hpp"

#include "game/audio/tone_builder.hpp"

namespace game::audio {
namespace {

using engine::synth::Role;

// The four floats in a row are easy to swap: gain, pan, reverb send, echo send. Fields not set
// here keep Lane's defaults.
Lane Make(char id, Role role, engine::synth::Tone tone, float gain, float pan, float reverb,
          float echo) {
    Lane lane;
    lane.id = id;
    lane.role = role;
    lane.tone = tone;
    lane.gain = gain;
    lane.pan = pan;
    lane.reverb = reverb;
    lane.echo = echo;
    return lane;
}

// Flute, SoftLead and Bell share these sends and this gate, so a change here alters all three,
// except for Bell's reverb.
Lane Melody(char id, engine::synth::Tone tone, float gain, float pan, int line, int octave) {
    Lane lane = Make(id, Role::Melody, tone, gain, pan, 0.45f, 0.3f);
    lane.line = line;
    lane.octave = octave;
    lane.gateScale = 0.85f;
    return lane;
}

Lane Drum(char id, engine::synth::Tone tone, float gain, float pan, float reverb,
          std::string pattern, std::string fill) {
    Lane lane = Make(id, Role::Drum, tone, gain, pan, reverb, 0.0f);
    lane.pattern = std::move(pattern);
    lane.fill = std::move(fill);
    return lane;
}

}  // namespace

Lane Pad(char id, std::string pattern, float cutoff) {
    // The slow 0.8 second attack and 2 second release let one chord melt into the next.
    Lane lane = Make(id, Role::Chords,
                     Saw(220).Unison(3, 14).LowPass(cutoff).Shape(0.8f, 1.0f, 0.7f, 1.0f, 2.0f),
                     0.16f, 0.0f, 0.6f, 0.0f);
    lane.pattern = std::move(pattern);
    lane.octave = 4;
    lane.gateScale = 1.0f;
    return lane;
}

Lane Keys(char id, std::string pattern) {
    Lane lane = Make(id, Role::Chords,
                     Sine(220).Fm(1, 1.8f).Shape(0.003f, 1.5f, 0.2f, 1.0f, 0.4f, 2.5f), 0.2f,
                     -0.15f, 0.35f, 0.1f);
    lane.pattern = std::move(pattern);
    lane.octave = 4;
    lane.gateScale = 0.95f;
    return lane;
}

Lane Arp(char id, std::string pattern, int octave) {
    // The cutoff falls from 2400 to 500 Hz in a quarter of a second, which with a sustain of zero
    // gives the pluck.
    Lane lane = Make(id, Role::Arp,
                     Saw(220).LowPass(2400, 500, 0.9f, 0.25f).Shape(0.002f, 0.25f, 0.0f, 0.2f,
                                                                   0.15f),
                     0.22f, 0.3f, 0.3f, 0.35f);
    lane.pattern = std::move(pattern);
    lane.octave = octave;
    lane.gateScale = 0.5f;
    return lane;
}

Lane Bass(char id, std::string pattern, int octave) {
    // Centred and nearly dry, as Kick is, so the low end stays firm.
    Lane lane = Make(id, Role::Bass,
                     Triangle(55).LowPass(700).Sub(0.35f).Shape(0.01f, 0.3f, 0.7f, 0.5f, 0.15f),
                     0.5f, 0.0f, 0.05f, 0.0f);
    lane.pattern = std::move(pattern);
    lane.octave = octave;
    lane.gateScale = 0.9f;
    return lane;
}

Lane Flute(char id, int line, int octave) {
    return Melody(id,
                  Triangle(440).LowPass(3000).Vibrato(5, 0.1f).Shape(0.05f, 0.2f, 0.75f, 0.5f,
                                                                     0.3f),
                  0.3f, -0.1f, line, octave);
}

Lane SoftLead(char id, int line, int octave) {
    return Melody(id,
                  Square(440).Pulse(0.3f).Unison(2, 8).LowPass(1800, 0, 1.0f)
                      .Vibrato(4.5f, 0.08f).Shape(0.02f, 0.3f, 0.6f, 0.5f, 0.35f),
                  0.22f, 0.1f, line, octave);
}

Lane Bell(char id, int line, int octave) {
    Lane lane = Melody(id, Sine(440).Fm(4, 1.6f).Shape(0.002f, 1.2f, 0.0f, 0.5f, 0.8f, 3),
                       0.28f, -0.3f, line, octave);
    // Has to follow the call to Melody, which sets 0.45; the echo send stays at 0.3.
    lane.reverb = 0.55f;
    return lane;
}

Lane Kick(char id, std::string pattern, std::string fill) {
    // The pitch drops from 110 to 45 Hz in 80 milliseconds, so it is heard as a thump rather than
    // a note.
    return Drum(id, Sine(110).To(45, 0.08f).Sub(0.2f).Shape(0.001f, 0.25f, 0.0f, 0.05f, 0.1f),
                0.7f, 0.0f, 0.05f, std::move(pattern), std::move(fill));
}

Lane Snare(char id, std::string pattern, std::string fill) {
    return Drum(id,
                Noise(30000).BandPass(1800, 0, 0.8f).Shape(0.001f, 0.18f, 0.0f, 0.05f, 0.1f, 3),
                0.32f, 0.05f, 0.4f, std::move(pattern), std::move(fill));
}

Lane Rim(char id, std::string pattern) {
    return Drum(id, Triangle(900).Shape(0.0005f, 0.03f, 0.0f, 0.01f, 0.03f, 3), 0.2f, -0.2f,
                0.35f, std::move(pattern), {});
}

Lane HiHat(char id, std::string pattern) {
    return Drum(id, Noise(44100).HighPass(7000).Shape(0.001f, 0.05f, 0.0f, 0.01f, 0.03f, 3),
                0.12f, 0.25f, 0.1f, std::move(pattern), {});
}

Lane Shaker(char id, std::string pattern) {
    // Panned to the opposite side from HiHat, which keeps the two bright noise parts apart.
    return Drum(id,
                Noise(44100).BandPass(6000, 0, 1.2f).Shape(0.01f, 0.06f, 0.0f, 0.02f, 0.04f),
                0.1f, -0.3f, 0.2f, std::move(pattern), {});
}

}  // namespace game::audio
