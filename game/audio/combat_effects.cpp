// Guns, hits and explosions. These play dozens of times a minute, so they are short and
// sit a little under the loud story moments; pitch is varied by the callers.
#include "game/audio/effect_presets.hpp"
#include "game/audio/tone_builder.hpp"

namespace game::audio {
namespace {

using engine::synth::SoundPreset;

std::vector<SoundPreset> FleetGuns() {
    return {
        // One per damage level of the fleet's weapon, each a step heavier than the last.
        Effect("fleet_shot_light",
               {Square(1400).To(520, 0.07f).Pulse(0.3f).Shape(0.001f, 0.05f, 0.4f, 0.05f, 0.05f)
                    .LowPass(6000),
                Sine(2800).To(900, 0.06f).Shape(0.001f, 0.04f, 0.0f, 0.04f, 0.02f).Gain(0.3f)},
               0.45f),
        Effect("fleet_shot_twin",
               {Saw(1000).To(380, 0.09f).Unison(2, 20).Shape(0.001f, 0.06f, 0.3f, 0.06f, 0.05f)
                    .LowPass(5000, 2000),
                Saw(1150).To(420, 0.09f).At(0.035f).Shape(0.001f, 0.06f, 0.3f, 0.06f, 0.05f)
                    .LowPass(5000, 2000).Gain(0.7f)},
               0.45f),
        Effect("fleet_shot_heavy",
               {Saw(600).To(140, 0.14f).Sub(0.5f).Shape(0.001f, 0.1f, 0.3f, 0.1f, 0.08f)
                    .LowPass(3200, 800),
                Noise(30000).HighPass(3000).Shape(0.001f, 0.02f, 0.0f, 0.02f, 0.02f).Gain(0.4f)},
               0.5f, 0.3f),
        Effect("fleet_shot_plasma",
               {Sine(900).To(300, 0.18f).Fm(1.5f, 4).Vibrato(30, 0.5f)
                    .Shape(0.002f, 0.12f, 0.3f, 0.12f, 0.08f),
                Triangle(1800).To(600, 0.12f).Shape(0.001f, 0.08f, 0.0f, 0.08f, 0.03f).Gain(0.3f)},
               0.5f, 0.0f, Echo(0.06f, 0.25f, 0.25f)),
        Effect("fleet_hit",
               {Noise(30000).BandPass(2500, 0, 1.5f).Shape(0.001f, 0.03f, 0.0f, 0.02f, 0.06f, 3),
                Triangle(700).To(300, 0.05f).Shape(0.001f, 0.04f, 0.0f, 0.04f, 0.03f).Gain(0.6f)},
               0.4f),
    };
}

std::vector<SoundPreset> StructureGuns() {
    return {
        Effect("machine_gun_shot",
               {Noise(24000).LowPass(4000, 1200, 0.9f).Shape(0.001f, 0.02f, 0.3f, 0.015f, 0.07f, 3),
                Square(180).To(70, 0.04f).Shape(0.001f, 0.03f, 0.0f, 0.04f, 0.02f).Gain(0.6f)},
               0.5f, 0.4f),
        Effect("photon_shot",
               {Sine(400).To(1600, 0.12f).Fm(2, 2).Shape(0.005f, 0.1f, 0.5f, 0.12f, 0.1f),
                Triangle(800).To(3200, 0.12f).Shape(0.005f, 0.1f, 0.2f, 0.1f, 0.08f).Gain(0.3f)},
               0.45f, 0.0f, Echo(0.09f, 0.3f, 0.3f)),
        // The hum under the photon's flight, looped until it strikes: a low note with a
        // slow wobble, its octave, and a twelfth above beating gently against it.
        Looped(Effect("photon_hum",
                      {Sine(110).Vibrato(6, 0.1f).Shape(0.3f, 0.2f, 0.8f, 2.0f, 0.1f),
                       Saw(220).LowPass(600, 0, 2).Vibrato(6, 0.1f)
                           .Shape(0.3f, 0.2f, 0.8f, 2.0f, 0.1f).Gain(0.4f),
                       Sine(331).Shape(0.4f, 0.2f, 0.6f, 2.0f, 0.1f).Gain(0.15f)},
                      0.4f),
               1.0f),
        // Electric crackle: the pitch jumps about every dozen milliseconds.
        Effect("tesla_shot",
               {Square(900).Steps({0, 12, -5, 7, 15, 2, 10, -3, 14, 5}, 0.012f).HighPass(1500)
                    .Shape(0.001f, 0.1f, 0.4f, 0.11f, 0.06f),
                Noise(44100).HighPass(5000).Shape(0.001f, 0.05f, 0.0f, 0.05f, 0.04f).Gain(0.5f)},
               0.35f, 0.5f),
        Effect("flak_shot",
               {Noise(20000).LowPass(2000, 300).Shape(0.001f, 0.05f, 0.5f, 0.05f, 0.25f, 3),
                Sine(110).To(40, 0.15f).Sub(0.4f).Shape(0.001f, 0.1f, 0.5f, 0.1f, 0.15f)
                    .Gain(0.8f)},
               0.5f, 0.3f),
        Effect("missile_launch",
               {Noise(30000).BandPass(800, 3000, 1.2f, 0.4f).Shape(0.05f, 0.2f, 0.7f, 0.3f, 0.3f),
                Saw(200).To(90, 0.4f).LowPass(900).Shape(0.01f, 0.2f, 0.5f, 0.3f, 0.2f)
                    .Gain(0.3f)},
               0.5f),
        // The photon bursts into a puff of plasma.
        Effect("photon_hit",
               {Sine(1400).To(300, 0.12f).Fm(2, 3).Shape(0.001f, 0.1f, 0.0f, 0.05f, 0.1f, 3),
                Noise(30000).BandPass(3000, 800, 1.5f).Shape(0.001f, 0.05f, 0.2f, 0.04f, 0.12f, 3)
                    .Gain(0.5f)},
               0.45f, 0.0f, Echo(0.07f, 0.25f, 0.25f)),
        // The ball of lightning earths itself in the hull: a snap and a sputter.
        Effect("tesla_hit",
               {Noise(44100).HighPass(3000).Shape(0.001f, 0.03f, 0.1f, 0.02f, 0.1f, 4),
                Square(1500).Steps({0, 14, -2, 9, 19, 4}, 0.01f).HighPass(1200)
                    .Shape(0.001f, 0.05f, 0.2f, 0.06f, 0.04f).Gain(0.5f),
                Sine(180).To(60, 0.08f).Shape(0.001f, 0.05f, 0.0f, 0.06f, 0.04f).Gain(0.6f)},
               0.4f, 0.4f),
        // Twenty-five pellets can land at once: a small, quiet tick of metal.
        Effect("flak_hit",
               {Noise(26000).BandPass(1800, 600, 1.2f).Shape(0.001f, 0.02f, 0.1f, 0.02f, 0.08f, 3),
                Sine(900).Fm(1.41f, 3).Shape(0.001f, 0.05f, 0.0f, 0.01f, 0.05f, 3).Gain(0.5f)},
               0.3f),
        // The missile's motor once it has found its target, looped under the flight.
        Looped(Effect("missile_hum",
                      {Noise(30000).BandPass(900, 0, 1.2f).Shape(0.08f, 0.1f, 0.8f, 1.4f, 0.1f),
                       Saw(140).Unison(2, 25).LowPass(700).Vibrato(9, 0.15f)
                           .Shape(0.08f, 0.1f, 0.8f, 1.4f, 0.1f).Gain(0.35f)},
                      0.35f),
               1.0f),
        Effect("projectile_hit",
               {Noise(26000).LowPass(3000, 500).Shape(0.001f, 0.04f, 0.2f, 0.03f, 0.15f, 3),
                Sine(220).To(80, 0.08f).Shape(0.001f, 0.05f, 0.0f, 0.08f, 0.04f).Gain(0.7f)},
               0.5f),
        // Drones of the hive buzz out and zap their target over and over.
        Effect("hive_launch",
               {Saw(160).To(240, 0.3f).Vibrato(20, 0.6f).Unison(3, 30).BandPass(900, 1400, 1.5f)
                    .Shape(0.02f, 0.1f, 0.7f, 0.25f, 0.15f)},
               0.4f),
        Effect("hive_zap",
               {Square(2200).To(800, 0.06f).Steps({0, 7, -5, 12}, 0.015f).HighPass(800)
                    .Shape(0.001f, 0.04f, 0.3f, 0.05f, 0.04f)},
               0.35f),
        // The relay's beam, looped while it fires (its loudness follows the beam's width).
        Looped(Effect("laser_relay_loop",
                      {Saw(220).Unison(4, 18).LowPass(1800, 0, 3).Vibrato(5, 0.15f)
                           .Shape(0.02f, 0.1f, 0.9f, 2.0f, 0.02f),
                       Sine(880).Vibrato(5, 0.15f).Shape(0.02f, 0.1f, 0.9f, 2.0f, 0.02f)
                           .Gain(0.2f)},
                      0.4f),
               1.6f),
        Effect("tri_beam_fire",
               {Saw(3000).To(600, 0.1f).Unison(2, 25).LowPass(7000, 2000)
                    .Shape(0.001f, 0.08f, 0.3f, 0.08f, 0.1f),
                Sine(1500).Fm(3, 2).Shape(0.001f, 0.1f, 0.0f, 0.1f, 0.05f).Gain(0.4f)},
               0.45f),
        Effect("tri_beam_hit",
               {Noise(44100).HighPass(2500).Shape(0.001f, 0.05f, 0.3f, 0.05f, 0.12f, 3),
                Triangle(1200).To(400, 0.1f).Shape(0.001f, 0.08f, 0.0f, 0.08f, 0.04f).Gain(0.5f)},
               0.4f),
    };
}

std::vector<SoundPreset> EnemyGuns() {
    return {
        // Darker and lower than the player's guns, so the ear tells friend from foe.
        Effect("enemy_shot",
               {Square(500).To(180, 0.08f).Pulse(0.25f).LowPass(2500)
                    .Shape(0.001f, 0.06f, 0.4f, 0.06f, 0.08f),
                Sine(250).To(90, 0.08f).Shape(0.001f, 0.06f, 0.0f, 0.06f, 0.03f).Gain(0.5f)},
               0.45f),
        Effect("enemy_gatling_shot",
               {Noise(30000).BandPass(1800, 0, 2).Shape(0.001f, 0.015f, 0.0f, 0.01f, 0.04f, 3),
                Square(300).To(150, 0.03f).Shape(0.001f, 0.02f, 0.0f, 0.03f, 0.02f).Gain(0.5f)},
               0.35f),
        Effect("enemy_shotgun_shot",
               {Noise(22000).LowPass(3500, 800).Shape(0.001f, 0.05f, 0.3f, 0.04f, 0.18f, 3),
                Square(140).To(60, 0.08f).LowPass(1200).Shape(0.001f, 0.06f, 0.0f, 0.08f, 0.04f)
                    .Gain(0.6f)},
               0.5f, 0.35f),
        Effect("enemy_missile_shot",
               {Noise(30000).BandPass(2500, 700, 1.2f, 0.4f).Shape(0.02f, 0.2f, 0.5f, 0.25f, 0.2f),
                Saw(300).To(120, 0.4f).LowPass(1000).Shape(0.01f, 0.2f, 0.4f, 0.25f, 0.15f)
                    .Gain(0.3f)},
               0.45f),
        // Vivoz's orbs loose slow, wobbling bubbles of energy.
        Effect("orb_shot",
               {Sine(260).To(520, 0.15f).Fm(0.5f, 2).Vibrato(12, 0.5f)
                    .Shape(0.005f, 0.12f, 0.4f, 0.15f, 0.12f),
                Triangle(130).To(90, 0.2f).Shape(0.005f, 0.1f, 0.3f, 0.15f, 0.1f).Gain(0.4f)},
               0.4f),
        // An enemy bullet striking the planet's shell: a dull thud.
        Effect("enemy_bullet_hit",
               {Sine(160).To(50, 0.1f).Shape(0.001f, 0.08f, 0.3f, 0.05f, 0.15f),
                Noise(12000).LowPass(1200).Shape(0.001f, 0.02f, 0.0f, 0.02f, 0.08f, 3).Gain(0.5f)},
               0.5f),
        Effect("laser_charge",
               {Saw(120).To(900, 0.9f).Unison(3, 20).LowPass(400, 4000, 4, 0.9f)
                    .Shape(0.6f, 0.2f, 0.8f, 0.9f, 0.1f),
                Sine(240).To(1800, 0.9f).Vibrato(8, 0.3f).Shape(0.6f, 0.2f, 0.8f, 0.9f, 0.1f)
                    .Gain(0.3f)},
               0.45f),
        Effect("laser_fire",
               {Saw(300).To(260, 0.5f).Unison(4, 30).LowPass(3000, 1200, 2)
                    .Shape(0.005f, 0.2f, 0.7f, 0.45f, 0.3f),
                Noise(44100).HighPass(4000).Shape(0.005f, 0.2f, 0.5f, 0.4f, 0.3f).Gain(0.2f),
                Sine(75).Shape(0.005f, 0.2f, 0.8f, 0.45f, 0.3f).Gain(0.6f)},
               0.45f, 0.5f),
    };
}

// A metallic clank: an inharmonic FM ratio sounds like struck plate.
SoundPreset Clank(std::string name, float hz, float ratio, float index, float level) {
    return Effect(std::move(name),
                  {Sine(hz).Fm(ratio, index).Shape(0.001f, 0.2f, 0.0f, 0.02f, 0.25f, 3),
                   Noise(30000).BandPass(3000, 0, 1.2f).Shape(0.001f, 0.03f, 0.0f, 0.02f, 0.05f)
                       .Gain(0.5f)},
                  level);
}

// Explosions share one recipe: a hiss whose brightness falls away, a low thump and a
// rumble. The numbers make small, large and the planet's own.
struct Blast {
    float seconds;     // length of the hiss's fade
    float bright;      // starting cutoff of the hiss
    float grain;       // sample-and-hold rate of the rumble; lower is coarser
    float thumpHz;     // starting pitch of the thump
    float level;
    float echo;        // echo delay, 0 for none
};

SoundPreset Explosion(std::string name, const Blast& b) {
    const engine::synth::EchoSettings echo =
        b.echo > 0.0f ? Echo(b.echo, 0.35f, 0.3f, 0.5f) : engine::synth::EchoSettings{};
    return Effect(std::move(name),
                  {Noise(30000).LowPass(b.bright, 150, 0.8f, b.seconds)
                       .Shape(0.001f, 0.1f, 0.6f, 0.08f, b.seconds, 3),
                   Noise(b.grain).LowPass(900).Shape(0.005f, 0.2f, 0.7f, 0.1f, b.seconds * 1.2f, 2)
                       .Gain(0.8f),
                   Sine(b.thumpHz).To(b.thumpHz * 0.3f, b.seconds * 0.5f).Sub(0.3f)
                       .Shape(0.001f, 0.1f, 0.6f, 0.1f, b.seconds * 0.6f)
                       .Gain(0.9f)},
                  b.level, 0.45f, echo);
}

std::vector<SoundPreset> HitsAndExplosions() {
    return {
        Clank("ship_hit_1", 520, 1.41f, 6, 0.45f),
        Clank("ship_hit_2", 380, 2.76f, 5, 0.45f),
        Explosion("explosion_small_1", {0.45f, 3000, 5000, 90, 0.6f, 0.0f}),
        Explosion("explosion_small_2", {0.55f, 3800, 3500, 75, 0.6f, 0.0f}),
        Explosion("explosion_small_3", {0.4f, 2600, 7000, 110, 0.6f, 0.0f}),
        // Missiles: the structure's against enemies, the enemies' against the planet (deeper).
        Explosion("missile_hit", {0.35f, 4000, 6000, 120, 0.55f, 0.0f}),
        Explosion("enemy_missile_hit", {0.45f, 2200, 3000, 70, 0.55f, 0.0f}),
        Explosion("explosion_large_1", {1.6f, 5000, 900, 60, 0.85f, 0.18f}),
        Explosion("explosion_large_2", {1.9f, 6000, 700, 50, 0.85f, 0.22f}),
        // Wreckage tumbling away: a scatter of small metal ticks.
        Effect("debris",
               {Sine(1800).Fm(1.73f, 3).Shape(0.001f, 0.06f, 0.0f, 0.01f, 0.05f, 3),
                Sine(2400).Fm(2.31f, 3).At(0.07f).Shape(0.001f, 0.05f, 0.0f, 0.01f, 0.04f, 3)
                    .Gain(0.8f),
                Sine(1300).Fm(1.41f, 4).At(0.15f).Shape(0.001f, 0.07f, 0.0f, 0.01f, 0.05f, 3)
                    .Gain(0.7f),
                Sine(2900).Fm(3.1f, 2).At(0.26f).Shape(0.001f, 0.04f, 0.0f, 0.01f, 0.03f, 3)
                    .Gain(0.5f),
                Noise(30000).HighPass(4000).Shape(0.001f, 0.1f, 0.1f, 0.2f, 0.1f).Gain(0.15f)},
               0.35f),
    };
}

}  // namespace

std::vector<SoundPreset> CombatEffects() {
    std::vector<SoundPreset> all;
    for (auto* group : {FleetGuns, StructureGuns, EnemyGuns, HitsAndExplosions}) {
        auto part = group();
        all.insert(all.end(), std::make_move_iterator(part.begin()),
                   std::make_move_iterator(part.end()));
    }
    return all;
}

}  // namespace game::audio
