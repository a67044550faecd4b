#pragma once
// The looks of the loot: a stamped gold coin, a cluster of raw crystal, a charge cell in a
// gyroscope cage and the augment orb with its halo. Meshes and materials are made once and
// shared by every copy, since a kill scatters several at a time.
#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {
class GameObject;
}

namespace game::loot_models {

// The loot models are authored small and drawn this much larger, so that a coin reads
// at the size the home view shows the field (about a third of an enemy ship).
inline constexpr float kModelScale = 1.8f;

// Every model is centred on its origin.
engine::MeshPtr CoinMesh();
engine::MeshPtr MineralMesh();
engine::MeshPtr PowerCellMesh();
// The orb is authored a fifth of its full size; it grows to five times that.
engine::MeshPtr OrbMesh();
engine::MeshPtr OrbHaloMesh();

// Lit metal and crystal whose _Color the pickup sets; the orb's skin takes an enemy texture.
enum class Surface { Coin, Mineral, PowerCell, OrbSkin };
engine::MaterialPtr LitMaterial(Surface surface);
// Additive and unlit: halos and trails.
engine::MaterialPtr GlowMaterial();

// A fading ribbon of `width` behind `o`, on a child "Trail".
void AddTrail(engine::GameObject& o, float width, float seconds);

// The halo colour of each augment (pierce, split, triple shot, burst on kill).
engine::Color AugmentColour(int augIndex);

}  // namespace game::loot_models
