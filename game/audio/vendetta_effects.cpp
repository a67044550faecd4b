// Vendetta's laser. Its drones dive and leave with the boss moves every boss shares
// ("drone_release", "drone_attack"); the beam is its own: a searing crack with a heavy
// body under it, so a shot that costs a twentieth of the planet sounds like one.
#include "game/audio/effect_presets.hpp"
#include "game/audio/tone_builder.hpp"

namespace game::audio {

std::vector<engine::synth::SoundPreset> VendettaEffects() {
    return {
        Effect("vendetta_laser",
               {Saw(190)
                    .To(110, 0.6f)
                    .Unison(5, 35)
                    .LowPass(5000, 700, 2, 0.6f)
                    .Shape(0.002f, 0.15f, 0.7f, 0.4f, 0.3f),
                Sine(1500)
                    .To(500, 0.35f)
                    .Fm(2.5f, 3)
                    .Shape(0.001f, 0.1f, 0.3f, 0.25f, 0.15f)
                    .Gain(0.35f),
                Noise(44100).HighPass(3500).Shape(0.001f, 0.08f, 0.3f, 0.3f, 0.25f).Gain(0.3f),
                Sine(55).To(40, 0.6f).Shape(0.005f, 0.2f, 0.8f, 0.4f, 0.35f).Gain(0.7f)},
               0.5f, 0.4f, Echo(0.11f, 0.25f, 0.2f)),
    };
}

}  // namespace game::audio
