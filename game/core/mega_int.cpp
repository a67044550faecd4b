#include "game/core/mega_int.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ostream>
#include <vector>

#include "engine/core/log.hpp"
#include "game/core/tovik_library.hpp"

namespace game {

namespace {

using mega_int_detail::kPow10;

// 10^n in single precision for ToFloat: the double power rounded to float, as a float
// power of ten is taken; beyond 10^38 a float is infinite.
float Pow10Float(std::int64_t n) {
    static const std::array<float, 39> table = [] {
        std::array<float, 39> t{};
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<float>(kPow10[i]);
        return t;
    }();
    return n <= 38 ? table[static_cast<std::size_t>(n)] : std::numeric_limits<float>::infinity();
}

// The digits of a sanitised text without leading zeros: at most 7 are kept as the mantissa
// and the dropped ones counted as the power. Cut, not rounded; not normalised again (the
// first digit is not zero, so a cut text leaves a mantissa of at least 1,000,000).
MegaInt FromDigits(std::string_view digits) {
    const std::size_t keep = std::min<std::size_t>(digits.size(), 7);
    std::int32_t whole = 0;
    for (std::size_t i = 0; i < keep; ++i) whole = whole * 10 + (digits[i] - '0');
    const std::size_t dropped = digits.size() - keep;
    const auto power = static_cast<std::int32_t>(
        std::min<std::size_t>(dropped, std::numeric_limits<std::int32_t>::max()));
    return MegaInt::Raw(static_cast<float>(whole), power);
}

// The cache of Pow: per factor, its powers 0, 1, 2, ... built step by step as Pow defines them. One
// thread runs the game, but a table per thread keeps tests and tools that use threads safe.
struct PowTable {
    std::uint64_t key = 0;
    std::vector<MegaInt> powers;
};
constexpr std::size_t kPowTables = 16;
// Powers past this are continued step by step from the last one kept (same bits), so a
// stray huge count cannot take the memory.
constexpr std::size_t kPowTableCap = std::size_t{1} << 20;

struct PowCache {
    std::array<PowTable, kPowTables> tables;
    std::size_t used = 0;
    std::size_t last = 0;
    std::size_t nextVictim = 0;
};

std::uint64_t PowKey(MegaInt m) {
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof m.val);
    std::memcpy(&bits, &m.val, sizeof bits);
    return (std::uint64_t{bits} << 32) | static_cast<std::uint32_t>(m.power);
}

PowTable& TableFor(MegaInt init) {
    thread_local PowCache cache;
    const std::uint64_t key = PowKey(init);
    if (cache.used > 0 && cache.tables[cache.last].key == key) return cache.tables[cache.last];
    for (std::size_t i = 0; i < cache.used; ++i) {
        if (cache.tables[i].key == key) {
            cache.last = i;
            return cache.tables[i];
        }
    }
    std::size_t slot;
    if (cache.used < kPowTables) {
        slot = cache.used++;
    } else {
        slot = cache.nextVictim;
        cache.nextVictim = (cache.nextVictim + 1) % kPowTables;
    }
    PowTable& t = cache.tables[slot];
    t.key = key;
    t.powers.clear();
    t.powers.push_back(MegaInt(1));
    cache.last = slot;
    return t;
}

}  // namespace

MegaInt::MegaInt(std::string_view text) {
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string_view::npos) return;  // empty, or only zeros
    text.remove_prefix(first);
    if (!TovikLibrary::IsDigitsOnly(text)) {
        engine::Log::Error("Unsanitary input to megaint");
        return;
    }
    *this = FromDigits(text);
}

MegaInt MegaInt::NonFinite(float a) {
    engine::Log::Warning("MegaInt: non-finite mantissa ", a, ", using zero");
    return MegaInt();
}

MegaInt MegaInt::DivisionByZero(MegaInt l) {
    engine::Log::Warning("MegaInt: division by zero (", l, " / 0), using zero");
    return MegaInt();
}

MegaInt MegaInt::LowerNonPositive(float a, std::int64_t p) {
    while (p > 0 && a < 1000000.0f) {
        // Zero stays zero and minus infinity stays itself: the remaining steps change
        // nothing but the power, which ends at 0.
        if (a == 0.0f || a == -std::numeric_limits<float>::infinity()) return Raw(a, 0);
        a *= 10.0f;
        --p;
    }
    return Raw(a, ClampPower(p));
}

