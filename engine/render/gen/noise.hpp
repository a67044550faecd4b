#pragma once
// Seeded gradient noise in three dimensions, optionally periodic in x and y so that
// textures made from it tile without seams.
#include <array>
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine::gen {

class Noise3 {
public:
    explicit Noise3(std::int32_t seed);

    // Gradient noise in about [-1, 1]. With a period above 0, x and y repeat every
    // `period` units.
    float Sample(Vec3 p, int period = 0) const;
    // Octaves of Sample, each twice the frequency and half the amplitude; about [-1, 1].
    float Fbm(Vec3 p, int octaves, int period = 0) const;
    // 1 - |noise| folded into sharp crests (mountain ridges, cracks); [0, 1].
    float Ridged(Vec3 p, int octaves) const;

private:
    float Grad(int ix, int iy, int iz, Vec3 f) const;
    std::array<std::uint8_t, 512> perm_{};
};

}  // namespace engine::gen
