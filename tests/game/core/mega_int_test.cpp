// MegaInt: the worked values, its edge cases, our decisions for what it
// leaves open, and property tests against a literal transcription of its definitions.
#include "game/core/mega_int.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.hpp"

namespace game {
namespace {

// --- The definitions, written out as literally as possible, as the reference the
// real (faster) code must match bit for bit.
namespace ref {

// Loop 1 trades power for digits, loop 2 digits for power: (5, 10) takes six steps to (5000000,
// 4). The power is a long long so that sums of two int powers cannot overflow before the final
// cast. The mantissa must be finite, because plus infinity divided by ten stays infinite and loop
// 2 would not end.
MegaInt Normalise(float a, long long p) {
    // A negative mantissa is below the limit at every step, so its power runs down to 0. A power
    // that is already negative skips the loop, and the pair keeps its small mantissa.
    while (p > 0 && a < 1000000.0f) {
        a = a * 10.0f;
        p = p - 1;
    }
    // The next float above 9999999 is 10000000, so a division here cannot leave less than 1000000
    // and undo the work of loop 1.
    while (a > 9999999.0f) {
        a = a / 10.0f;
        p = p + 1;
    }
    return MegaInt::Raw(a, static_cast<int>(p));
}

// Negative n works too: 1e-2 is 0.01, and dividing by it multiplies by 100. Above 308 the double
// becomes infinity, which turns the quotient in OverPowerDiff into 0.
double Pow10(long long n) {
    // Parsed from decimal text: the correctly rounded double, independent of the table.
    return std::strtod(("1e" + std::to_string(n)).c_str(), nullptr);
}

// Expresses the mantissa of a at another power: 5 at power 0 becomes 0.5 at power 1. The division
// runs in double and is rounded to float once; dividing in float could give a different last bit.
float OverPowerDiff(MegaInt a, long long highPower) {
    return static_cast<float>(static_cast<double>(a.val) / Pow10(highPower - a.power));
}

// Comparing powers first is right only for normalised values, where a power above 0 implies a
// mantissa of at least 1000000.
bool Less(MegaInt l, MegaInt r) {
    return l.power < r.power || (l.power == r.power && l.val < r.val);
}

// Both operands go to the higher power h; the one already there is divided by 1 and keeps its
// value. With 9999999 + 1 the sum 10000000 exceeds the limit and comes back as (1000000, 1).
MegaInt Add(MegaInt l, MegaInt r) {
    const long long h = std::max(l.power, r.power);
    return Normalise(OverPowerDiff(l, h) + OverPowerDiff(r, h), h);
}

MegaInt Sub(MegaInt l, MegaInt r) {
    // A smaller left operand gives zero instead of a negative amount. It also guarantees that the
    // gap computed next is not negative.
    if (Less(l, r)) return MegaInt::Raw(0.0f, 0);
    // From a gap of 8 the left operand returns untouched. This is part of the definition and not
    // just a shortcut, since a large enough right operand would still change the float result.
    if (static_cast<long long>(l.power) - r.power >= 8) return l;
    return Normalise(l.val - OverPowerDiff(r, l.power), l.power);
}

// Two normalised mantissas multiply to less than 10^14, well within float range, and normalisation
// brings the product back to seven digits.
MegaInt Mul(MegaInt l, MegaInt r) {
    return Normalise(l.val * r.val, static_cast<long long>(l.power) + r.power);
}

// The divisor's mantissa must not be zero: the quotient would be infinity, on which Normalise does
// not end, or NaN. The power may come out negative and is then left so.
MegaInt Div(MegaInt l, MegaInt r) {
    return Normalise(l.val / r.val, static_cast<long long>(l.power) - r.power);
}

// Rounds after every multiplication, so the order of steps is part of the result: repeated
// squaring could end in different bits. For pow of 0 or less the loop does not run and the result
// is 1.
MegaInt Pow(MegaInt init, int pow) {
    MegaInt result = Normalise(1.0f, 0);
    for (int i = 0; i < pow; ++i) result = Mul(result, init);
    return result;
}

}  // namespace ref

// Same bits: the mantissa compared as a bit pattern, the power exactly.
::testing::AssertionResult SameBits(MegaInt actual, MegaInt expected) {
    // Comparing bit patterns is stricter than ==: it tells -0 from 0 and accepts a NaN equal to
    // itself. memcpy reads the bits without breaking the aliasing rules.
    std::uint32_t a = 0;
    std::uint32_t e = 0;
    std::memcpy(&a, &actual.val, sizeof a);
    std::memcpy(&e, &expected.val, sizeof e);
    if (a == e && actual.power == expected.power) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.val << ", " << actual.power << ") expected (" << expected.val
           << ", " << expected.power << ")";
}

// The expected pair is written exactly as val, then power, the reverse of the order in which
// MegaInt declares its fields.
#define EXPECT_MEGA(m, v, p) EXPECT_TRUE(SameBits((m), MegaInt::Raw((v), (p))))

// The log is shared by the whole process, so each test starts from an empty one; otherwise a line
// left by an earlier test could satisfy or break a Contains check. Turning echo off only silences
// the terminal, since the tests still read the lines back. TearDown restores echo for other
// suites.
class MegaIntTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override { engine::Log::SetEcho(true); }
};

// --- The type itself.

static_assert(sizeof(MegaInt) == 8);
// SameBits and pass-by-value both rest on this: the object is plain bytes, eight of them, with no
// ownership.
static_assert(std::is_trivially_copyable_v<MegaInt>);
static_assert(std::is_nothrow_copy_constructible_v<MegaInt>);
// The implicit conversions, and none for double or signed 64-bit.
static_assert(std::is_convertible_v<float, MegaInt>);
static_assert(std::is_convertible_v<int, MegaInt>);
static_assert(std::is_convertible_v<std::uint64_t, MegaInt>);
static_assert(std::is_convertible_v<const char*, MegaInt>);
static_assert(std::is_convertible_v<std::string, MegaInt>);
static_assert(std::is_convertible_v<std::string_view, MegaInt>);
static_assert(std::is_convertible_v<MegaInt, std::string>);
// Without this refusal a double would lose precision on its way to float unseen. The caller has to
// cast, and the is_constructible checks below rule out the explicit form as well.
static_assert(!std::is_convertible_v<double, MegaInt>);
static_assert(!std::is_convertible_v<std::int64_t, MegaInt>);
static_assert(!std::is_constructible_v<MegaInt, double>);
static_assert(!std::is_constructible_v<MegaInt, std::int64_t>);
// Field order as declared: power, then val.
static_assert(offsetof(MegaInt, power) < offsetof(MegaInt, val));

TEST_F(MegaIntTest, PowerNamesAreTheTwentyTwoTexts) {
    // The index counts powers of a thousand: 1 is 10^3 and 21 is 10^63. Index 0 is empty because
    // amounts below 1000 carry no name.
    const char* expected[22] = {"",
                                "Thousand",
                                "Million",
                                "Billion",
                                "Trillion",
                                "Quadrillion",
                                "Qintillion",
                                "Sextillion",
                                "Septillion",
                                "Octillion",
                                "Nonillion",
                                "Decillion",
                                "Undecillion",
                                "Duodecillion",
                                "Tredecillion",
                                "Quattuordecillion",
                                "Quindecillion",
                                "Sexdecillion",
                                "Septendecillion",
                                "Octodecillion",
                                "Novemdecillion",
                                "Vigintillion"};
    // ASSERT rather than EXPECT: with a shorter table the loop below would read past its end.
    ASSERT_EQ(MegaInt::PowerNames.size(), 22u);
    for (std::size_t i = 0; i < 22; ++i) EXPECT_EQ(MegaInt::PowerNames[i], expected[i]) << i;
}

// --- Normalisation.

struct NormCase {
    // Input mantissa and power first, then the mantissa and power expected after normalising.
    float a;
    int p;
    float val;
    int power;
};

TEST_F(MegaIntTest, NormalisationCases) {
    const NormCase cases[] = {
        {0.0f, 0, 0.0f, 0},
        {0.0f, 12, 0.0f, 0},        // zero is (0, 0) whatever its power
        {-5.0f, 3, -5000.0f, 0},    // negatives go to power 0
        {1.0f, 3, 1000.0f, 0},      // loop 1 stops at power 0
        {5.0f, 10, 5000000.0f, 4},  // ... or at 1,000,000
        {999999.0f, 1, 9999990.0f, 0},
        {1000000.0f, 1, 1000000.0f, 1},  // already normal
        {9999999.0f, 0, 9999999.0f, 0},
        {10000000.0f, 0, 1000000.0f, 1},
        {12345678.0f, 0, 1234567.75f, 1},  // 1234567.8 rounded to float
        {1.5e10f, 0, 1500000.0f, 4},
        {0.5f, 0, 0.5f, 0},  // fractions stay at power 0
        {123.25f, 0, 123.25f, 0},
        {2500000.0f, 3, 2500000.0f, 3},
        {9999000.0f, 59, 9999000.0f, 59},
    };
    for (const auto& c : cases) {
        // Checked against the written numbers and then against the reference, so a mistake shared
        // by the real code and ref::Normalise still shows up.
        EXPECT_MEGA(MegaInt(c.a, c.p), c.val, c.power) << c.a << " " << c.p;
        EXPECT_TRUE(SameBits(MegaInt(c.a, c.p), ref::Normalise(c.a, c.p)));
    }
}

TEST_F(MegaIntTest, NormalisationOfExtremeInputsEndsQuickly) {
    // These huge powers are not compared with ref::Normalise, whose first loop would take about
    // two billion steps.
    EXPECT_MEGA(MegaInt(0.0f, std::numeric_limits<int>::max()), 0.0f, 0);
    // A negative mantissa grows to minus infinity in float; the power still runs to 0.
    const MegaInt negative(-1.0f, std::numeric_limits<int>::max());
    EXPECT_EQ(negative.power, 0);
    EXPECT_EQ(negative.val, -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(SameBits(MegaInt(-1.0f, 30), ref::Normalise(-1.0f, 30)));
    // At power 30 above, the mantissa ends at a finite -10^30. At 100 it passes the float limit of
    // about 3.4 × 10^38 on the way, and both versions must arrive at minus infinity.
    EXPECT_TRUE(SameBits(MegaInt(-1.0f, 100), ref::Normalise(-1.0f, 100)));
    // The smallest float climbs to 1,000,000 step by step.
    const float tiny = std::numeric_limits<float>::denorm_min();
    // About 51 of the 200 steps are enough to lift 1.4 × 10^-45 past 1000000, so here the mantissa
    // ends the loop and not the power.
    EXPECT_TRUE(SameBits(MegaInt(tiny, 200), ref::Normalise(tiny, 200)));
    // The opposite end: 3.4 × 10^38 is divided 32 times, down to about 3.4 × 10^6.
    EXPECT_TRUE(SameBits(MegaInt(std::numeric_limits<float>::max()),
                         ref::Normalise(std::numeric_limits<float>::max(), 0)));
    // The power saturates instead of overflowing.
    EXPECT_EQ(MegaInt(5e7f, std::numeric_limits<int>::max()).power,
              std::numeric_limits<int>::max());
    // Even the result that overflowed to minus infinity leaves no log line naming MegaInt, because
    // the argument itself was finite.
    EXPECT_FALSE(engine::Log::Contains("MegaInt"));
}

TEST_F(MegaIntTest, NonFiniteMantissaGivesZeroAndALogLine) {
    EXPECT_MEGA(MegaInt(std::numeric_limits<float>::infinity()), 0.0f, 0);
    EXPECT_TRUE(engine::Log::Contains("non-finite"));
    // Without clearing, the line from the infinity case would satisfy the NaN check below.
    engine::Log::Clear();
    EXPECT_MEGA(MegaInt(std::numeric_limits<float>::quiet_NaN(), 3), 0.0f, 0);
    EXPECT_TRUE(engine::Log::Contains("non-finite"));
}

// --- Construction and conversion.

TEST_F(MegaIntTest, ImplicitConversions) {
    MegaInt fromInt = 42;
    EXPECT_MEGA(fromInt, 42.0f, 0);
    MegaInt fromFloat = 2.5f;
    EXPECT_MEGA(fromFloat, 2.5f, 0);
    MegaInt fromBig = std::uint64_t{123456789012ULL};
    // The integer has more digits than a float holds, so the expected value goes through the same
    // rounding instead of being written out.
    EXPECT_TRUE(SameBits(fromBig, MegaInt(static_cast<float>(123456789012.0))));
    MegaInt fromText = "1000";
    EXPECT_MEGA(fromText, 1000.0f, 0);
    MegaInt fromString = std::string("2500");
    EXPECT_MEGA(fromString, 2500.0f, 0);
    const std::string text = MegaInt(2500000.0f, 3);
    EXPECT_EQ(text, "2.500 Billion");
    // Mixed with numbers in expressions.
    EXPECT_TRUE(MegaInt(2000) > 1000);
    // A number on the left compiles only if the operator is not a member of MegaInt, since a
    // member would not convert its left operand.
    EXPECT_TRUE(5 < MegaInt(7));
    EXPECT_TRUE(MegaInt("1000") == 1000);
    EXPECT_MEGA(MegaInt(10) * 1.5f, 15.0f, 0);
    EXPECT_MEGA(3 + MegaInt(4), 7.0f, 0);
}

TEST_F(MegaIntTest, Unsigned64GoesThroughDoubleThenFloat) {
    // 2^60 + 2^36 + 1: straight to float it rounds up to 2^60 + 2^37; through double it
    // first becomes 2^60 + 2^36, a tie, which rounds to even: 2^60.
    const std::uint64_t x = (std::uint64_t{1} << 60) + (std::uint64_t{1} << 36) + 1;
    // Guards the premise: if both routes rounded alike, the checks below could not tell which one
    // the constructor takes.
    ASSERT_NE(static_cast<float>(x), static_cast<float>(static_cast<double>(x)));
    const MegaInt m = x;
    EXPECT_TRUE(SameBits(m, MegaInt(static_cast<float>(std::uint64_t{1} << 60))));
    EXPECT_FALSE(SameBits(m, MegaInt(static_cast<float>(x))));
}

struct TextCase {
    // The text to parse; the two fields after it are the expected mantissa and power.
    const char* text;
    float val;
    int power;
};

TEST_F(MegaIntTest, ConstructionFromText) {
    const TextCase cases[] = {
        {"", 0.0f, 0},
        {"0", 0.0f, 0},
        {"000", 0.0f, 0},
        {"7", 7.0f, 0},
        {"00123", 123.0f, 0},
        {"1234567", 1234567.0f, 0},
        {"9999999", 9999999.0f, 0},
        {"12345678", 1234567.0f, 1},
        {"123456789", 1234567.0f, 2},  // cut, not rounded
        {"99999999", 9999999.0f, 1},
        {"000100000000", 1000000.0f, 2},
        {"1000000000000000000000000000000000000000000000000000000000000000000000", 1000000.0f, 63},
    };
    // Leading zeros are skipped, the first seven digits become the mantissa and the count of the
    // rest the power: 000100000000 has nine digits that count, giving (1000000, 2). The same
    // number can differ by route: as text 12345678 is cut to 1234567, as a float it normalises to
    // 1234567.75.
    for (const auto& c : cases) EXPECT_MEGA(MegaInt(c.text), c.val, c.power) << c.text;
    EXPECT_FALSE(engine::Log::Contains("Unsanitary"));
}

TEST_F(MegaIntTest, UnsanitaryTextGivesZeroAndTheErrorLine) {
    // One character that is not a digit spoils the whole text, wherever it stands. Signs, spaces,
    // decimal points and exponents are refused too, so a displayed amount cannot be read back.
    for (const char* text : {"12a", "-5", " 12", "1.5", "1e9", "abc", "12 "}) {
        engine::Log::Clear();
        EXPECT_MEGA(MegaInt(text), 0.0f, 0) << text;
        // back() on an empty list is undefined, so the test stops here if nothing was logged.
        ASSERT_FALSE(engine::Log::Lines().empty()) << text;
        EXPECT_EQ(engine::Log::Lines().back(), "Unsanitary input to megaint") << text;
    }
}

// --- Display text.

struct ShowCase {
    // Handed to Raw as they stand, followed by the text they must show.
    float val;
    int power;
    const char* text;
};

TEST_F(MegaIntTest, DisplayTextWorkedValues) {
    const ShowCase cases[] = {
        // The worked table.
        {999.7f, 0, "999"},
        {1000.0f, 0, "1.000 Thousand"},
        {12345.0f, 0, "12.34 Thousand"},
        {999999.0f, 0, "999.9 Thousand"},
        {1234567.0f, 0, "1.234 Million"},
        {2500000.0f, 3, "2.500 Billion"},
        {9999000.0f, 59, "999.9 Vigintillion"},
        {1000000.0f, 60, "1.000 10^66"},
        // Its other examples and edge cases.
        {0.0f, 0, "0"},
        {7.0f, 0, "7"},
        {999.0f, 0, "999"},
        {-5000.0f, 0, "-5000"},
        {0.5f, 0, "0"},
        {1234000.0f, 64, "1.234 10^70"},
        {1000000.0f, 1, "10.00 Million"},
        {9999999.0f, 0, "9.999 Million"},
        {1000000.0f, 2, "100.0 Million"},
        {1234567.0f, 3, "1.234 Billion"},
        {1234567.0f, 4, "12.34 Billion"},
        {1234567.0f, 5, "123.4 Billion"},
        {1234567.0f, 6, "1.234 Trillion"},
        {1000000.0f, 9, "1.000 Quadrillion"},
        {1000000.0f, 12, "1.000 Qintillion"},
        {1000000.0f, 57, "1.000 Vigintillion"},
        {1000000.0f, 1000, "1.000 10^1006"},
    };
    for (const auto& c : cases) {
        // Below 1000 the fraction is cut off. From there on, four digits are shown, cut and not
        // rounded: 999999 gives 999.9 Thousand. The names end at 10^63, so from 10^66 on the
        // exponent is printed instead, and it need not be a multiple of three: (1234000, 64) is
        // 1.234 10^70.
        EXPECT_EQ(MegaInt::Raw(c.val, c.power).ToString(), c.text) << c.val << " " << c.power;
    }
}

TEST_F(MegaIntTest, DisplayTextNamesEveryPowerOfAThousand) {
    // Starts at 1 because name 0 is empty. For k = 1 the formula would need power -3, so that case
    // is built from the plain number 1000.
    for (int k = 1; k < 22; ++k) {
        // 1,000,000 × 10^(3k − 6) is 10^(3k): "1.000" and the k-th name.
        const MegaInt m = k >= 2 ? MegaInt::Raw(1000000.0f, 3 * k - 6) : MegaInt(1000);
        EXPECT_EQ(m.ToString(), "1.000 " + std::string(MegaInt::PowerNames[k])) << k;
    }
}

TEST_F(MegaIntTest, NineMillionNinePlusOne) {
    const MegaInt sum = MegaInt(9999999) + MegaInt(1);
    // The sum 10000000 is one above the largest mantissa, so it moves to power 1. The display
    // depends on the value and not on the stored power, hence 10.00 Million.
    EXPECT_MEGA(sum, 1000000.0f, 1);
    EXPECT_EQ(sum.ToString(), "10.00 Million");
}

TEST_F(MegaIntTest, DisplayTextOfANegativePowerShowsTheValueItStandsFor) {
    // Our decision: brought to power 0 (as ToFloat) and shown by the usual rules.
    EXPECT_EQ(MegaInt::Raw(5000000.0f, -3).ToString(), "5.000 Thousand");
    EXPECT_EQ(MegaInt::Raw(5000000.0f, -7).ToString(), "0");  // 0.5
    // 1234567 × 10^-4 is 123.4567, and the fraction is cut.
    EXPECT_EQ(MegaInt::Raw(1234567.0f, -4).ToString(), "123");
    EXPECT_EQ(MegaInt::Raw(1234567.0f, -100).ToString(), "0");
    const MegaInt quotient = MegaInt(5) / MegaInt(1000000.0f, 3);  // 5 × 10^-9
    // Keeps the case meaningful: with a power of 0 or more the display check below would no longer
    // cover negative powers.
    EXPECT_LT(quotient.power, 0);
    EXPECT_EQ(quotient.ToString(), "0");
}

TEST_F(MegaIntTest, TextAndNumberMakeText) {
    const MegaInt price(12345);
    // MegaInt converts both from and to text, so this sum could also be read as a MegaInt built
    // from "$". That reading would give zero plus the price and log an error, which the check for
    // Unsanitary below would catch.
    EXPECT_EQ("$" + price, "$12.34 Thousand");
    EXPECT_EQ(price + " credits", "12.34 Thousand credits");
    EXPECT_EQ(std::string("$") + price, "$12.34 Thousand");
    EXPECT_EQ(MegaInt(250) + std::string(" Settlers"), "250 Settlers");
    EXPECT_FALSE(engine::Log::Contains("Unsanitary"));
    std::ostringstream out;
    out << MegaInt(2500000.0f, 3);
    EXPECT_EQ(out.str(), "2.500 Billion");
}

// --- Operators.

TEST_F(MegaIntTest, SubtractionIsNeverNegative) {
    EXPECT_MEGA(MegaInt(5) - MegaInt(7), 0.0f, 0);
    // Mantissas are equal here, so the result depends on the powers alone.
    EXPECT_MEGA(MegaInt(1000000.0f, 3) - MegaInt(1000000.0f, 4), 0.0f, 0);
    for (const MegaInt x :
         {MegaInt(0), MegaInt(1), MegaInt(0.5f), MegaInt(1234567.0f, 9), MegaInt(9999999.0f, 40)}) {
        // The difference starts as 0 at the power of x, for example 40, and normalisation must
        // bring it down to (0, 0).
        EXPECT_MEGA(x - x, 0.0f, 0) << x;
    }
    EXPECT_MEGA(MegaInt(7) - MegaInt(5), 2.0f, 0);
}

TEST_F(MegaIntTest, SubtractionIsSkippedFromAGapOfEightPowers) {
    const MegaInt small(9999999);
    // Gap 8: the left operand comes back unchanged.
    const MegaInt left8 = MegaInt::Raw(1000000.0f, 8);
    // Computing this would give a different answer: 1000000 - 0.09999999 rounds to 999999.875 in
    // float and would be renormalised to power 7. Moving the threshold therefore changes results.
    EXPECT_TRUE(SameBits(left8 - small, left8));
    EXPECT_TRUE(SameBits(MegaInt::Raw(1000000.0f, 9) - MegaInt(5), MegaInt::Raw(1000000.0f, 9)));
    // Gap 7: computed, and here it shows: 1,000,000 − 0.9999999 is 999,999 in float,
    // renormalised to (9,999,990, 6).
    const MegaInt left7 = MegaInt::Raw(1000000.0f, 7);
    EXPECT_MEGA(left7 - small, 9999990.0f, 6);
}

TEST_F(MegaIntTest, AdditionAcrossPowers) {
    EXPECT_MEGA(MegaInt(2) + MegaInt(3), 5.0f, 0);
    // 5 at power 1 is 0.5.
    EXPECT_MEGA(MegaInt(1000000.0f, 1) + MegaInt(5), 1000000.5f, 1);
    // The smaller operand vanishes in float rounding when the gap is large.
    EXPECT_MEGA(MegaInt(1000000.0f, 30) + MegaInt(9999999), 1000000.0f, 30);
    // A gap of 400 lies beyond the largest power of ten in a double, 10^308. The small operand
    // must still vanish cleanly, here from the left side.
    EXPECT_MEGA(MegaInt(5) + MegaInt(1000000.0f, 400), 1000000.0f, 400);
    MegaInt total = 0;
    // Nine additions fill the mantissa up to 9000000 at power 1; the tenth makes it 10000000 and
    // carries over into power 2.
    for (int i = 0; i < 10; ++i) total += MegaInt(1000000.0f, 1);
    EXPECT_MEGA(total, 1000000.0f, 2);
}

TEST_F(MegaIntTest, MultiplicationAndDivision) {
    EXPECT_MEGA(MegaInt(2) * MegaInt(3), 6.0f, 0);
    // The product is 6 × 10^12 at power 7; six divisions by ten bring it to about 6000000 at power
    // 13.
    EXPECT_TRUE(SameBits(MegaInt(2000000.0f, 3) * MegaInt(3000000.0f, 4),
                         ref::Normalise(2000000.0f * 3000000.0f, 7)));
    EXPECT_MEGA(MegaInt(6) / MegaInt(3), 2.0f, 0);
    EXPECT_MEGA(MegaInt(1) / MegaInt(4), 0.25f, 0);
    // A quotient by a value of higher power has a negative power.
    const MegaInt q = MegaInt(5) / MegaInt(1000000.0f, 3);
    // The quotient 0.000005 stays as it is, because digits are only gained by spending a power
    // above 0.
    EXPECT_MEGA(q, 5.0f / 1000000.0f, -3);
    EXPECT_FLOAT_EQ(q.ToFloat(), 5e-9f);
    MegaInt m = 10;
    m *= MegaInt(10);
    m /= MegaInt(4);
    m -= MegaInt(5);
    // 10 × 10 = 100, divided by 4 is 25, less 5 is 20.
    EXPECT_MEGA(m, 20.0f, 0);
}

TEST_F(MegaIntTest, DivisionByZeroGivesZeroAndALogLine) {
    EXPECT_MEGA(MegaInt(5) / MegaInt(0), 0.0f, 0);
    EXPECT_TRUE(engine::Log::Contains("division by zero"));
    engine::Log::Clear();
    EXPECT_MEGA(MegaInt(0) / MegaInt(0), 0.0f, 0);
    EXPECT_TRUE(engine::Log::Contains("division by zero"));
    engine::Log::Clear();
    // Negative zero compares equal to zero, so it must count as a zero divisor too, whatever the
    // power of either operand.
    EXPECT_MEGA(MegaInt(1234567.0f, 50) / MegaInt::Raw(-0.0f, 7), 0.0f, 0);
    EXPECT_TRUE(engine::Log::Contains("division by zero"));
    engine::Log::Clear();
    MegaInt m = 7;
    m /= 0;
    EXPECT_MEGA(m, 0.0f, 0);
    // Exactly one line, so the compound operator may not report the same division twice.
    EXPECT_EQ(engine::Log::Count("division by zero"), 1u);
}

TEST_F(MegaIntTest, OrderingAcrossPowers) {
    // Ten million against 9,999,999: the larger amount has the smaller mantissa, so comparing
    // mantissas first would reverse the order.
    const MegaInt big = MegaInt::Raw(1000000.0f, 1);
    const MegaInt small = MegaInt(9999999);
    EXPECT_TRUE(big > small);
    EXPECT_TRUE(small < big);
    EXPECT_TRUE(big >= small);
    EXPECT_TRUE(small <= big);
    EXPECT_FALSE(big < small);
    EXPECT_FALSE(big <= small);
    EXPECT_TRUE(big != small);
    EXPECT_FALSE(big == small);
    // Equal.
    const MegaInt a = MegaInt(1234567.0f, 5);
    // Twelve digits: the first seven form the mantissa and the other five the power, so text and
    // number construction must meet in the same pair.
    const MegaInt b = MegaInt("123456700000");
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(a >= b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a > b);
    EXPECT_FALSE(a != b);
    // Same power: by mantissa.
    EXPECT_TRUE(MegaInt(1000001.0f, 5) > MegaInt(1000000.0f, 5));
    // Power first, whatever the mantissas.
    std::vector<MegaInt> ascending = {MegaInt(0),
                                      MegaInt(0.5f),
                                      MegaInt(999),
                                      MegaInt(9999999),
                                      MegaInt::Raw(1000000.0f, 1),
                                      MegaInt::Raw(9999999.0f, 1),
                                      MegaInt::Raw(1000000.0f, 2),
                                      MegaInt::Raw(1000000.0f, 70)};
    // Every value is compared with every other and with itself, and the position in the list is
    // the expected order. A value added to the list must go in its sorted place and must not
    // repeat another.
    for (std::size_t i = 0; i < ascending.size(); ++i)
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            EXPECT_EQ(ascending[i] < ascending[j], i < j) << i << " " << j;
            EXPECT_EQ(ascending[i] > ascending[j], i > j) << i << " " << j;
            EXPECT_EQ(ascending[i] <= ascending[j], i <= j) << i << " " << j;
            EXPECT_EQ(ascending[i] >= ascending[j], i >= j) << i << " " << j;
            EXPECT_EQ(ascending[i] == ascending[j], i == j) << i << " " << j;
        }
}

TEST_F(MegaIntTest, OverPowerDiffDividesInDoubleAndRoundsOnce) {
    const MegaInt a(1234567);
    EXPECT_EQ(MegaInt::OverPowerDiff(a, 0), 1234567.0f);
    EXPECT_EQ(MegaInt::OverPowerDiff(a, 3), static_cast<float>(1234567.0 / 1000.0));
    EXPECT_EQ(MegaInt::OverPowerDiff(a, 20), static_cast<float>(1234567.0 / 1e20));
    // 10^400 is beyond double, yet the result has to be a plain 0.
    EXPECT_EQ(MegaInt::OverPowerDiff(a, 400), 0.0f);
    // The target power may also lie below the value's own; the mantissa then grows: 5 at power 3
    // is 500 at power 1.
    EXPECT_EQ(MegaInt::OverPowerDiff(MegaInt::Raw(5.0f, 3), 1), 500.0f);
    // Powers of ten above 10^22 are no longer exact in double, so the larger gaps check that the
    // rounded ones match the parsed reference.
    for (int gap = 0; gap < 40; ++gap) {
        const MegaInt x = MegaInt::Raw(7654321.0f, 2);
        EXPECT_EQ(MegaInt::OverPowerDiff(x, 2 + gap), ref::OverPowerDiff(x, 2 + gap)) << gap;
    }
}

// --- Powers.

TEST_F(MegaIntTest, PowAndPowerMultWorkedValues) {
    EXPECT_MEGA(MegaInt::Pow(MegaInt(7), 0), 1.0f, 0);
    EXPECT_MEGA(MegaInt::Pow(MegaInt(1234567.0f, 9), 0), 1.0f, 0);
    // A negative exponent gives 1 and not a reciprocal.
    EXPECT_MEGA(MegaInt::Pow(MegaInt(7), -3), 1.0f, 0);
    EXPECT_MEGA(MegaInt::Pow(MegaInt(2), 10), 1024.0f, 0);
    EXPECT_MEGA(MegaInt::PowerMult(2, 1.5f, 2), 4.5f, 0);
    EXPECT_MEGA(MegaInt::PowerMult(2, 1.5f, 0), 2.0f, 0);
    EXPECT_MEGA(MegaInt::PowerMult(120, 1.15f, 1), 138.0f, 0);
    // The power is built up first and multiplied by the base last. Starting from 54 and
    // multiplying by 1.53 three times could round differently.
    EXPECT_TRUE(SameBits(MegaInt::PowerMult(54, 1.53f, 3),
                         ref::Mul(MegaInt(54), ref::Pow(MegaInt(1.53f), 3))));
}

TEST_F(MegaIntTest, CachedPowersAreTheStepwiseProductsBitForBit) {
    // The factors below 1 shrink, and the power cannot go below 0 to make up for it: 0.5^150 is
    // already under the smallest float, so 0.5 gives (0, 0) from there on.
    const float factors[] = {1.15f, 1.53f, 7.2f,  1.65f, 6.5f, 1210.0f, 82.0f,
                             1.03f, 0.5f,  10.0f, 1.1f,  0.9f, 2.0f,    3.0f,
                             1.5f,  1.7f,  1.2f,  0.45f, 4.5f, 1.4f};  // more than the cache keeps
    std::mt19937 rng(7);
    for (const float f : factors) {
        // The reference, built by the definition (start from 1, multiply pow times).
        std::vector<MegaInt> expected;
        MegaInt step = MegaInt(1);
        for (int n = 0; n <= 1500; ++n) {
            // Stored before multiplying, so that expected[n] is the n-th power and expected[0] is
            // 1.
            expected.push_back(step);
            step = ref::Mul(step, MegaInt(f));
        }
        // Asked for out of order: large first, then small, then random.
        for (const int n : {1500, 3, 0, 1, 700}) {
            EXPECT_TRUE(SameBits(MegaInt::Pow(MegaInt(f), n), expected[n])) << f << "^" << n;
        }
        for (int i = 0; i < 300; ++i) {
            // 1501 keeps n within 0 to 1500, the range of the expected list.
            const int n = static_cast<int>(rng() % 1501);
            ASSERT_TRUE(SameBits(MegaInt::Pow(MegaInt(f), n), expected[n])) << f << "^" << n;
            ASSERT_TRUE(
                SameBits(MegaInt::PowerMult(120, f, n), ref::Mul(MegaInt(120), expected[n])))
                << f << "^" << n;
        }
    }
    // Evicted factors come back with the same values.
    EXPECT_TRUE(SameBits(MegaInt::Pow(MegaInt(1.15f), 1000), ref::Pow(MegaInt(1.15f), 1000)));
}

TEST_F(MegaIntTest, PowerMultOfTheStructureCostCurve) {
    // The benchmark's call: 120 × 1.15^1000, step by step.
    const MegaInt expected = ref::Mul(MegaInt(120), ref::Pow(MegaInt(1.15f), 1000));
    EXPECT_TRUE(SameBits(MegaInt::PowerMult(120, 1.15f, 1000), expected));
    EXPECT_TRUE(SameBits(MegaInt::PowerMult(120, 1.15f, 1000), expected));  // from the table
    // Pins the reference itself with a number worked out by hand: about 5.98 × 10^6 times 10^56.
    EXPECT_EQ(expected.power, 56);  // 120 × 1.15^1000 ≈ 6 × 10^62
    EXPECT_EQ(MegaInt::PowerMult(120, 1.15f, 1000).ToString(), "598.4 Novemdecillion");
}

TEST_F(MegaIntTest, PowBeyondTheTableContinuesStepByStep) {
    // Past the kept table (2^20 powers) the steps go on from the last kept power.
    const int n = (1 << 20) + 5;
    MegaInt expected = MegaInt(1);
    // More than a million multiplications, made once in the reference. The total ends five steps
    // past the table, so the real code has to get both the kept part and the continuation right.
    for (int i = 0; i < n; ++i) expected = ref::Mul(expected, MegaInt(1.0001f));
    EXPECT_TRUE(SameBits(MegaInt::Pow(MegaInt(1.0001f), n), expected));
}

// --- Powers of ten.

TEST_F(MegaIntTest, Pow10Mult) {
    EXPECT_MEGA(MegaInt::Pow10Mult(MegaInt(1234567), 3), 1234567.0f, 3);
    EXPECT_MEGA(MegaInt(1234567).Pow10Mult(3), 1234567.0f, 3);
    // Raising the power of a short mantissa leaves it unnormalised, so (5, 3) is brought back to
    // (5000, 0).
    EXPECT_MEGA(MegaInt(5).Pow10Mult(3), 5000.0f, 0);
    EXPECT_MEGA(MegaInt(1234567.0f, 3).Pow10Mult(-3), 1234567.0f, 0);
    // Going below power 0 keeps the digits and leaves a negative power, unlike Pow10Div, which
    // drops digits instead.
    EXPECT_MEGA(MegaInt(1234567.0f, 3).Pow10Mult(-5), 1234567.0f, -2);
}

TEST_F(MegaIntTest, Pow10Div) {
    EXPECT_MEGA(MegaInt::Pow10Div(MegaInt(1234567.0f, 5), 2), 1234567.0f, 3);
    EXPECT_MEGA(MegaInt(1234567.0f, 5).Pow10Div(5), 1234567.0f, 0);
    // Below power 0: digits are dropped, truncating; the first digit is always kept.
    EXPECT_MEGA(MegaInt(1234567).Pow10Div(3), 1234.0f, 0);
    EXPECT_MEGA(MegaInt(1234567).Pow10Div(6), 1.0f, 0);
    // More digits are to be dropped than exist, but the first one stays, so a whole amount does
    // not fall to zero.
    EXPECT_MEGA(MegaInt(1234567).Pow10Div(10), 1.0f, 0);
    // Two of the five places come from the power, the other three from the digits: 1234567 becomes
    // 1234.
    EXPECT_MEGA(MegaInt(1234567.0f, 2).Pow10Div(5), 1234.0f, 0);
    EXPECT_MEGA(MegaInt(999).Pow10Div(1), 99.0f, 0);
    EXPECT_MEGA(MegaInt(0).Pow10Div(4), 0.0f, 0);
    // Our decisions: a fraction is cut off before the digits are counted, and a negative
    // mantissa is cut by its magnitude and keeps its sign.
    EXPECT_MEGA(MegaInt(12.75f).Pow10Div(1), 1.0f, 0);
    EXPECT_MEGA(MegaInt(0.5f).Pow10Div(1), 0.0f, 0);
    EXPECT_MEGA(MegaInt(1234.5f).Pow10Div(2), 12.0f, 0);
    EXPECT_MEGA(MegaInt(-1234).Pow10Div(2), -12.0f, 0);
    EXPECT_MEGA(MegaInt(-1234).Pow10Div(9), -1.0f, 0);
    // Text with a minus sign is refused by the text constructor, so this line would show that a
    // negative amount had gone through it.
    EXPECT_FALSE(engine::Log::Contains("Unsanitary"));
}

// --- Conversions out.

TEST_F(MegaIntTest, ToFloat) {
    EXPECT_EQ(MegaInt(0.5f).ToFloat(), 0.5f);
    EXPECT_EQ(MegaInt(1234).ToFloat(), 1234.0f);
    EXPECT_EQ(MegaInt(1234567.0f, 2).ToFloat(), 1234567.0f * 100.0f);
    EXPECT_EQ(MegaInt(1000000.0f, 30).ToFloat(), 1000000.0f * static_cast<float>(1e30));
    // 10^46 is beyond float, and the result is infinity and not a clamped maximum. ToScore below
    // clamps instead.
    EXPECT_EQ(MegaInt(1000000.0f, 40).ToFloat(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(MegaInt::Raw(5000000.0f, -3).ToFloat(), 5000.0f);
    // 5 × 10^-54 is under the smallest float and becomes 0.
    EXPECT_EQ(MegaInt::Raw(5000000.0f, -60).ToFloat(), 0.0f);
    // Quotients: the way callers use it.
    EXPECT_FLOAT_EQ((MegaInt(250) / MegaInt(1000)).ToFloat(), 0.25f);
    EXPECT_FLOAT_EQ((MegaInt(1000000.0f, 5) / MegaInt(4000000.0f, 5)).ToFloat(), 0.25f);
}

// The amount as a raw pair and the 32-bit score expected for it.
struct ScoreCase {
    float val;
    int power;
    std::int32_t score;
};

TEST_F(MegaIntTest, ToScore) {
    const ScoreCase cases[] = {
        {1000000.0f, 2, 21000000},
        {1234567.0f, 2, 21234568},  // single-precision rounding
        {0.0f, 0, 0},
        {5.0f, 0, 5},
        {0.5f, 0, 0},  // truncated
        {9999999.0f, 0, 9999999},
        {1000000.0f, 1, 11000000},
        {9999999.0f, 1, 20000000},  // 19,999,999 rounds to even in float
        {1000000.0f, 213, 2131000064},
        {1000000.0f, 214, 2140999936},
        {1000000.0f, 215, std::numeric_limits<std::int32_t>::max()},  // clamped
        {1000000.0f, 100000, std::numeric_limits<std::int32_t>::max()},
        {-5.0f, -300, std::numeric_limits<std::int32_t>::min()},
        {-2.5f, 0, -2},  // toward zero
    };
    for (const auto& c : cases) {
        // The cases fit power × 10,000,000 + mantissa, computed in float, cut toward zero and
        // clamped to 32 bits. (1000000, 2) gives 21000000, and at power 215 the sum of
        // 2,151,000,000 passes the int limit. Floats near 2^31 are 128 apart, hence 2131000064.
        EXPECT_EQ(MegaInt::Raw(c.val, c.power).ToScore(), c.score) << c.val << " " << c.power;
    }
}

// --- Properties over random pairs of normalised values.

MegaInt RandomValue(std::mt19937& rng) {
    // Four kinds get one draw in ten each: zero, a fraction below 10, a whole number and a power-0
    // value. The other six give a full mantissa at power 1 to 120. Negative amounts are left out
    // because the ordering properties below do not hold for them.
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_real_distribution<float> mantissa(1000000.0f, 9999999.0f);
    std::uniform_int_distribution<int> power(1, 120);
    switch (kind(rng)) {
        case 0:
            return MegaInt(0);
        case 1:
            return MegaInt(std::uniform_real_distribution<float>(0.0f, 10.0f)(rng));
        case 2:
            return MegaInt(static_cast<int>(rng() % 10000000));
        case 3:
            return MegaInt(std::uniform_real_distribution<float>(0.0f, 9999999.0f)(rng));
        default:
            return MegaInt(mantissa(rng), power(rng));
    }
}

TEST_F(MegaIntTest, PropertiesOfRandomPairs) {
    // A fixed seed makes a failing pair come back on the next run.
    std::mt19937 rng(20240601);
    for (int i = 0; i < 200000; ++i) {
        const MegaInt a = RandomValue(rng);
        // Near pairs too, so that gaps below 8 and equal powers are common.
        const MegaInt b =
            (i % 3 == 0)
                ? MegaInt(std::uniform_real_distribution<float>(1000000.0f, 9999999.0f)(rng),
                          std::max(0, a.power + static_cast<int>(rng() % 9) - 4))
                : RandomValue(rng);
        // Rounding must not break the order either: a tiny b may vanish in the sum, but the sum
        // may not fall below a.
        ASSERT_TRUE(a + b >= a) << a << " + " << b;
        ASSERT_TRUE(a - b <= a) << a << " - " << b;
        ASSERT_GE((a - b).val, 0.0f) << a << " - " << b;
        if (a < b) {
            // Not strictly less, because float rounding can merge neighbours: 1234567 and 1234568
            // at power 2 both score 21234568.
            ASSERT_LE(a.ToScore(), b.ToScore()) << a << " < " << b;
        }
        if (a > b) {
            ASSERT_GE(a.ToScore(), b.ToScore()) << a << " > " << b;
        }
        // Bit for bit the definitions.
        ASSERT_TRUE(SameBits(a + b, ref::Add(a, b))) << a << " + " << b;
        ASSERT_TRUE(SameBits(a - b, ref::Sub(a, b))) << a << " - " << b;
        ASSERT_TRUE(SameBits(a * b, ref::Mul(a, b))) << a << " * " << b;
        // The reference cannot divide by zero; DivisionByZeroGivesZeroAndALogLine covers that
        // case. A zero on the left does get here, and its quotient keeps the negated power: 0 /
        // (1000000, 5) is (0, -5).
        if (b.val != 0.0f) {
            ASSERT_TRUE(SameBits(a / b, ref::Div(a, b))) << a << " / " << b;
        }
        // Results are normalised: a positive value at power 1 or more has 7 digits.
        for (const MegaInt r : {a + b, a - b, a * b}) {
            ASSERT_TRUE(r.val >= 0.0f && r.val <= 9999999.0f) << r;
            // At power 0 a mantissa may have fewer digits, so the lower bound applies only above
            // it.
            if (r.power > 0) {
                ASSERT_GE(r.val, 1000000.0f) << r;
            }
        }
    }
    EXPECT_FALSE(engine::Log::Contains("MegaInt"));
}

TEST_F(MegaIntTest, NormaliseMatchesTheLoopsOverManyMantissas) {
    // Every kind of input the operators produce: sums, products and quotients of mantissas.
    std::mt19937 rng(99);
    // The range spans nearly all positive floats: 10^-45 still rounds to the smallest one, and
    // 10^38.4 stays below the largest, so no infinity enters.
    std::uniform_real_distribution<double> exponent(-45.0, 38.4);
    for (int i = 0; i < 300000; ++i) {
        const float a = static_cast<float>(std::pow(10.0, exponent(rng)));
        // Powers from -100 to 99, so inputs whose power is already below 0 are covered as well.
        const int p = static_cast<int>(rng() % 200) - 100;
        ASSERT_TRUE(SameBits(MegaInt(a, p), ref::Normalise(a, p))) << a << " " << p;
        // Negative mantissas take a path of their own: loop 2 ignores them, so a large one at
        // power 0 stays unnormalised, and higher powers can push it to minus infinity.
        ASSERT_TRUE(SameBits(MegaInt(-a, p), ref::Normalise(-a, p))) << -a << " " << p;
    }
}

}  // namespace
}  // namespace game
