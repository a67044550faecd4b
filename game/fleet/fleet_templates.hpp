#pragma once
// The fleet's content: ship models by cargo-space level, thrusters by move-speed level,
// hull textures by hits-taken level, weapons by damage level, the augments, the living and
// knocked-out hull materials, the hit sounds and the marker of ship 0.
//
// A ship model's own object carries the hull; its direct children named "ThrustPoint"
// take the side thrusters, and its children tagged "Effect" (engine glow and exhaust) go
// dark with the ship.
#include <array>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/prefab.hpp"
#include "game/audio/sound_library.hpp"
#include "game/fleet/weapon_man.hpp"

namespace game::fleet_templates {

std::vector<engine::Prefab> ShipModels();
std::vector<engine::Prefab> Thrusters();
std::vector<engine::TexturePtr> HullTextures();
// 0 alive, 1 knocked out.
std::array<engine::MaterialPtr, 2> ShipMaterials();
engine::Prefab ShipMarker();
std::vector<SoundRef> HitSounds();

std::vector<WeaponMan::Weapon> Weapons();
std::vector<WeaponMan::BulletAugment> Augments();
// Played when an augment starts.
SoundRef AugmentSound();

}  // namespace game::fleet_templates
