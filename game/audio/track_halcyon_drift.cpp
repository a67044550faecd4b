// "Halcyon Drift": F Lydian (the raised fourth keeps it floating), slow, with electric
// piano and bells; a turn to B flat in the middle section darkens it for a moment.
#include "game/audio/instruments.hpp"
#include "game/audio/music_tracks.hpp"

namespace game::audio {

engine::synth::Song HalcyonDrift() {
    engine::synth::Song song;
    song.title = "Halcyon Drift";
    song.artist = kMusicArtist;
    song.bpm = 70.0f;
    song.reverbRoom = 0.75f;
    song.lanes = {
        Pad('P', "x---------------", 1100.0f),
        Keys('N', "x-------x-----.."),
        Bass('B', "0-----------1---"),
        Flute('L'),
        Bell('E'),
        Kick('K', "x.......x......."),
        Rim('S', "....x.......x..."),
        HiHat('H', "..x...x...x...x."),
        Shaker('R', "o.o.o.o.o.o.o.o."),
    };
    song.sections = {
        {"intro", "Fmaj7 G6 Fmaj7 G6", {}},
        {"theme", "Fmaj7 G6 Em7 Am7 Dm9 G6 Cmaj7 Cmaj7",
         {"A5*6 G5*2 E5*8 | D5*4 E5*4 G5*8 | B5*6 A5*2 G5*4 E5*4 | C6*8 .*8 |"
          "F5*4 A5*4 C6*4 E6*4 | D6*8 B5*8 | C6*6 B5*2 G5*8 | E5*16"}},
        {"rise", "Am7 Em7 Fmaj7 Cmaj7 Dm7 Em7 Fmaj9 G6",
         {"E5*4 G5*4 A5*8 | B5*4 G5*4 E5*8 | A5*4 C6*4 E6*6 D6*2 | C6*16 |"
          "D6*4 C6*4 A5*8 | G5*4 B5*4 E6*8 | G6*6 E6*2 C6*8 | B5*8 D6*8"}},
        {"shadow", "Bbmaj7 Fmaj7 Bbmaj7 G6",
         {"D6*2 .*2 F6*2 .*2 A6*4 .*4 | C6*16 | D6*2 .*2 F6*2 .*2 Bb6*4 .*4 | B5*16"}},
    };
    song.arrangement = {
        {0, "PN", 1},      {1, "PNE", 1},        {1, "PNBLR", 1},     {2, "PNBLKSHR", 1},
        {3, "PE", 1},      {1, "PNBLEKSHR", 1},  {2, "PNBLKSHR", 1},  {0, "PNE", 1},
    };
    return song;
}

}  // namespace game::audio
