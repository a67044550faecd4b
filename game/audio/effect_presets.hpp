#pragma once
// The game's sound effects as synthesiser presets, by the names game code plays them by.
#include <vector>

#include "engine/audio/synth/sound_preset.hpp"

namespace game::audio {

// Guns of the fleet, the structures and the enemies; hits, explosions and debris.
std::vector<engine::synth::SoundPreset> CombatEffects();
// Loot, powerups, the bosses' special moves, the planet, satellites and the story.
std::vector<engine::synth::SoundPreset> WorldEffects();
// Menus, shops, cargo and the dialogue box.
std::vector<engine::synth::SoundPreset> InterfaceEffects();
// Vivoz's orb ring and orb bullets, the asteroids' arrival and break-up.
std::vector<engine::synth::SoundPreset> VivozEffects();
// Zirud's rod laser, main laser and gun.
std::vector<engine::synth::SoundPreset> ZirudEffects();
// Vendetta's own attacks.
std::vector<engine::synth::SoundPreset> VendettaEffects();
// Vivoz Reborn: its laser, orb rings, rods and drones, and the broken boss.
std::vector<engine::synth::SoundPreset> RebornEffects();

// All of the above, in that order.
std::vector<engine::synth::SoundPreset> AllEffects();

}  // namespace game::audio
