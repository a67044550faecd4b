/*
 * Gathers the preset groups into one list, combat first, by calling each group's builder in turn
 * and moving its presets onto the end.
 */
#include "game/audio/effect_presets.hpp"

namespace game::audio {

std::vector<engine::synth::SoundPreset> AllEffects() {
    std::vector<engine::synth::SoundPreset> all = CombatEffects();
    for (auto* group : {WorldEffects, InterfaceEffects, VivozEffects, ZirudEffects, VendettaEffects,
                        RebornEffects}) {
        auto more = group();
        all.insert(all.end(), std::make_move_iterator(more.begin()),
                   std::make_move_iterator(more.end()));
    }
    return all;
}

}  // namespace game::audio
