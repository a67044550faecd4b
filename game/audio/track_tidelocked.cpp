// "Tidelocked": swung, lo-fi E major; electric piano carries it, a soft square lead sings
// over a lazy kick, and a break of keys and bass alone sits in the middle.
#include "game/audio/instruments.hpp"
#include "game/audio/music_tracks.hpp"

namespace game::audio {

engine::synth::Song Tidelocked() {
    engine::synth::Song song;
    song.title = "Tidelocked";
    song.artist = kMusicArtist;
    song.bpm = 88.0f;
    song.swing = 0.15f;
    song.reverbDamping = 0.65f;
    song.lanes = {
        Keys('N', "x-----x---x-----"),
        Pad('P', "x---------------", 900.0f),
        Bass('B', "0-----0-..2-----"),
        SoftLead('L'),
        Bell('E'),
        Kick('K', "x.....x...x.....", "x.....x...x...x."),
        Snare('S', "....x.......x...", "....x.......x.ox"),
        HiHat('H', "x.xox.xox.xox.xo"),
    };
    song.sections = {
        {"intro", "Emaj7 C#m7 Amaj7 B7sus4", {}},
        {"verse", "Emaj7 C#m7 Amaj7 B7sus4 Emaj7 C#m7 Amaj7 B7sus4",
         {"G#4*4 B4*4 D#5*6 B4*2 | E5*8 C#5*8 | C#5*4 E5*4 G#5*6 E5*2 | F#5*12 .*4 |"
          "B5*4 G#5*4 E5*4 D#5*4 | E5*6 C#5*2 B4*8 | A4*4 C#5*4 E5*4 G#5*4 | F#5*8 E5*8"}},
        {"hook", "G#m7 C#m7 F#m7 B7 G#m7 C#m7 Amaj7 B7sus4",
         {"D#5*4 F#5*4 B5*8 | G#5*4 E5*4 C#5*8 | A5*6 F#5*2 E5*8 | D#5*8 A5*8 |"
          "B5*4 D#6*4 F#6*8 | E6*8 C#6*8 | C#6*4 B5*4 G#5*8 | E5*16"}},
        {"break", "Amaj7 G#m7 F#m7 B7sus4", {}},
    };
    song.arrangement = {
        {0, "N", 1},        {1, "NBKH", 1},      {1, "NBLKSH", 1},    {2, "NBLPKSH", 1},
        {3, "NBP", 1},      {1, "NBLEKSH", 1},   {2, "NBLPEKSH", 1},  {0, "NP", 1},
    };
    return song;
}

}  // namespace game::audio
