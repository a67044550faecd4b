// Menus, shops, cargo and the dialogue box: soft, short and tuned to one another (the
// success chime rises a fifth, the failure falls a third), so they never tire the ear.
#include "game/audio/effect_presets.hpp"
#include "game/audio/tone_builder.hpp"

namespace game::audio {

std::vector<engine::synth::SoundPreset> InterfaceEffects() {
    return {
        Effect("ui_select",
               {Sine(1200).Shape(0.001f, 0.04f, 0.0f, 0.01f, 0.05f, 3),
                Triangle(2400).Shape(0.001f, 0.02f, 0.0f, 0.01f, 0.03f, 3).Gain(0.2f)},
               0.32f),
        Effect("ui_success",
               {Sine(784).Fm(2, 1.2f).Steps({0, 7}, 0.08f).Shape(0.002f, 0.15f, 0.5f, 0.16f, 0.3f),
                Triangle(392)
                    .Steps({0, 7}, 0.08f)
                    .Shape(0.002f, 0.15f, 0.4f, 0.16f, 0.25f)
                    .Gain(0.3f)},
               0.42f),
        // Building a new structure: a rising arpeggio on a solid thunk.
        Effect("ui_success_build",
               {Sine(523.3f)
                    .Fm(2, 1)
                    .Steps({0, 4, 7, 12}, 0.07f)
                    .Shape(0.002f, 0.15f, 0.5f, 0.3f, 0.3f),
                Sine(130).To(60, 0.12f).Shape(0.001f, 0.08f, 0.0f, 0.12f, 0.05f).Gain(0.7f)},
               0.48f, 0.0f, Echo(0.09f, 0.25f, 0.2f)),
        Effect("ui_fail",
               {Square(311)
                    .Pulse(0.3f)
                    .Steps({0, -4}, 0.09f)
                    .LowPass(1500)
                    .Shape(0.002f, 0.1f, 0.6f, 0.18f, 0.1f)},
               0.32f),
        Effect("ui_slider_click",
               {Sine(2600).Shape(0.0005f, 0.01f, 0.0f, 0.003f, 0.015f, 3),
                Noise(44100).HighPass(6000).Shape(0.0005f, 0.005f, 0.0f, 0.002f, 0.01f).Gain(0.3f)},
               0.28f),
        // Closing a menu and going back to the world: the success chime turned downwards.
        Effect(
            "ui_return",
            {Sine(880).Fm(2, 0.8f).Steps({0, -5}, 0.06f).Shape(0.002f, 0.1f, 0.3f, 0.1f, 0.15f),
             Triangle(440).Steps({0, -5}, 0.06f).Shape(0.002f, 0.1f, 0.2f, 0.1f, 0.12f).Gain(0.3f)},
            0.34f),
        // The upgrade menus (reactor, ship): brighter and more mechanical than the shop's,
        // a latch that clicks into place, a two-step charge-up, a dull relay drop.
        Effect(
            "upgrade_select",
            {Square(1500).Pulse(0.25f).LowPass(4000).Shape(0.0005f, 0.02f, 0.0f, 0.005f, 0.03f, 3),
             Sine(750).Shape(0.001f, 0.05f, 0.0f, 0.01f, 0.06f, 3).Gain(0.4f)},
            0.3f),
        Effect(
            "upgrade_success",
            {Sine(587.3f).Fm(3, 1).Steps({0, 5, 12}, 0.06f).Shape(0.002f, 0.12f, 0.5f, 0.2f, 0.25f),
             Triangle(293.7f).To(587.3f, 0.18f).Shape(0.01f, 0.12f, 0.4f, 0.15f, 0.2f).Gain(0.35f)},
            0.42f, 0.0f, Echo(0.08f, 0.2f, 0.15f)),
        Effect("upgrade_fail",
               {Square(220)
                    .Pulse(0.4f)
                    .To(165, 0.12f)
                    .LowPass(1200)
                    .Shape(0.002f, 0.08f, 0.6f, 0.12f, 0.08f),
                Noise(44100)
                    .BandPass(200, 900, 1)
                    .Shape(0.001f, 0.03f, 0.0f, 0.02f, 0.04f)
                    .Gain(0.3f)},
               0.32f),
        // The collider: a level skipped hurls forward, a repair swells up warmly, a level
        // given back steps down.
        Effect("ui_level_skip",
               {Sine(330).To(1320, 0.25f).Fm(2, 1.5f).Shape(0.005f, 0.15f, 0.5f, 0.2f, 0.25f),
                Noise(44100)
                    .BandPass(1500, 6000, 1)
                    .Shape(0.05f, 0.1f, 0.3f, 0.15f, 0.2f)
                    .Gain(0.35f)},
               0.42f, 0.0f, Echo(0.07f, 0.25f, 0.2f)),
        Effect("ui_repair",
               {Sine(440).To(880, 0.3f).Fm(2, 1).Shape(0.02f, 0.2f, 0.5f, 0.3f, 0.3f),
                Triangle(440)
                    .Steps({0, 4, 7, 12}, 0.07f)
                    .Shape(0.002f, 0.15f, 0.4f, 0.3f, 0.25f)
                    .Gain(0.4f)},
               0.42f, 0.0f, Echo(0.1f, 0.25f, 0.2f)),
        Effect("ui_level_down",
               {Square(660)
                    .Pulse(0.3f)
                    .Steps({0, -3, -7}, 0.06f)
                    .LowPass(2000)
                    .Shape(0.002f, 0.08f, 0.5f, 0.18f, 0.1f)},
               0.32f),
        // Tapping the planet opens its menu: a warm rising chime over a soft low note.
        Effect("planet_main_select",
               {Triangle(330).Steps({0, 7, 12}, 0.05f).Shape(0.002f, 0.15f, 0.4f, 0.15f, 0.25f),
                Sine(165).Shape(0.01f, 0.2f, 0.3f, 0.15f, 0.2f).Gain(0.5f)},
               0.38f),
        // Choosing one of the planet's structure slots: a glassy tick.
        Effect("planet_select",
               {Sine(1320).Fm(1.5f, 1).Shape(0.001f, 0.06f, 0.0f, 0.01f, 0.08f, 3),
                Sine(660).Shape(0.001f, 0.04f, 0.0f, 0.01f, 0.05f, 3).Gain(0.3f)},
               0.32f),
        Effect(
            "dialogue_open",
            {Noise(30000)
                 .BandPass(600, 2400, 1.5f)
                 .Shape(0.05f, 0.1f, 0.5f, 0.15f, 0.15f)
                 .Gain(0.4f),
             Sine(660).To(990, 0.1f).At(0.05f).Fm(2, 0.8f).Shape(0.005f, 0.15f, 0.3f, 0.1f, 0.3f)},
            0.4f),
        Effect("dialogue_next",
               {Triangle(880).To(1100, 0.03f).Shape(0.002f, 0.03f, 0.3f, 0.03f, 0.06f)}, 0.3f),
        Effect("cargo_full",
               {Square(233).Pulse(0.4f).LowPass(1800).Shape(0.002f, 0.05f, 0.7f, 0.1f, 0.03f),
                Square(196).Pulse(0.4f).LowPass(1800).At(0.14f).Shape(0.002f, 0.05f, 0.7f, 0.18f,
                                                                      0.06f)},
               0.42f),
        // A mineral lands in the hold: a small bright clink.
        Effect("cargo_pickup",
               {Triangle(1568).Steps({0, 5}, 0.03f).Shape(0.001f, 0.03f, 0.2f, 0.04f, 0.06f),
                Sine(3136).Shape(0.0005f, 0.015f, 0.0f, 0.01f, 0.02f, 3).Gain(0.25f)},
               0.3f),
        Effect("cargo_sell",
               {Sine(1046.5f)
                    .Fm(3, 1.5f)
                    .Steps({0, 4, 7, 12}, 0.05f)
                    .Shape(0.001f, 0.2f, 0.3f, 0.2f, 0.25f),
                Noise(44100).HighPass(5000).Shape(0.001f, 0.01f, 0.0f, 0.005f, 0.02f).Gain(0.4f)},
               0.45f),
        Effect("cargo_no_sell",
               {Triangle(300).To(200, 0.08f).LowPass(900).Shape(0.002f, 0.06f, 0.3f, 0.08f, 0.1f)},
               0.38f),
        Effect("slot_select",
               {Sine(1800).Shape(0.001f, 0.02f, 0.0f, 0.005f, 0.03f, 3),
                Square(900).Shape(0.001f, 0.02f, 0.0f, 0.005f, 0.02f, 3).LowPass(3000).Gain(0.2f)},
               0.32f),
    };
}

}  // namespace game::audio
