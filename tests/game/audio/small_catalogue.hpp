#pragma once
// A small catalogue of the game's own sounds: a handful of effects and the opening
// sections of two tracks, quick enough to render in full.
#include <vector>

#include "engine/audio/synth/song.hpp"
#include "engine/audio/synth/sound_preset.hpp"
#include "game/audio/effect_presets.hpp"
#include "game/audio/music_tracks.hpp"

namespace game::testing {

struct SmallCatalogue {
    std::vector<engine::synth::SoundPreset> effects;
    std::vector<engine::synth::Song> songs;
};

inline SmallCatalogue Small() {
    SmallCatalogue c;
    const auto all = audio::AllEffects();
    c.effects.assign(all.begin(), all.begin() + 8);
    for (engine::synth::Song song : audio::MusicSongs()) {
        if (c.songs.size() == 2) break;
        song.arrangement.resize(1);
        c.songs.push_back(std::move(song));
    }
    return c;
}

}  // namespace game::testing
