/*
 * Turns one static four-word xorshift state into numbers, rotations, points and colours. Next
 * advances the state, Value and the integer Range each shape one of its words, and the other draws
 * are built on those two. How many draws a call makes is part of its behaviour: one draw more or
 * less shifts whatever is drawn afterwards, until the state is seeded or restored. The colour
 * conversions and the Perlin noise use no state, so equal input gives equal output whatever has
 * been drawn before.
 */
#include "engine/core/random.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Random::InitState(std::int32_t seed) {
    // Spread the seed over the four words the way a linear congruential step does, so
    // neighbouring seeds give unrelated sequences.
    std::uint32_t x = static_cast<std::uint32_t>(seed);
    // The seed itself is the first word, and unsigned arithmetic wraps, so negative seeds work
    // too. Seed 0 gives 0, 1, 1812433254 for the first three words.
    state_.s0 = x;
    state_.s1 = x = 1812433253u * x + 1u;
    state_.s2 = x = 1812433253u * x + 1u;
    state_.s3 = 1812433253u * x + 1u;
    // Four zero words would make Next return zero for ever, so one bit must be set.
    if ((state_.s0 | state_.s1 | state_.s2 | state_.s3) == 0) state_.s3 = 1u;
}

std::uint32_t Random::Next() {
    // t has to be taken from the oldest word before the words move down and overwrite it.
    std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int Random::Range(int a, int b) {
    // Equal ends return without a draw, so the sequence does not advance; it also keeps the span
    // from being zero in the modulo.
    if (a == b) return a;
    const std::uint32_t r = Next();
    if (a < b) {
        // The 64-bit difference holds even the widest range, from the lowest int to the highest.
        // With a = 3, b = 7 and r = 10 the span is 4 and the result 3 + 2 = 5.
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
        return static_cast<int>(a + static_cast<std::int64_t>(r % span));
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(a) - b);
    // Counts down from a, so b stays excluded: a = 7, b = 3 and r = 10 give 7 - 2 = 5.
    return static_cast<int>(a - static_cast<std::int64_t>(r % span));
}

// The mask keeps 23 bits, which a float holds exactly, and the divisor is the mask's own value, so
// both 0 and 1 can come out.
float Random::Value() { return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f; }

// Makes one draw even when a == b, unlike the integer version.
float Random::Range(float a, float b) { return a + (b - a) * Value(); }

Quat Random::RotationUniform() {
    // Shoemake's uniform unit quaternion.
    const float u1 = Value();
    const float u2 = Value() * 2.0f * kPi;
    const float u3 = Value() * 2.0f * kPi;
    // The squares of a and b add up to (1 - u1) + u1 = 1, so normalize has only rounding to
    // remove.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return glm::normalize(Quat(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3)));
}

Vec3 Random::OnUnitSphere() {
    // Slices of equal height cut equal areas from a sphere, so a uniform z gives a uniform point.
    const float z = Range(-1.0f, 1.0f);
    const float phi = Value() * 2.0f * kPi;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 gives radius 0.5,
// and that half-size ball holds one eighth of the volume.
Vec3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Vec2 Random::InsideUnitCircle() {
    const float phi = Value() * 2.0f * kPi;
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    const float r = std::sqrt(Value());
    return {r * std::cos(phi), r * std::sin(phi)};
}

Color Random::ColorHSV(float hueMin, float hueMax, float satMin, float satMax, float valMin,
                       float valMax, float alphaMin, float alphaMax) {
    // Four draws are made even where a minimum equals its maximum, so narrowing a range does not
    // disturb later draws.
    const float h = Lerp(hueMin, hueMax, Value());
    const float s = Lerp(satMin, satMax, Value());
    const float v = Lerp(valMin, valMax, Value());
    Color c = HSVToRGB(h, s, v);
    c.a = Lerp(alphaMin, alphaMax, Value());
    return c;
}

// Putting a saved state back with SetState replays the same sequence from that point.
Random::State Random::GetState() { return state_; }
void Random::SetState(State s) { state_ = s; }

Color HSVToRGB(float h, float s, float v) {
    h = Repeat(h, 1.0f) * 6.0f;
    // An h of exactly 6 stays in sector 5 with f = 1, which gives (v, p, p), the same colour as
    // hue 0.
    const int sector = std::min(5, static_cast<int>(std::floor(h)));
    // Hue 0.25 becomes 1.5: sector 1 and f = 0.5, so full saturation and value give (0.5, 1, 0).
    const float f = h - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

void RGBToHSV(Color c, float& h, float& s, float& v) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    // A grey has no hue; returning 0 avoids dividing by zero below.
    if (d <= 0.0f) {
        h = 0.0f;
        return;
    }
    // The largest channel picks the third of the colour circle. Red with more blue than green
    // would go negative, so it gets a full turn: (1, 0, 0.5) gives -0.5 + 6 = 5.5, then about
    // 0.917.
    if (mx == c.r) h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
    else if (mx == c.g) h = (c.b - c.r) / d + 2.0f;
    else h = (c.r - c.g) / d + 4.0f;
    h /= 6.0f;
}

namespace {
// Ken Perlin's reference permutation, repeated.
constexpr unsigned char kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask does the repeating, so sums such as P(xi) + yi + 1, up to 511, stay inside the table.
int P(int i) { return kPerm[i & 255]; }
// Slope and curvature are zero at 0 and 1, so neighbouring cells join without a visible crease.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
// Dot product of the offset with one of eight directions, chosen by the low three bits of the
// hash.
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}
}  // namespace

// Blends the gradients of the four surrounding lattice corners. At whole coordinates the nearest
// corner's offset is zero, so the result there is 0.5; the pattern repeats every 256 units.
float PerlinNoise(float x, float y) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // The mask also wraps negative cells: -1 becomes 255, so the noise continues across zero.
    const int xi = static_cast<int>(static_cast<long long>(fx) & 255);
    const int yi = static_cast<int>(static_cast<long long>(fy) & 255);
    const float xf = x - fx;
    const float yf = y - fy;
    const float u = Fade(xf);
    const float v = Fade(yf);
    const int aa = P(P(xi) + yi);
    const int ab = P(P(xi) + yi + 1);
    const int ba = P(P(xi + 1) + yi);
    const int bb = P(P(xi + 1) + yi + 1);
    const float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1.0f, yf), u);
    const float x2 = LerpUnclamped(Grad(ab, xf, yf - 1.0f), Grad(bb, xf - 1.0f, yf - 1.0f), u);
    // The raw value lies in [-1, 1]; map and clamp to [0, 1].
    return Clamp01((LerpUnclamped(x1, x2, v) + 1.0f) * 0.5f);
}

}  // namespace engine
