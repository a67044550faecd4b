// The sounds of Vivoz's fight and of the asteroids: the ring of orbs rising, an orb bullet
// popping, a rock's arrival and its cracking apart. Vivoz's burning and the orbs' shots are
// among the world and combat effects.
#include "game/audio/effect_presets.hpp"
#include "game/audio/tone_builder.hpp"

namespace game::audio {

std::vector<engine::synth::SoundPreset> VivozEffects() {
    return {
        // A ring of orbs rising round the planet: a swelling chord of bell tones climbing
        // over a low drone, the notes arriving one after another like the orbs themselves.
        Effect("vivoz_orb_ring",
               {Sine(98).To(131, 1.0f).Fm(0.5f, 2).Shape(0.4f, 0.3f, 0.7f, 0.9f, 0.8f),
                Sine(392).Fm(3.5f, 2).Shape(0.005f, 0.4f, 0.2f, 0.2f, 0.6f, 3).Gain(0.35f),
                Sine(523).Fm(3.5f, 2).At(0.15f).Shape(0.005f, 0.4f, 0.2f, 0.2f, 0.6f, 3).Gain(0.3f),
                Sine(659).Fm(3.5f, 2).At(0.3f).Shape(0.005f, 0.4f, 0.2f, 0.2f, 0.6f, 3).Gain(0.3f),
                Noise(30000)
                    .BandPass(2000, 6000, 2, 1.0f)
                    .Shape(0.5f, 0.3f, 0.4f, 0.6f, 0.5f)
                    .Gain(0.15f)},
               0.5f, 0.0f, Echo(0.18f, 0.35f, 0.3f)),
        // An orb bullet bursting: a wet, bright blip that falls away.
        Effect("orb_bullet_pop",
               {Sine(900).To(220, 0.07f).Fm(0.5f, 1.5f).Shape(0.001f, 0.05f, 0.0f, 0.03f, 0.05f, 3),
                Noise(30000)
                    .BandPass(3500, 1200, 2, 0.06f)
                    .Shape(0.001f, 0.03f, 0.0f, 0.02f, 0.04f, 3)
                    .Gain(0.4f)},
               0.4f),
        // A rock tumbling in from the dark: a coarse, slow rumble that swells and fades.
        Effect("asteroid_rumble",
               {Noise(180).LowPass(350, 0, 1.2f).Shape(0.4f, 0.3f, 0.8f, 0.6f, 0.9f),
                Sine(42).Vibrato(3, 0.4f).Shape(0.4f, 0.3f, 0.7f, 0.6f, 0.8f).Gain(0.6f),
                Noise(2500).LowPass(900).Shape(0.5f, 0.3f, 0.4f, 0.5f, 0.6f).Gain(0.25f)},
               0.45f, 0.2f),
        // Stone splitting: a sharp crack, gravelly grit and a short thump underneath.
        Effect("asteroid_crack",
               {Noise(44100).HighPass(2500).Shape(0.001f, 0.02f, 0.0f, 0.01f, 0.05f, 3),
                Noise(3000)
                    .BandPass(900, 300, 1.2f, 0.3f)
                    .Shape(0.001f, 0.1f, 0.3f, 0.1f, 0.3f, 3)
                    .Gain(0.7f),
                Sine(90).To(35, 0.2f).Shape(0.001f, 0.1f, 0.2f, 0.1f, 0.2f).Gain(0.8f)},
               0.55f, 0.3f),
    };
}

}  // namespace game::audio
