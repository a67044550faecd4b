#pragma once
// MegaInt: the big number behind every amount of the game. A float mantissa
// `val` and an int power of ten `power`; the number is val × 10^power. It is a plain
// 8-byte value: every operation returns a new value and none of the arithmetic allocates.
//
// The rounding points are fixed and kept exactly: the normalisation loops
// multiply and divide the float mantissa by 10 one step at a time, OverPowerDiff divides
// in double and rounds once to float, Pow multiplies step by step. Nothing here may be
// rewritten as a closed form, or the cost and health curves of saved games would shift.
// (x86-64 without -mfma: float expressions are evaluated in single precision and never
// contracted into fused multiply-adds.)
#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>

namespace game {

class MegaInt;
// The display text in the player's notation (number_text.hpp).
std::string AmountText(MegaInt m);

namespace mega_int_detail {
// Correctly rounded powers of ten: kPow10[n] = 10^n for n in [0, 308],
// kPow10Neg[n] = 10^-n for n in [0, 323].
extern const double kPow10[309];
extern const double kPow10Neg[324];
// 10^n for any n: infinite above 10^308, zero below 10^-323 (as a double power gives).
inline double Pow10(std::int64_t n) {
    if (n >= 0) return n <= 308 ? kPow10[n] : std::numeric_limits<double>::infinity();
    return n >= -323 ? kPow10Neg[-n] : 0.0;
}
}  // namespace mega_int_detail

class MegaInt {
public:
    // English names of the powers of one thousand: index k names 10^(3k).
    // clang-format off
    static constexpr std::array<std::string_view, 22> PowerNames{
        "",              "Thousand",          "Million",        "Billion",
        "Trillion",      "Quadrillion",       "Qintillion",     "Sextillion",
        "Septillion",    "Octillion",         "Nonillion",      "Decillion",
        "Undecillion",   "Duodecillion",      "Tredecillion",   "Quattuordecillion",
        "Quindecillion", "Sexdecillion",      "Septendecillion", "Octodecillion",
        "Novemdecillion", "Vigintillion"};
    // clang-format on

    std::int32_t power = 0;
    float val = 0.0f;

    // Zero, (0, 0).
    constexpr MegaInt() = default;
    // Normalises (a, p).
    MegaInt(float a, int p) { *this = Normalise(a, p); }
    // The implicit conversions: from a float, a 32-bit int (through float),
    // an unsigned 64-bit integer (through double, then float) and a text.
    MegaInt(float a) : MegaInt(a, 0) {}
    MegaInt(int a) : MegaInt(static_cast<float>(a), 0) {}
    MegaInt(std::uint64_t a) : MegaInt(static_cast<float>(static_cast<double>(a)), 0) {}
    MegaInt(std::string_view text);
    MegaInt(const char* text) : MegaInt(std::string_view(text)) {}
    MegaInt(const std::string& text) : MegaInt(std::string_view(text)) {}
    // Game code writes its literals as floats or ints: a double or a signed 64-bit
    // integer is a compile error rather than a silent narrowing.
    MegaInt(double) = delete;
    MegaInt(std::int64_t) = delete;

    // The stored pair as it is, without normalising (as the save game holds it).
    static constexpr MegaInt Raw(float val, int power) {
        MegaInt m;
        m.val = val;
        m.power = power;
        return m;
    }

    // Runs the two normalisation loops on (a, p):
    //   1. while p > 0 and a < 1,000,000: a = a × 10, p = p − 1;
    //   2. while a > 9,999,999: a = a ÷ 10, p = p + 1.
    // At most one of them does anything (loop 1 ends below 10,000,000, loop 2 only starts
    // above it), so the one that applies is run alone. The power is taken wide and the
    // result's power clamped to 32 bits, so no input can overflow it.
    static MegaInt Normalise(float a, std::int64_t p) {
        // +infinity would never leave loop 2 and NaN is no number; both come only from a
        // broken caller or file, never from arithmetic on normalised values.
        if (!(a <= std::numeric_limits<float>::max())) [[unlikely]]
            return NonFinite(a);
        if (a > 9999999.0f) {
            do {
                a /= 10.0f;
                ++p;
            } while (a > 9999999.0f);
        } else if (p > 0 && a < 1000000.0f) {
            if (a > 0.0f) {
                // Bounded: even the smallest positive float passes 1,000,000 in 52 steps.
                do {
                    a *= 10.0f;
                    --p;
                } while (p > 0 && a < 1000000.0f);
            } else {
                return LowerNonPositive(a, p);
            }
        }
        return Raw(a, ClampPower(p));
    }

    // a.val expressed at the higher power: a.val ÷ 10^(highPower − a.power), the power of
    // ten and the quotient in double, the quotient rounded to float.
    static float OverPowerDiff(MegaInt a, std::int64_t highPower) {
        const std::int64_t n = highPower - a.power;
        if (n == 0) return a.val;  // ÷ 1 is exact
        return static_cast<float>(static_cast<double>(a.val) / mega_int_detail::Pow10(n));
    }

    // Start from 1 and multiply by init, pow times (each product normalised); pow of 0 or
    // less gives 1. The powers of a factor are kept in a table built by exactly these
    // steps, so a repeated call costs a look-up and gives the same bits.
    static MegaInt Pow(MegaInt init, int pow);
    // init × Pow(MegaInt(mult), pow): base × factor^count of every growth curve.
    static MegaInt PowerMult(MegaInt init, float mult, int pow);

