// "Ark of Embers": A minor at a walking pace, eighth-note arpeggios and a steady kick; a
// half-lit bridge through D minor and B flat before the theme returns.
#include "game/audio/instruments.hpp"
#include "game/audio/music_tracks.hpp"

namespace game::audio {

engine::synth::Song ArkOfEmbers() {
    engine::synth::Song song;
    song.title = "Ark of Embers";
    song.artist = kMusicArtist;
    song.bpm = 100.0f;
    song.echoSteps = 3.0f;
    song.lanes = {
        Pad('P', "x-------x-------", 1600.0f),
        Arp('A', "0.1.2.1.3.1.2.1."),
        Bass('B', "0---0---0---0-2-"),
        SoftLead('L'),
        Bell('E'),
        Kick('K', "x.......x.x.....", "x.......x.x.x.x."),
        Snare('S', "....x.......x...", "....x.......xxXX"),
        HiHat('H', "x.x.x.x.x.x.x.x."),
    };
    song.sections = {
        {"intro", "Am F C G", {}},
        {"theme", "Am F C G Am F C Esus4,E",
         {"E5*4 A5*4 G5*2 E5*2 C5*4 | F5*6 E5*2 C5*8 | E5*4 G5*4 C6*4 B5*4 | D5*12 .*4 |"
          "E5*4 A5*4 B5*2 C6*2 B5*4 | A5*6 G5*2 F5*8 | G5*4 E5*4 C5*4 E5*4 | A5*8 G#5*8"}},
        {"lift", "F G Em Am F G Asus4 A",
         {"C6*8 A5*8 | B5*8 G5*8 | G5*4 B5*4 E6*8 | C6*8 A5*8 |"
          "A5*4 C6*4 F6*8 | D6*4 B5*4 G5*8 | D6*8 E6*8 | C#6*16"}},
        {"bridge", "Dm Am Bb F Dm Am E E7",
         {"F5*8 A5*8 | E5*16 | D5*8 F5*8 | C5*16 | A5*8 D6*8 | C6*8 E6*8 | B5*8 G#5*8 |"
          "D6*8 B5*8"}},
    };
    song.arrangement = {
        {0, "PA", 1},      {1, "PAB", 1},     {1, "PABLKH", 1},   {2, "PABLKSH", 1},
        {3, "PBE", 1},     {1, "PABLKSH", 1}, {2, "PABLEKSH", 1}, {0, "PAK", 1},
    };
    return song;
}

}  // namespace game::audio
