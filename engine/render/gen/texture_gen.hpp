#pragma once
// Procedural textures from a seed. The surface textures tile seamlessly; the same seed
// always gives the same pixels.
#include <cstdint>
#include <vector>

#include "engine/render/texture.hpp"

namespace engine::gen {

// Cloudy noise blending `a` into `b`; `scale` is the number of features across the tile.
TexturePtr NoiseTexture(int size, std::int32_t seed, Color a, Color b, int scale = 4, int octaves = 5);

// Hull plating: panels split at random, each slightly different in shade, with dark
// seams, rivets and a little grime. `detail` is how many times the plate is split.
TexturePtr PanelTexture(int size, std::int32_t seed, Color base, Color seam, int detail = 4);

// Worn stripes at `angleDegrees` alternating between the colours (tier markings, hazard
// paint); `count` stripes cross the tile, rounded so the pattern still tiles.
TexturePtr StripeTexture(int size, std::int32_t seed, const std::vector<Color>& colors, int count = 6,
                         float angleDegrees = 45.0f);

// White with alpha falling off from the centre: glow sprites and particles.
TexturePtr RadialGlow(int size = 64, float falloff = 2.0f);

// A soft halo whose brightest band sits at `limb` (share of the radius), for the
// atmosphere around a planet drawn as a sprite of the same centre.
TexturePtr AtmosphereHalo(int size = 128, float limb = 0.72f);

}  // namespace engine::gen
