#pragma once
// TovikLibrary: small helpers shared by the whole game. No state of its own;
// the random helpers draw from the engine's one shared generator, the noise helpers read
// the game time. The anchor helpers (AnchorToCorner, CornerToAnchor, AnchorToCanvas) and
// the sound helpers (Play) live with the types they act on and are taken over here.
#include <chrono>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "game/core/tovik_anchors.hpp"
#include "game/core/tovik_sounds.hpp"

namespace game {

// Anything with a rotation that can be set and turned by Euler angles about its own axes
// (engine::Transform); the rotate helpers below take it or a bare rotation.
template <typename T>
concept RotatableTransform = requires(T& t, engine::Quat q, engine::Vec3 euler) {
    t.SetRotation(q);
    t.Rotate(euler);
};

class TovikLibrary : public TovikAnchors, public TovikSounds {
public:
    // --- Random helpers: a uniform float in [a, b] may take both ends; a uniform integer
    // in [a, b) never takes b.

    // A uniform float in [0, 1] is below chance.
    static bool RandomChance(float chance);
    // A uniform float in [0, 1] is above 0.5.
    static bool RandomBoolean();
    // −1 or +1: a uniform integer in [0, 2), times 2, minus 1.
    static int RandomSign();
    // Each component uniform in [−spread, spread], drawn x, then y, then z.
    static engine::Vec3 RandomVec3(float spread);
    // A uniformly random orientation.
    static void RotateRandom(engine::Quat& rotation);
    // Turns by RandomVec3(spread × 0.5) as Euler angles in degrees about the own axes.
    static void RotateRandom(engine::Quat& rotation, float spread);
    template <RotatableTransform T>
    static void RotateRandom(T& t) {
        engine::Quat q;
        RotateRandom(q);
        t.SetRotation(q);
    }
    template <RotatableTransform T>
    static void RotateRandom(T& t, float spread) {
        t.Rotate(RandomVec3(spread * 0.5f));
    }
    // Weighted index: r uniform in [0, sum]; the first i with r < weights[0..i] summed;
    // 0 when there is none (r equals the sum, or every weight is zero).
    static int RandomChoice(std::span<const float> weights);
    static int RandomChoice(std::initializer_list<float> weights) {
        return RandomChoice(std::span<const float>(weights.begin(), weights.size()));
    }

    // --- Noise helpers: P is the engine's Perlin noise in [0, 1], T the game time in
    // seconds, ts a time scale. Equal seeds give equal values at the same moment.

    // P(seed, T × ts + seed).
    static float RandomPerlinFloat(float seed, float ts);
    // (P(seed, T × ts + seed) − 0.5) × 2, in [−1, 1].
    static float RandomPerlinFloatBalanced(float seed, float ts);
    // (P(seed, T × ts + seed), P(seed + 1000, seed + 1000 + T × ts),
    //  P(seed + 1,000,000, seed + 1,000,000 + T × ts)).
    static engine::Vec3 RandomPerlinVec3(float seed, float ts);
    // The same three values, each mapped by (v − 0.5) × 2.
    static engine::Vec3 RandomPerlinVec3Balanced(float seed, float ts);
    // Turns by RandomPerlinVec3(seed, ts) as Euler angles in degrees about the own axes.
    static void RotateRandomPerlin(engine::Quat& rotation, float seed, float ts);
    template <RotatableTransform T>
    static void RotateRandomPerlin(T& t, float seed, float ts) {
        t.Rotate(RandomPerlinVec3(seed, ts));
    }

    // --- Conversions and small maths.

    // mult if b, else 0.
    static int ToInt(bool b, int mult = 1) { return b ? mult : 0; }
    // mult if b, else −mult.
    static int ToIntNegative(bool b, int mult = 1) { return b ? mult : -mult; }
    static engine::Vec3 ToVector3(float f) { return {f, f, f}; }
    // Red, green and blue f, alpha a.
    static engine::Color ToColor(float f, float a = 1.0f) { return {f, f, f, a}; }
    // (end − start) × percent + start, not clamped.
    static float Step(float start, float end, float percent) {
        return (end - start) * percent + start;
    }
    // start + (end − start) × t per component, not clamped.
    static engine::Vec3 Step(engine::Vec3 start, engine::Vec3 end, float t) {
        return start + (end - start) * t;
    }
    // Per component: t clamped to [0, 1], u = 3t² − 2t³, start + (end − start) × u.
    static engine::Vec3 SmoothStep(engine::Vec3 start, engine::Vec3 end, float t);
    // atan2(a.y − b.y, a.x − b.x) in degrees; z is ignored.
    static float AngleBetweenTwoPoints(engine::Vec3 a, engine::Vec3 b);
    // n ÷ m rounded to the nearest integer (halves to even), times m.
    static float RoundToNearestMultiple(float n, float m);
    // The ceiling of l ÷ r: (l − 1) ÷ r + 1. Our choice where nothing else decides it:
    // l = 0 gives 0 (the true ceiling, where the formula would wrap around), and r = 0
    // gives 0 with a log line instead of a crash.
    static std::uint64_t LongDivCeil(std::uint64_t l, std::uint64_t r);
    // 1 if v is 0, else v.
    static std::uint64_t Min01(std::uint64_t v) { return v == 0 ? 1 : v; }
    // val divided by 10 (integer division) power times; val itself when power ≤ 0.
    static std::uint64_t OverPow10(std::uint64_t val, int power);
    // Every character is "0" to "9"; true for the empty text.
    static bool IsDigitsOnly(std::string_view s);
    // Leading and trailing spaces and "#" removed; six hexadecimal digits give red, green
    // and blue, each two-digit number ÷ 256 (FF gives 255/256), with alpha clamped to
    // [0, 1]. Anything else is opaque black (0, 0, 0, 1); six characters that are not all
    // hexadecimal digits are also logged (our decision: no caller passes them).
    static engine::Color HexToColor(std::string_view hex, float alpha = 1.0f);
    // The hexadecimal number ÷ 256. Our decision: a text that is not a hexadecimal number
    // (empty, another character, more than 16 digits) gives 0 and a log line.
    static float HexToFloat(std::string_view hex);

    // --- Time text: "1 days, 2 hours, 3 minutes and 4 seconds", "1 minutes and 15
    // seconds", "59 seconds". The span is counted in whole seconds, cut toward zero.
    static std::string TimeToString(std::chrono::seconds span);
    // A span in days, hours and minutes, short enough for a figure: "3 d 4 h",
    // "2 h 05 min", "7 min" (seconds and a negative span count as nothing).
    static std::string ShortTimeText(double seconds);
    template <typename Rep, typename Period>
    static std::string TimeToString(std::chrono::duration<Rep, Period> span) {
        return TimeToString(std::chrono::duration_cast<std::chrono::seconds>(span));
    }
};

}  // namespace game
