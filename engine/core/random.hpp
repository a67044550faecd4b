#pragma once
// The one shared random generator (xorshift128). Game code re-seeds it at fixed points,
// which makes enemy counts, ship kinds and names repeatable.
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

class Random {
public:
    static void InitState(std::int32_t seed);

    // Uniform integer in [a, b); a when a == b; for a > b, in (b, a].
    static int Range(int a, int b);
    // Uniform float in [a, b]; either end may come out.
    static float Range(float a, float b);
    // Uniform float in [0, 1].
    static float Value();

    static Quat RotationUniform();
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
    static Vec2 InsideUnitCircle();
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float satMin = 0.0f,
                          float satMax = 1.0f, float valMin = 0.0f, float valMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f);

    struct State {
        std::uint32_t s0, s1, s2, s3;
    };
    static State GetState();
    static void SetState(State s);

private:
    static std::uint32_t Next();
    static inline State state_{123456789u, 362436069u, 521288629u, 88675123u};
};

// Colour from hue, saturation and value, all in [0, 1].
Color HSVToRGB(float h, float s, float v);
void RGBToHSV(Color c, float& h, float& s, float& v);

// Two-dimensional Perlin noise in [0, 1].
float PerlinNoise(float x, float y);

}  // namespace engine
