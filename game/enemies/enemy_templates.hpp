#pragma once
// The enemies' authored content: the part templates of ordinary ships (each table ordered
// from weakest to strongest), the skins, the spawn and destroy effects and the destroy
// sounds. The spawner copies these into its tables when the main scene is built.
#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/scene/prefab.hpp"

namespace game {

// Cockpits: an Enemy with a hull model and its "WingPort", "TailPort" (and on some a
// "GunPort") children.
std::vector<engine::Prefab> CockpitTemplates();
// Wing sets: a WingManager of one of the four weapon kinds with its wing model.
std::vector<engine::Prefab> WingTemplates();
// Tails: a TailManager (or the teleporting TailTele) with its tail model.
std::vector<engine::Prefab> TailTemplates();

// Played where an enemy appears and where it dies.
engine::Prefab SpawnEffectTemplate();
engine::Prefab DestroyEffectTemplate();

// Enemy skins: skins cycle every ten levels; entry 4 + a is also the skin of the augment
// orb of bullet augment a, so at least 4 + bulletAugmentCount entries are made.
std::vector<engine::TexturePtr> EnemyTextures(int bulletAugmentCount);

// Sound library names of the death sounds of ordinary enemies and of boss-flagged ones.
std::vector<std::string> DestroyEffectSounds();
std::vector<std::string> DestroyBossEffectSounds();

}  // namespace game
