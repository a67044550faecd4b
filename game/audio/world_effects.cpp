// Loot, powerups, the bosses' special moves, the planet and the story moments. Rewards are
// bright and in tune (they are heard hundreds of times and should stay pleasant); the story
// moments are long and wide.
#include <cmath>

#include "game/audio/effect_presets.hpp"
#include "game/audio/tone_builder.hpp"

namespace game::audio {
namespace {

using engine::synth::SoundPreset;

// Layers that sound one tune together carry the same step list and the same interval, each from
// its own base pitch. Both layers of the coin step by {0, 5} at 0.06, and both layers of the
// powerup pickup share five steps at 0.05. Change a list or an interval in every layer that
// repeats it, or the layers drift apart in pitch or time.
std::vector<SoundPreset> Loot() {
    // Steps are semitones above the layer's base pitch. For the coin, 987.8 Hz raised by 5 gives
    // 987.8 * 2^(5/12), about 1318.5 Hz, and the quieter sine does the same an octave higher from
    // 1975.5. The pickup's {0, 4, 7, 12, 16} is a major chord spread upwards, from 523.3 Hz to
    // about 1318.6 Hz.
    return {
        // B5 then E6: the rising fourth every coin game has taught players to love.
        Effect("coin",
               {Square(987.8f).Pulse(0.25f).Steps({0, 5}, 0.06f)
                    .Shape(0.001f, 0.1f, 0.5f, 0.2f, 0.15f).LowPass(7000),
                Sine(1975.5f).Steps({0, 5}, 0.06f).Shape(0.001f, 0.1f, 0.3f, 0.2f, 0.15f)
                    .Gain(0.3f)},
               0.42f),
        Effect("mineral",
               {Sine(1760).Fm(3.5f, 2).Shape(0.001f, 0.4f, 0.0f, 0.02f, 0.4f, 3),
                Sine(2637).At(0.05f).Fm(2, 1).Shape(0.001f, 0.3f, 0.0f, 0.02f, 0.3f, 3)
                    .Gain(0.6f)},
               0.4f, 0.0f, Echo(0.07f, 0.3f, 0.3f)),
        Effect("powerup_pickup",
               {Triangle(523.3f).Steps({0, 4, 7, 12, 16}, 0.05f)
                    .Shape(0.002f, 0.1f, 0.6f, 0.25f, 0.3f),
                Square(523.3f).Pulse(0.125f).Steps({0, 4, 7, 12, 16}, 0.05f).LowPass(4000)
                    .Shape(0.002f, 0.1f, 0.5f, 0.25f, 0.3f).Gain(0.3f)},
               0.5f, 0.0f, Echo(0.1f, 0.3f, 0.3f)),
        // A shot cracks an augment orb open: a glassy snap and a bright shimmer spilling down.
        Effect("augment_orb_burst",
               {Noise(24000).BandPass(5200, 1800, 2.0f, 0.12f).Shape(0.001f, 0.05f, 0.0f, 0.01f, 0.06f)
                    .Gain(0.7f),
                Sine(2093).To(1046.5f, 0.25f).Fm(1.5f, 1.2f).Shape(0.001f, 0.15f, 0.3f, 0.1f, 0.25f, 3),
                Triangle(3136).At(0.03f).Steps({0, -5, -12}, 0.05f).Shape(0.001f, 0.1f, 0.2f, 0.12f, 0.2f)
                    .Gain(0.35f)},
               0.45f, 0.0f, Echo(0.06f, 0.25f, 0.3f)),
        Effect("augment_start",
               {Saw(280).To(560, 0.5f).Unison(5, 25).LowPass(500, 5000, 1.5f, 0.5f)
                    .Shape(0.15f, 0.2f, 0.7f, 0.5f, 0.4f),
                Sine(560).Steps({0, 7, 12}, 0.15f).Fm(2, 0.8f).Shape(0.01f, 0.2f, 0.6f, 0.5f, 0.4f)
                    .Gain(0.5f)},
               0.55f),
    };
}

// The shield rings like a great bell when struck: low, inharmonic and long.
SoundPreset ShieldClang(std::string name, float hz, float ratio) {
    // The second partial sits at 2.01 times the base instead of an exact octave, so at 200 Hz it
    // lands on 402 rather than 400 and the two never quite fuse. The same ratio drives the
    // frequency modulation of both sines, with less depth on the upper one; a ratio that is not a
    // whole number is what keeps the ring inharmonic. The noise burst is the strike itself and
    // does not depend on either argument.
    return Effect(std::move(name),
                  {Sine(hz).Fm(ratio, 8).Shape(0.001f, 0.8f, 0.0f, 0.02f, 0.6f, 3),
                   Sine(hz * 2.01f).Fm(ratio, 3).Shape(0.001f, 0.4f, 0.0f, 0.02f, 0.4f, 3)
                       .Gain(0.4f),
                   Noise(30000).BandPass(2000, 0, 1.2f).Shape(0.001f, 0.03f, 0.0f, 0.02f, 0.05f)
                       .Gain(0.4f)},
                  0.55f, 0.0f, Echo(0.09f, 0.3f, 0.25f));
}

// Sweeps that open and close a powerup: the same sound forwards and backwards.
SoundPreset Shimmer(std::string name, float from, float to, float level) {
    // Swapping from and to reverses the pitch sweep alone; the envelopes, the modulation and the
    // echo are the same in both directions. The triangle doubles both ends, so it stays an octave
    // above the sine all the way: 300 to 1200 is shadowed by 600 to 2400.
    return Effect(std::move(name),
                  {Sine(from).To(to, 0.6f).Unison(3, 12).Fm(2, 1.5f)
                       .Shape(0.1f, 0.3f, 0.7f, 0.6f, 0.5f),
                   Triangle(from * 2).To(to * 2, 0.6f).Shape(0.1f, 0.3f, 0.5f, 0.6f, 0.4f)
                       .Gain(0.3f)},
                  level, 0.0f, Echo(0.12f, 0.4f, 0.35f));
}

// Random pitch jumps for an electric build-up, the same on every run.
std::vector<float> Crackle(int count, std::uint64_t seed) {
    // Holds one semitone offset per step, in playing order; a count of zero or less leaves it
    // empty.
    std::vector<float> steps;
    // The generator's state is local and starts from the seed, so equal arguments give an equal
    // list whatever else has run before.
    std::uint64_t x = seed;
    for (int i = 0; i < count; ++i) {
        // A linear congruential step, relying on unsigned 64-bit arithmetic wrapping round. It
        // runs before the value is used, so the seed itself never becomes a step. Changing either
        // constant changes the sound of every list made here.
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        // The low bits of such a generator repeat after short cycles, so the upper 31 are used
        // instead. The remainder is 0 to 24, and taking off 6 gives whole semitones from -6 to 18,
        // leaning upwards. With seed 7 the first state shifts down to 1059165278, whose remainder
        // is 3, so the first step is -3.
        steps.push_back(static_cast<float>((x >> 33) % 25) - 6.0f);
    }
    return steps;
}

// The shield sounds come from the two helpers above, so a change there reaches all four clangs or
// both shimmers at once. The damage buff is written out twice instead: its start rises from 110 to
// 220 Hz while the filter opens, and its end falls from 220 to 90 while the filter closes.
std::vector<SoundPreset> Powerups() {
    // In the bolt charge, 75 crackle steps of 0.02 each add up to 1.5, the length of the pitch
    // sweep and of the noise filter's sweep beside it. Lengthen one and the others must follow: a
    // charge of 2.0 would need 100 steps.
    return {
        // The one the planet plays when its shield turns a hit, and three for a random pick.
        ShieldClang("shield_clang", 200, 1.73f),
        ShieldClang("shield_clang_1", 180, 1.4f),
        ShieldClang("shield_clang_2", 220, 2.3f),
        ShieldClang("shield_clang_3", 150, 3.1f),
        Shimmer("shield_start", 300, 1200, 0.5f),
        Shimmer("shield_end", 1200, 300, 0.45f),
        Effect("damage_buff_start",
               {Saw(110).To(220, 0.5f).Unison(4, 35).LowPass(300, 3000, 3, 0.5f).Sub(0.4f)
                    .Shape(0.05f, 0.3f, 0.7f, 0.5f, 0.4f),
                Square(220).Steps({0, 7, 12}, 0.12f).LowPass(2500)
                    .Shape(0.01f, 0.2f, 0.5f, 0.5f, 0.3f).Gain(0.4f)},
               0.5f, 0.4f),
        Effect("damage_buff_end",
               {Saw(220).To(90, 0.6f).Unison(4, 35).LowPass(3000, 250, 2, 0.6f)
                    .Shape(0.01f, 0.3f, 0.6f, 0.5f, 0.4f)},
               0.5f, 0.3f),
        Effect("gamma_bomb",
               {Sine(80).To(20, 2.0f).Sub(0.5f).Shape(0.02f, 0.5f, 0.8f, 0.8f, 1.5f),
                Noise(30000).LowPass(8000, 100, 0.8f, 2.5f).Shape(0.02f, 0.4f, 0.7f, 0.6f, 2.0f, 3),
                Saw(40).Unison(3, 40).LowPass(400).Shape(0.3f, 0.5f, 0.7f, 1.0f, 1.2f).Gain(0.5f)},
               0.95f, 0.5f, Echo(0.25f, 0.4f, 0.3f, 0.6f)),
        Effect("bolt_charge",
               {Square(180).To(600, 1.5f).Steps(Crackle(75, 7), 0.02f).HighPass(400)
                    .Shape(1.0f, 0.3f, 0.8f, 1.5f, 0.1f),
                Noise(30000).BandPass(3000, 6000, 2, 1.5f).Shape(1.2f, 0.2f, 0.8f, 1.5f, 0.1f)
                    .Gain(0.3f)},
               0.45f, 0.3f),
        Effect("bolt_hit",
               {Noise(44100).HighPass(1500).Shape(0.001f, 0.05f, 0.2f, 0.01f, 0.2f, 4),
                Square(2000).To(300, 0.08f).Steps({0, 9, -4, 12, 3}, 0.016f)
                    .Shape(0.001f, 0.06f, 0.2f, 0.08f, 0.06f).Gain(0.5f),
                Sine(120).To(40, 0.2f).Shape(0.001f, 0.1f, 0.3f, 0.1f, 0.1f)},
               0.65f, 0.5f),
    };
}

// Moves that several bosses share stand here beside a few that belong to one boss. The burn is the
// one entry wrapped in Looped, because it has to last as long as the attack does.
std::vector<SoundPreset> BossMoves() {
    // The teleport is two mirrored sweeps: 300 to 1800 Hz over 0.35, then 1800 back to 300
    // starting at 0.35. The second layer's start must equal the first one's sweep time, or the
    // turn at the top gains a gap or an overlap.
    return {
        Effect("teleport",
               {Sine(300).To(1800, 0.35f).Vibrato(14, 2).Fm(1, 0.5f)
                    .Shape(0.02f, 0.1f, 0.8f, 0.33f, 0.05f),
                Sine(1800).To(300, 0.35f).At(0.35f).Vibrato(14, 2).Fm(1, 0.5f)
                    .Shape(0.02f, 0.1f, 0.8f, 0.3f, 0.1f)},
               0.45f, 0.0f, Echo(0.08f, 0.3f, 0.3f)),
        Effect("rod_release",
               {Sine(140).To(60, 0.08f).Shape(0.001f, 0.06f, 0.0f, 0.08f, 0.05f),
                Noise(30000).BandPass(1200, 400, 1.2f).Shape(0.01f, 0.1f, 0.5f, 0.15f, 0.15f)
                    .Gain(0.6f)},
               0.5f),
        Effect("rod_active",
               {Saw(80).To(160, 0.5f).Unison(3, 20).LowPass(200, 1500, 2, 0.5f)
                    .Shape(0.2f, 0.2f, 0.8f, 0.5f, 0.3f),
                Sine(640).At(0.3f).Shape(0.05f, 0.2f, 0.5f, 0.2f, 0.3f).Gain(0.2f)},
               0.5f),
        Effect("drone_release",
               {Triangle(400).To(900, 0.3f).Vibrato(25, 0.8f).Shape(0.01f, 0.1f, 0.7f, 0.3f, 0.2f),
                Noise(44100).HighPass(3000).Shape(0.01f, 0.1f, 0.3f, 0.2f, 0.1f).Gain(0.2f)},
               0.45f),
        // Vendetta's drones dive at the planet with a falling whine.
        Effect("drone_attack",
               {Saw(1200).To(400, 0.5f).Unison(2, 30).BandPass(2000, 700, 2, 0.5f)
                    .Shape(0.02f, 0.2f, 0.7f, 0.45f, 0.15f),
                Noise(30000).BandPass(3000, 1000, 1.5f, 0.5f).Shape(0.05f, 0.2f, 0.5f, 0.4f, 0.15f)
                    .Gain(0.3f)},
               0.45f),
        // Vivoz burning the planet, looped while the attack lasts: a low roar over a hiss.
        Looped(Effect("vivoz_burn_loop",
                      {Noise(6000).LowPass(1400, 0, 1.4f).Shape(0.05f, 0.1f, 0.9f, 2.0f, 0.05f),
                       Saw(55).Unison(3, 30).LowPass(500).Vibrato(6, 0.3f)
                           .Shape(0.05f, 0.1f, 0.9f, 2.0f, 0.05f).Gain(0.5f),
                       Noise(30000).BandPass(2500, 0, 2).Shape(0.05f, 0.1f, 0.6f, 2.0f, 0.05f)
                           .Gain(0.25f)},
                      0.45f, 0.3f),
               1.5f),
        Effect("invulnerable_on",
               {Sine(110).To(220, 0.2f).Fm(0.5f, 3).Shape(0.02f, 0.2f, 0.7f, 0.3f, 0.5f),
                Sine(440).Fm(2, 1).Shape(0.05f, 0.2f, 0.4f, 0.3f, 0.4f).Gain(0.3f)},
               0.5f),
        Effect("invulnerable_off",
               {Noise(44100).HighPass(4000).Shape(0.001f, 0.1f, 0.2f, 0.02f, 0.3f, 3).Gain(0.6f),
                Sine(900).Fm(3.7f, 4).Shape(0.001f, 0.3f, 0.0f, 0.02f, 0.3f, 3),
                Sine(440).To(220, 0.3f).Shape(0.005f, 0.2f, 0.3f, 0.2f, 0.2f).Gain(0.4f)},
               0.5f),
    };
}

// A warm chord whose notes come in one after another over a rising shimmer.
SoundPreset Respawn() {
    // Only the shimmer, climbing two octaves from 260 to 1040 Hz, goes through Effect; the chord
    // is added to the finished preset afterwards. Anything Effect might do to the layers it is
    // handed would therefore not reach the four notes.
    SoundPreset p = Effect("respawn", {Sine(260).To(1040, 1.2f).Fm(2, 1)
                                           .Shape(0.2f, 0.5f, 0.4f, 1.2f, 1.0f).Gain(0.4f)},
                           0.55f, 0.0f, Echo(0.2f, 0.35f, 0.3f));
    // A major chord with its octave, in semitones above the root. The loop below has its own fixed
    // bound of 4, so change the two together.
    const float semis[] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i) {
        // Equal temperament: twelve semitones double the frequency. From the root of 261.63 Hz the
        // offsets give about 261.6, 329.6, 392.0 and 523.3 Hz.
        const float hz = 261.63f * std::exp2(semis[i] / 12.0f);
        // Each note starts 0.1 after the one before, at 0, 0.1, 0.2 and 0.3, with the same
        // envelope, so they also fade in that order.
        p.layers.push_back(
            Triangle(hz).At(0.1f * i).Shape(0.3f, 0.5f, 0.6f, 1.2f, 1.0f).Gain(0.6f));
    }
    return p;
}

// The big blasts are built from a few layers that split the range between them: bright noise for
// the crack, filtered noise for the body and a falling sine for the weight. Layers meant to strike
// together share a start time.
std::vector<SoundPreset> PlanetAndStory() {
    // In the field clear, the swell's filter sweep takes 0.35 and the three boom layers all start
    // at 0.35, so those numbers move together. In the win tune the steps are 0.11 apart, so the
    // bell at 0.33 falls on the fourth note; its 1568 Hz is two octaves above the opening 392.
    return {
        Effect("planet_explosion",
               {Noise(44100).HighPass(2000).Shape(0.001f, 0.05f, 0.0f, 0.02f, 0.15f, 3).Gain(0.6f),
                Noise(30000).LowPass(9000, 150, 0.8f, 3.0f).Shape(0.005f, 0.3f, 0.7f, 0.3f, 3.0f, 3),
                Noise(300).LowPass(600).Shape(0.05f, 0.5f, 0.8f, 0.5f, 3.5f).Gain(0.9f),
                Sine(55).To(18, 2.5f).Sub(0.5f).Shape(0.002f, 0.3f, 0.8f, 0.3f, 2.5f)},
               1.0f, 0.5f, Echo(0.3f, 0.45f, 0.35f, 0.6f)),
        Respawn(),
        // The whole field swept clear at once: a rushing swell, then a deep, wide boom.
        Effect("field_clear_blast",
               {Noise(30000).BandPass(300, 5000, 1.5f, 0.35f).Shape(0.3f, 0.05f, 0.9f, 0.35f, 0.1f)
                    .Gain(0.5f),
                Noise(30000).LowPass(7000, 150, 0.8f, 2.0f).At(0.35f)
                    .Shape(0.001f, 0.2f, 0.6f, 0.2f, 2.0f, 3),
                Noise(500).LowPass(700).At(0.35f).Shape(0.01f, 0.3f, 0.7f, 0.3f, 2.2f).Gain(0.8f),
                Sine(60).To(22, 1.2f).Sub(0.4f).At(0.35f).Shape(0.001f, 0.2f, 0.7f, 0.2f, 1.4f)},
               0.9f, 0.45f, Echo(0.22f, 0.35f, 0.3f, 0.5f)),
        // G4 C5 E5 G5 and a bell on top.
        Effect("level_won",
               {Square(392).Pulse(0.25f).Steps({0, 5, 9, 12}, 0.11f).LowPass(5000)
                    .Shape(0.002f, 0.1f, 0.6f, 0.7f, 0.4f),
                Triangle(196).Steps({0, 5, 9, 12}, 0.11f).Shape(0.002f, 0.1f, 0.6f, 0.7f, 0.4f)
                    .Gain(0.5f),
                Sine(1568).At(0.33f).Fm(3.5f, 2).Shape(0.001f, 0.6f, 0.0f, 0.02f, 0.6f, 3)
                    .Gain(0.5f)},
               0.6f, 0.0f, Echo(0.14f, 0.3f, 0.25f)),
        // The signal before a new wave: a sonar ping that rings out.
        Effect("level_beacon",
               {Sine(880).Fm(2, 1).Shape(0.002f, 0.8f, 0.0f, 0.02f, 0.8f, 3),
                Sine(440).Shape(0.002f, 0.5f, 0.0f, 0.02f, 0.5f, 3).Gain(0.3f)},
               0.5f, 0.0f, Echo(0.25f, 0.45f, 0.45f)),
        Effect("satellite_explosion",
               {Noise(30000).LowPass(4000, 200, 0.8f, 0.9f).Shape(0.001f, 0.1f, 0.5f, 0.05f, 0.9f, 3),
                Sine(1300).Fm(1.73f, 5).Shape(0.001f, 0.3f, 0.0f, 0.01f, 0.3f, 3).Gain(0.4f),
                Sine(90).To(30, 0.5f).Shape(0.001f, 0.1f, 0.5f, 0.1f, 0.4f)},
               0.75f, 0.4f),
        Effect("ark_launch_start",
               {Saw(110).To(440, 3.0f).Unison(6, 30).LowPass(200, 6000, 1.2f, 3.0f)
                    .Shape(2.5f, 0.3f, 0.9f, 3.0f, 0.5f),
                Sine(55).Shape(1.5f, 0.3f, 0.8f, 3.0f, 0.5f).Gain(0.6f),
                Noise(30000).BandPass(500, 5000, 1.5f, 3.0f).Shape(2.0f, 0.3f, 0.8f, 3.0f, 0.4f)
                    .Gain(0.25f)},
               0.65f),
        Effect("ark_launch_flash",
               {Noise(44100).HighPass(2000).Shape(0.001f, 0.3f, 0.3f, 0.1f, 1.2f, 3).Gain(0.5f),
                Sine(1320).Fm(1.5f, 3).Shape(0.001f, 1.5f, 0.0f, 0.02f, 1.5f, 3),
                Sine(70).To(30, 1.0f).Shape(0.001f, 0.3f, 0.6f, 0.2f, 1.0f).Gain(0.8f)},
               0.8f, 0.0f, Echo(0.2f, 0.4f, 0.3f)),
    };
}

}  // namespace

// Joins the four groups into one list, in the order they are named below. Nothing here checks for
// repeated names, so a new effect needs a name that no other group uses.
std::vector<SoundPreset> WorldEffects() {
    std::vector<SoundPreset> all;
    // The braces form a list of function pointers, which works only while all four functions have
    // the same signature; giving one of them a parameter stops this from compiling.
    for (auto* group : {Loot, Powerups, BossMoves, PlanetAndStory}) {
        // The group's list needs a name of its own, since the iterators below point into it and it
        // must outlive the insert. Its presets are moved out rather than copied, so it must not be
        // read afterwards.
        auto part = group();
        all.insert(all.end(), std::make_move_iterator(part.begin()),
                   std::make_move_iterator(part.end()));
    }
    return all;
}

}  // namespace game::audio
