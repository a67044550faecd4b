// "Low Orbit": the opening track. D minor with a Dorian lift; the flute enters on the
// second verse, a bell interlude clears the air before the last verse.
#include "game/audio/instruments.hpp"
#include "game/audio/music_tracks.hpp"

namespace game::audio {

engine::synth::Song LowOrbit() {
    engine::synth::Song song;
    song.title = "Low Orbit";
    song.artist = kMusicArtist;
    song.bpm = 80.0f;
    song.lanes = {
        Pad('P', "x---------------"),
        Arp('A', "0-1-2-3-4-3-2-1-"),
        Bass('B', "0-------0---1---"),
        Flute('L'),
        Bell('E'),
        Kick('K', "x.........x.....", "x.........x...x."),
        Snare('S', "....x.......x...", "....x.......x.oX"),
        HiHat('H', "o.x.o.x.o.x.o.x."),
    };
    song.sections = {
        {"intro", "Dm9 Bbmaj7 Fadd9 Csus2", {}},
        {"verse", "Dm9 Bbmaj7 Fadd9 C Dm9 Gm7 Bbmaj7 Asus4,A",
         {"A4*4 C5*2 D5*2 E5*6 D5*2 | F5*8 E5*4 D5*4 | C5*6 A4*2 G4*4 A4*4 | E4*12 .*4 |"
          "A4*4 C5*2 D5*2 E5*4 F5*4 | G5*6 F5*2 D5*8 | F5*4 E5*4 D5*4 C5*4 | D5*8 C#5*8"}},
        {"chorus", "Gm7 Am7 Bbmaj7 C Gm7 Am7 Bbmaj7 A7sus4",
         {"Bb4*4 D5*4 F5*8 | E5*4 C5*4 A4*8 | D5*6 F5*2 A5*8 | G5*8 E5*4 C5*4 |"
          "Bb4*4 D5*4 G5*8 | A5*4 G5*4 E5*8 | F5*4 D5*4 Bb4*4 D5*4 | E5*16"}},
        {"interlude", "Bbmaj7 Fadd9 Gm7 Asus4",
         {"D6*2 .*6 A5*2 .*6 | F6*2 .*6 C6*2 .*6 | Bb5*2 .*6 D6*2 .*6 | E6*4 .*4 D6*4 .*4"}},
    };
    song.arrangement = {
        {0, "PA", 1},      {1, "PAB", 1},     {1, "PABLKH", 1},   {2, "PABLKSH", 1},
        {3, "PE", 1},      {1, "PABLKSH", 1}, {2, "PABLEKSH", 1}, {0, "PA", 1},
    };
    return song;
}

}  // namespace game::audio