    // normalise(a.val, a.power + p).
    static MegaInt Pow10Mult(MegaInt a, int p) {
        return Normalise(a.val, static_cast<std::int64_t>(a.power) + p);
    }
    MegaInt Pow10Mult(int p) const { return Pow10Mult(*this, p); }
    // Division by 10^p. With n = a.power − p ≥ 0 it is normalise(a.val, n). Otherwise the
    // last min(−n, L − 1) digits of the mantissa's L-digit decimal text are dropped, a
    // truncating division that always keeps the first digit.
    // Our choice (no part of the game calls it this way): the
    // mantissa's decimal text is that of its whole part, so a fraction is cut off first
    // (12.75 has the text "12"), and a negative mantissa is cut by its magnitude and keeps
    // its sign (−1234 divided by 100 is −12).
    static MegaInt Pow10Div(MegaInt a, int p);
    MegaInt Pow10Div(int p) const { return Pow10Div(*this, p); }

    // power > 0: val × 10^power in single precision (infinite beyond the float range);
    // power 0: val; power < 0: val ÷ 10^|power| in single precision.
    float ToFloat() const;
    // val + power × 10,000,000 in single precision, truncated toward zero, clamped to the
    // 32-bit range: the leaderboard score.
    std::int32_t ToScore() const;
    // The display text: 999, 12.34 Thousand, 2.500 Billion, 1.000 10^66.
    // A negative power (an intermediate quotient, never meant to be shown) is our
    // decision: such a value is shown as the number it stands for, its mantissa brought to
    // power 0 as ToFloat does and shown by the same rules, so (5,000,000, −3) shows
    // "5.000 Thousand" and (5,000,000, −7), which is 0.5, shows "0".
    std::string ToString() const;
    // The mantissa floored to a 32-bit integer (clamped: only a raw, unnormalised mantissa
    // can lie outside the 32-bit range); the digits every display text starts from.
    std::int32_t FlooredMantissa() const;
    // Shown to the player, a big number follows the player's notation (number_text.hpp).
    operator std::string() const { return AmountText(*this); }

    friend MegaInt operator+(MegaInt l, MegaInt r) {
        const std::int64_t h = l.power > r.power ? l.power : r.power;
        return Normalise(OverPowerDiff(l, h) + OverPowerDiff(r, h), h);
    }
    // Never negative: a larger right side gives zero, and from a gap of 8 powers the
    // left side is returned unchanged.
    friend MegaInt operator-(MegaInt l, MegaInt r) {
        if (r > l) return MegaInt();
        if (static_cast<std::int64_t>(l.power) - r.power >= 8) return l;
        return Normalise(l.val - OverPowerDiff(r, l.power), l.power);
    }
    friend MegaInt operator*(MegaInt l, MegaInt r) {
        return Normalise(l.val * r.val, static_cast<std::int64_t>(l.power) + r.power);
    }
    // A zero divisor (no caller divides by one) gives zero and a log line instead of an
    // infinite mantissa that normalisation could never bring down.
    friend MegaInt operator/(MegaInt l, MegaInt r) {
        if (r.val == 0.0f) [[unlikely]]
            return DivisionByZero(l);
        return Normalise(l.val / r.val, static_cast<std::int64_t>(l.power) - r.power);
    }
    MegaInt& operator+=(MegaInt r) { return *this = *this + r; }
    MegaInt& operator-=(MegaInt r) { return *this = *this - r; }
    MegaInt& operator*=(MegaInt r) { return *this = *this * r; }
    MegaInt& operator/=(MegaInt r) { return *this = *this / r; }

    // Power first, then mantissa; == is exact float equality of the mantissas.
    friend bool operator<(MegaInt l, MegaInt r) {
        return l.power < r.power || (l.power == r.power && l.val < r.val);
    }
    friend bool operator>(MegaInt l, MegaInt r) {
        return l.power > r.power || (l.power == r.power && l.val > r.val);
    }
    friend bool operator==(MegaInt l, MegaInt r) { return l.val == r.val && l.power == r.power; }
    friend bool operator!=(MegaInt l, MegaInt r) { return !(l == r); }
    friend bool operator<=(MegaInt l, MegaInt r) { return l < r || l == r; }
    friend bool operator>=(MegaInt l, MegaInt r) { return r < l || l == r; }

    // Text and a big number put together make text, as the shops write "$" + price: these
    // exact matches win over turning the text into a number and adding. Literals are taken
    // as arrays, not as const char*, so that m + 0 can never be read as text. The number
    // is shown in the player's notation.
    friend std::string operator+(const std::string& l, MegaInt r) { return l + AmountText(r); }
    friend std::string operator+(MegaInt l, const std::string& r) { return AmountText(l) + r; }
    template <std::size_t N>
    friend std::string operator+(const char (&l)[N], MegaInt r) {
        return std::string(l) + AmountText(r);
    }
    template <std::size_t N>
    friend std::string operator+(MegaInt l, const char (&r)[N]) {
        return AmountText(l) + r;
    }
    friend std::string operator+(std::string_view l, MegaInt r) {
        return std::string(l) + AmountText(r);
    }
    friend std::string operator+(MegaInt l, std::string_view r) { return AmountText(l).append(r); }
    friend std::ostream& operator<<(std::ostream& out, MegaInt m);

private:
    static MegaInt NonFinite(float a);
    static MegaInt DivisionByZero(MegaInt l);
    // Loop 1 for a zero or negative mantissa: it only grows in magnitude (or stays zero),
    // so the power always runs down to 0; the steps stop early once nothing can change.
    static MegaInt LowerNonPositive(float a, std::int64_t p);
    static std::int32_t ClampPower(std::int64_t p) {
        if (p > std::numeric_limits<std::int32_t>::max()) [[unlikely]]
            return std::numeric_limits<std::int32_t>::max();
        if (p < std::numeric_limits<std::int32_t>::min()) [[unlikely]]
            return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(p);
    }
};

static_assert(sizeof(MegaInt) == 8, "MegaInt is a float and an int, nothing more");

}  // namespace game