MegaInt MegaInt::Pow(MegaInt init, int pow) {
    if (pow <= 0) return MegaInt(1);
    const auto n = static_cast<std::size_t>(pow);
    PowTable& t = TableFor(init);
    std::vector<MegaInt>& powers = t.powers;
    if (n < powers.size()) return powers[n];
    const std::size_t target = std::min(n, kPowTableCap - 1);
    if (powers.capacity() <= target) {
        powers.reserve(std::min(std::max(target + 1, powers.capacity() * 2), kPowTableCap));
    }
    while (powers.size() <= target) powers.push_back(powers.back() * init);
    MegaInt result = powers[target];
    for (std::size_t i = target; i < n; ++i) result = result * init;
    return result;
}

MegaInt MegaInt::PowerMult(MegaInt init, float mult, int pow) {
    return init * Pow(MegaInt(mult), pow);
}

MegaInt MegaInt::Pow10Div(MegaInt a, int p) {
    const std::int64_t n = static_cast<std::int64_t>(a.power) - p;
    if (n >= 0) return Normalise(a.val, n);
    if (!std::isfinite(a.val)) return NonFinite(a.val);
    // The decimal text of the whole part of the mantissa's magnitude (a float's whole part
    // has at most 39 digits and prints exactly).
    const double whole = std::trunc(std::fabs(static_cast<double>(a.val)));
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed, 0);
    const auto length = static_cast<std::int64_t>(res.ptr - buf);
    const std::int64_t drop = std::min(-n, length - 1);
    std::string_view digits(buf, static_cast<std::size_t>(length - drop));
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return MegaInt();
    MegaInt result = FromDigits(digits.substr(first));
    if (a.val < 0.0f) result.val = -result.val;
    return result;
}

float MegaInt::ToFloat() const {
    if (power > 0) return val * Pow10Float(power);
    if (power == 0) return val;
    return val / Pow10Float(-static_cast<std::int64_t>(power));
}

std::int32_t MegaInt::ToScore() const {
    // Two single-precision roundings, in this order: power × 10^7, then + val.
    const float product = static_cast<float>(power) * 10000000.0f;
    const float score = val + product;
    if (std::isnan(score)) return 0;
    if (score >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (score < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(score);  // truncates toward zero
}

std::int32_t MegaInt::FlooredMantissa() const {
    const double floored = std::floor(static_cast<double>(val));
    if (std::isnan(floored)) return 0;
    if (floored >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (floored <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(floored);
}

std::string MegaInt::ToString() const {
    if (power < 0) return MegaInt(ToFloat()).ToString();
    // 1. The mantissa floored to a 32-bit integer.
    const std::int32_t n = FlooredMantissa();

    char s[16];
    const auto sEnd = std::to_chars(s, s + sizeof s, n).ptr;
    // 2. Up to 999: plain decimal.
    if (n <= 999) return std::string(s, sEnd);

    // 3. d = the number of digits of the whole value.
    const std::int64_t length = sEnd - s;
    const std::int64_t d = length + power;
    char out[64];
    char* o = out;
    if (d >= 67) {
        // 4. 1.234 10^70
        *o++ = s[0];
        *o++ = '.';
        o = std::copy(s + 1, s + 4, o);
        o = std::copy_n(" 10^", 4, o);
        o = std::to_chars(o, out + sizeof out, d - 1).ptr;
        return std::string(out, o);
    }
    // 5. 12.34 Thousand: the point after d mod 3 digits (3 when that is 0), then the name.
    const std::int64_t k = d % 3 == 0 ? 3 : d % 3;
    o = std::copy(s, s + k, o);
    *o++ = '.';
    o = std::copy(s + k, s + 4, o);
    *o++ = ' ';
    const std::string_view name = PowerNames[static_cast<std::size_t>((d - 1) / 3)];
    o = std::copy(name.begin(), name.end(), o);
    return std::string(out, o);
}

std::ostream& operator<<(std::ostream& out, MegaInt m) {
    return out << m.ToString();
}

}  // namespace game
