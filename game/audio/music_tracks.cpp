/*
 * Builds the four songs afresh on each call, in playing order.
 */
#include "game/audio/music_tracks.hpp"

namespace game::audio {

std::vector<engine::synth::Song> MusicSongs() {
    return {LowOrbit(), HalcyonDrift(), ArkOfEmbers(), Tidelocked()};
}

}  // namespace game::audio
