/*
 * Stateless helpers for random draws, time-driven noise, rounding, parsing and time texts. The
 * random ones advance engine::Random, so adding or reordering draws shifts what later calls get.
 * The noise ones draw nothing: they depend on the seed and the game time, and repeat for the same
 * pair. Input that cannot be used is answered with a fallback value, not an exception.
 */
#include "game/core/tovik_library.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

namespace game {

namespace {

// Game time in seconds as the noise helpers read it: a float, like every other time the
// game code computes with.
float GameTime() {
    return static_cast<float>(engine::Time::time);
}

// Stretches 0 to 1 onto −1 to 1: 0.25 becomes −0.5.
float Balanced(float v) {
    return (v - 0.5f) * 2.0f;
}

// The value of one hexadecimal digit, or −1.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Strictly less, so a chance of 0 fails even on a draw of exactly 0.
bool TovikLibrary::RandomChance(float chance) {
    return engine::Random::Value() < chance;
}

bool TovikLibrary::RandomBoolean() {
    return engine::Random::Value() > 0.5f;
}

int TovikLibrary::RandomSign() {
    // A draw of 0 gives −1 and 1 gives 1; this needs an integer range without its upper bound, as
    // 2 would give 3.
    return engine::Random::Range(0, 2) * 2 - 1;
}

engine::Vec3 TovikLibrary::RandomVec3(float spread) {
    // Separate statements: the draws must come x, then y, then z.
    const float x = engine::Random::Range(-spread, spread);
    const float y = engine::Random::Range(-spread, spread);
    const float z = engine::Random::Range(-spread, spread);
    return {x, y, z};
}

void TovikLibrary::RotateRandom(engine::Quat& rotation) {
    rotation = engine::Random::RotationUniform();
}

// Spread is the full width of the turn about each axis: 90 draws from −45 to 45.
void TovikLibrary::RotateRandom(engine::Quat& rotation, float spread) {
    // Turning about the own axes: the new rotation is the old one followed by the turn.
    rotation = rotation * engine::Euler(RandomVec3(spread * 0.5f));
}

// Picks an index in proportion to its weight; the weights need not add up to 1. With {1, 3} and a
// draw of 2.5, the running sum passes the draw at 4, giving index 1.
int TovikLibrary::RandomChoice(std::span<const float> weights) {
    float sum = 0.0f;
    for (const float w : weights) sum += w;
    const float r = engine::Random::Range(0.0f, sum);
    float running = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (r < running) return static_cast<int>(i);
    }
    // Reached when the list is empty, the weights are all zero or the draw equals the sum. An
    // empty list therefore also yields 0, which is no valid index into it.
    return 0;
}

// The seed picks the row and also shifts the start along it; ts scales time, so 0 holds the value
// still.
float TovikLibrary::RandomPerlinFloat(float seed, float ts) {
    return engine::PerlinNoise(seed, GameTime() * ts + seed);
}

float TovikLibrary::RandomPerlinFloatBalanced(float seed, float ts) {
    return Balanced(RandomPerlinFloat(seed, ts));
}

engine::Vec3 TovikLibrary::RandomPerlinVec3(float seed, float ts) {
    // Time is read once for all three axes; x equals RandomPerlinFloat for the same seed.
    const float t = GameTime() * ts;
    return {engine::PerlinNoise(seed, t + seed),
            engine::PerlinNoise(seed + 1000.0f, seed + 1000.0f + t),
            engine::PerlinNoise(seed + 1000000.0f, seed + 1000000.0f + t)};
}

engine::Vec3 TovikLibrary::RandomPerlinVec3Balanced(float seed, float ts) {
    const engine::Vec3 v = RandomPerlinVec3(seed, ts);
    return {Balanced(v.x), Balanced(v.y), Balanced(v.z)};
}

// Composes onto the rotation passed in, so repeated calls accumulate.
void TovikLibrary::RotateRandomPerlin(engine::Quat& rotation, float seed, float ts) {
    rotation = rotation * engine::Euler(RandomPerlinVec3(seed, ts));
}

engine::Vec3 TovikLibrary::SmoothStep(engine::Vec3 start, engine::Vec3 end, float t) {
    // Outside 0 to 1 the cubic turns back: t = 2 would give −4. Inside, 0.25 gives 0.15625.
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 3.0f * t * t - 2.0f * t * t * t;
    return start + (end - start) * u;
}

// Direction from b to a in the xy plane, in degrees from −180 to 180; z is ignored. From (0, 0) to
// (1, 1) it is 45.
float TovikLibrary::AngleBetweenTwoPoints(engine::Vec3 a, engine::Vec3 b) {
    const auto radians = static_cast<float>(
        std::atan2(static_cast<double>(a.y - b.y), static_cast<double>(a.x - b.x)));
    return radians * 57.29578f;
}

// 7 to a multiple of 5 is 1.4, rounded to 1, so 5. A multiple of 0 gives NaN.
float TovikLibrary::RoundToNearestMultiple(float n, float m) {
    // nearbyint rounds halves to the even integer in the default rounding mode.
    return std::nearbyint(n / m) * m;
}

std::uint64_t TovikLibrary::LongDivCeil(std::uint64_t l, std::uint64_t r) {
    if (r == 0) {
        engine::Log::Warning("LongDivCeil: division of ", l, " by zero, using 0");
        return 0;
    }
    if (l == 0) return 0;
    // Avoids l + r − 1, which could overflow: 10 / 3 gives 9 / 3 + 1 = 4, and 9 / 3 gives 2 + 1 =
    // 3. Zero returned earlier because l − 1 would wrap.
    return (l - 1) / r + 1;
}

std::uint64_t TovikLibrary::OverPow10(std::uint64_t val, int power) {
    // Twenty divisions bring any 64-bit value to zero; the rest would change nothing.
    for (int i = 0; i < power && val != 0; ++i) val /= 10;
    return val;
}

// An empty text passes; signs and spaces do not.
bool TovikLibrary::IsDigitsOnly(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

engine::Color TovikLibrary::HexToColor(std::string_view hex, float alpha) {
    const auto first = hex.find_first_not_of(" #");
    if (first == std::string_view::npos) return {0.0f, 0.0f, 0.0f, 1.0f};
    hex = hex.substr(first, hex.find_last_not_of(" #") - first + 1);
    // Any other length gives opaque black without a log line; like the other failures, it ignores
    // alpha.
    if (hex.size() != 6) return {0.0f, 0.0f, 0.0f, 1.0f};
    float rgb[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = HexDigit(hex[2 * i]);
        const int lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            engine::Log::Warning("HexToColor: '", hex,
                                 "' is not a hexadecimal colour, using black");
            return {0.0f, 0.0f, 0.0f, 1.0f};
        }
        // Divided by 256, so FF becomes 0.99609375, not 1.
        rgb[i] = static_cast<float>(hi * 16 + lo) / 256.0f;
    }
    return {rgb[0], rgb[1], rgb[2], std::clamp(alpha, 0.0f, 1.0f)};
}

float TovikLibrary::HexToFloat(std::string_view hex) {
    // Sixteen digits fill 64 bits exactly; a longer text would overflow the value.
    if (hex.empty() || hex.size() > 16) {
        engine::Log::Warning("HexToFloat: '", hex, "' is not a hexadecimal number, using 0");
        return 0.0f;
    }
    std::uint64_t value = 0;
    for (const char c : hex) {
        const int digit = HexDigit(c);
        if (digit < 0) {
            engine::Log::Warning("HexToFloat: '", hex, "' is not a hexadecimal number, using 0");
            return 0.0f;
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    // Scaled like one colour channel: "80" is 128 / 256 = 0.5.
    return static_cast<float>(value) / 256.0f;
}

std::string TovikLibrary::TimeToString(std::chrono::seconds span) {
    // Whole days, then hours 0-23, minutes 0-59 and seconds 0-59 of the rest (cut toward
    // zero, so a negative span, which no caller shows, reads as its seconds part).
    const long long total = span.count();
    const long long d = total / 86400;
    const long long h = total / 3600 % 24;
    const long long m = total / 60 % 60;
    const long long s = total % 60;
    const std::string secs = std::to_string(s) + " seconds";
    // The largest nonzero unit picks the form, and smaller units stay even at zero: 3600 reads "1
    // hours, 0 minutes and 0 seconds".
    if (d >= 1) {
        return std::to_string(d) + " days, " + std::to_string(h) + " hours, " + std::to_string(m) +
               " minutes and " + secs;
    }
    if (total >= 3600)
        return std::to_string(h) + " hours, " + std::to_string(m) + " minutes and " + secs;
    if (total >= 60) return std::to_string(m) + " minutes and " + secs;
    return secs;
}

std::string TovikLibrary::ShortTimeText(double seconds) {
    // Whole minutes from here on, so 59 seconds reads "0 min" and 3900 reads "1 h 05 min".
    // Negative spans count as 0, and so does NaN thanks to the argument order of max.
    const auto total = static_cast<long long>(std::max(0.0, seconds)) / 60;
    const long long days = total / 1440, hours = total / 60 % 24, minutes = total % 60;
    if (days > 0) return std::to_string(days) + " d " + std::to_string(hours) + " h";
    if (hours > 0)
        return std::to_string(hours) + " h " + (minutes < 10 ? "0" : "") + std::to_string(minutes) +
               " min";
    return std::to_string(minutes) + " min";
}

}  // namespace game
