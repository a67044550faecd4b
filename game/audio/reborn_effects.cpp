// Vivoz Reborn's own sounds: the main laser, the rising of each orb ring, the release of
// its rods and drones, and the groan of the broken boss. They sit lower and rougher than
// the earlier bosses' versions of the same moves, so the last fights sound like one foe.
#include "game/audio/effect_presets.hpp"
#include "game/audio/tone_builder.hpp"

namespace game::audio {

std::vector<engine::synth::SoundPreset> RebornEffects() {
    return {
        // The main laser: a charged crack, a searing band sweeping down and a sub thump.
        Effect("reborn_laser_fire",
               {Saw(1600)
                    .To(220, 0.45f)
                    .Unison(3, 25)
                    .BandPass(2400, 500, 1.8f, 0.45f)
                    .Shape(0.005f, 0.15f, 0.6f, 0.4f, 0.25f),
                Sine(70).To(35, 0.3f).Sub(0.5f).Shape(0.002f, 0.2f, 0.3f, 0.2f, 0.2f),
                Noise(30000).HighPass(4000).Shape(0.001f, 0.04f, 0.2f, 0.3f, 0.2f).Gain(0.35f)},
               0.55f, 0.35f, Echo(0.11f, 0.3f, 0.25f)),
        // A ring of orbs rising: a choir-like swell climbing a fifth.
        Effect("reborn_ring_rise",
               {Saw(110)
                    .To(165, 0.9f)
                    .Unison(4, 18)
                    .LowPass(300, 2400, 1.5f, 0.9f)
                    .Shape(0.3f, 0.3f, 0.7f, 0.7f, 0.5f),
                Sine(440)
                    .To(660, 0.9f)
                    .Vibrato(5, 0.2f)
                    .Shape(0.4f, 0.2f, 0.5f, 0.6f, 0.5f)
                    .Gain(0.3f)},
               0.5f, 0.0f, Echo(0.18f, 0.35f, 0.3f)),
        // A rod torn loose from the hull: a clank and a metallic ring.
        Effect("reborn_rod_release",
               {Sine(220).Fm(3.5f, 5).To(90, 0.3f).Shape(0.001f, 0.2f, 0.0f, 0.2f, 0.3f),
                Noise(20000)
                    .BandPass(900, 300, 1.5f)
                    .Shape(0.001f, 0.08f, 0.3f, 0.1f, 0.15f)
                    .Gain(0.6f)},
               0.5f, 0.2f),
        // A drone spat out of the maw: a wet, rising chirp.
        Effect("reborn_drone_release",
               {Square(300)
                    .To(1100, 0.25f)
                    .Pulse(0.3f)
                    .LowPass(3000)
                    .Vibrato(30, 1.0f)
                    .Shape(0.005f, 0.1f, 0.6f, 0.25f, 0.15f),
                Noise(8000).LowPass(1500).Shape(0.005f, 0.1f, 0.3f, 0.15f, 0.1f).Gain(0.3f)},
               0.45f),
        // The broken boss as it limps into orbit: a failing engine and a groan of metal.
        Effect("reborn_broken_groan",
               {Saw(65).To(40, 1.2f).Unison(2, 40).LowPass(400, 150).Vibrato(3, 0.6f).Shape(
                    0.2f, 0.4f, 0.6f, 0.9f, 0.6f),
                Noise(3000).LowPass(800).Shape(0.1f, 0.3f, 0.4f, 0.8f, 0.5f).Gain(0.4f)},
               0.5f, 0.3f),
    };
}

}  // namespace game::audio
