// Zirud's weapons. The boss's sounds are cold and exact, like an instrument being used: a
// clean ringing note under each discharge rather than a roar. Its rods reuse the boss
// moves' release and lighting sounds, which Vivoz Reborn shares.
#include "game/audio/effect_presets.hpp"
#include "game/audio/tone_builder.hpp"

namespace game::audio {

std::vector<engine::synth::SoundPreset> ZirudEffects() {
    return {
        // A rod discharges at the planet: a short hissing zap over a high glassy ping.
        Effect("zirud_rod_laser",
               {Saw(1600)
                    .To(700, 0.18f)
                    .Unison(3, 18)
                    .BandPass(3000, 1200, 1.6f, 0.18f)
                    .Shape(0.004f, 0.08f, 0.5f, 0.12f, 0.12f),
                Sine(2349).Fm(3, 1.2f).Shape(0.001f, 0.2f, 0.0f, 0.02f, 0.25f, 3).Gain(0.45f),
                Noise(44100).HighPass(5000).Shape(0.002f, 0.06f, 0.3f, 0.1f, 0.08f).Gain(0.25f)},
               0.42f, 0.2f, Echo(0.05f, 0.2f, 0.2f)),
        // The main laser: a low rising hum that locks onto a fifth, then a heavy burn.
        Effect(
            "zirud_main_laser",
            {Saw(98)
                 .To(147, 0.3f)
                 .Unison(5, 22)
                 .LowPass(400, 3200, 2.2f, 0.35f)
                 .Sub(0.5f)
                 .Shape(0.05f, 0.2f, 0.8f, 0.55f, 0.4f),
             Sine(588).At(0.25f).Vibrato(7, 0.15f).Shape(0.02f, 0.2f, 0.6f, 0.3f, 0.4f).Gain(0.35f),
             Noise(30000)
                 .BandPass(1800, 600, 1.2f, 0.5f)
                 .At(0.25f)
                 .Shape(0.01f, 0.2f, 0.6f, 0.3f, 0.35f)
                 .Gain(0.4f)},
            0.55f, 0.4f, Echo(0.11f, 0.3f, 0.25f)),
        // The gun: a clipped, metallic double tap.
        Effect("zirud_gun",
               {Square(740)
                    .To(260, 0.07f)
                    .Pulse(0.2f)
                    .LowPass(3500)
                    .Shape(0.001f, 0.05f, 0.3f, 0.05f, 0.06f),
                Square(620)
                    .To(220, 0.07f)
                    .Pulse(0.2f)
                    .LowPass(3000)
                    .At(0.05f)
                    .Shape(0.001f, 0.05f, 0.3f, 0.05f, 0.06f)
                    .Gain(0.7f),
                Sine(1480).Fm(1.41f, 2).Shape(0.001f, 0.08f, 0.0f, 0.02f, 0.1f, 3).Gain(0.3f)},
               0.45f, 0.2f),
    };
}

}  // namespace game::audio
