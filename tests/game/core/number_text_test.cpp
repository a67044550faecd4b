// The player's number notation: every magnitude in each of the three notations, the one
// decimal that rates keep below 1,000, and the texts built with "$" + amount following the
// setting.
#include "game/core/number_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

class NumberText : public ::testing::Test {
protected:
    void TearDown() override { SetNumberNotation(0); }
};

struct NotationCase {
    MegaInt value;
    const char* named;
    const char* scientific;
    const char* engineering;
};

TEST_F(NumberText, EachMagnitudeInEachNotation) {
    const NotationCase cases[] = {
        {MegaInt(0), "0", "0", "0"},
        {MegaInt(999.7f), "999", "999", "999"},
        {MegaInt(1000), "1.000 Thousand", "1.000e3", "1.000e3"},
        {MegaInt(12345), "12.34 Thousand", "1.234e4", "12.34e3"},
        {MegaInt(999999), "999.9 Thousand", "9.999e5", "999.9e3"},
        {MegaInt(1234567), "1.234 Million", "1.234e6", "1.234e6"},
        {MegaInt(2500000.0f, 3), "2.500 Billion", "2.500e9", "2.500e9"},
        {MegaInt(1234567.0f, 9), "1.234 Quadrillion", "1.234e15", "1.234e15"},
        {MegaInt(1234567.0f, 10), "12.34 Quadrillion", "1.234e16", "12.34e15"},
        {MegaInt(9999000.0f, 59), "999.9 Vigintillion", "9.999e65", "999.9e63"},
        {MegaInt(1000000.0f, 60), "1.000 10^66", "1.000e66", "1.000e66"},
        {MegaInt(1234567.0f, 94), "1.234 10^100", "1.234e100", "12.34e99"},
        // Below 1,000, and a negative amount, every notation shows the plain number.
        {MegaInt(-5.0f, 3), "-5000", "-5000", "-5000"},
        // A quotient of negative power is shown as the number it stands for.
        {MegaInt::Raw(5000000.0f, -3), "5.000 Thousand", "5.000e3", "5.000e3"},
    };
    for (const NotationCase& c : cases) {
        SCOPED_TRACE(c.named);
        EXPECT_EQ(AmountText(c.value, NumberNotation::Named), c.named);
        EXPECT_EQ(AmountText(c.value, NumberNotation::Scientific), c.scientific);
        EXPECT_EQ(AmountText(c.value, NumberNotation::Engineering), c.engineering);
    }
}

TEST_F(NumberText, RatesKeepOneDecimalBelowAThousandOnlyWhereItHasOne) {
    const std::pair<MegaInt, const char*> cases[] = {
        {MegaInt(1.8f), "1.8"},
        {MegaInt(1.85f), "1.8"},  // cut, never rounded
        {MegaInt(2.3f), "2.3"},
        {MegaInt(0.5f), "0.5"},
        {MegaInt(5.0f), "5"},
        {MegaInt(5.04f), "5"},
        {MegaInt(0.04f), "0"},
        {MegaInt(0), "0"},
        // An income summed in floats that falls a hair short of its tenth.
        {MegaInt(0.12f) * MegaInt(10), "1.2"},
        {MegaInt(1.1999999f), "1.2"},
        {MegaInt(999.95f), "999.9"},
        {MegaInt(1000.5f), "1.000 Thousand"},
        {MegaInt::Raw(1800000.0f, -6), "1.8"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RateText(value, NumberNotation::Named), text);
    }
    // The same below 1,000 in every notation; above it, the notation's own text.
    EXPECT_EQ(RateText(MegaInt(1.8f), NumberNotation::Scientific), "1.8");
    EXPECT_EQ(RateText(MegaInt(1.8f), NumberNotation::Engineering), "1.8");
    EXPECT_EQ(RateText(MegaInt(12345.6f), NumberNotation::Engineering), "12.34e3");
    // Money held stays whole.
    EXPECT_EQ(AmountText(MegaInt(1.8f), NumberNotation::Named), "1");
}

TEST_F(NumberText, TheSettingDecidesEveryTextBuiltFromAnAmount) {
    int changes = 0;
    const engine::EventToken token = NumberNotationChanged.Subscribe([&] { ++changes; });
    const MegaInt price(1234567.0f, 10);
    EXPECT_EQ("$" + price, "$12.34 Quadrillion");

    SetNumberNotation(1);
    EXPECT_EQ(CurrentNumberNotation(), NumberNotation::Scientific);
    EXPECT_EQ("$" + price, "$1.234e16");
    EXPECT_EQ(price + " credits", "1.234e16 credits");
    EXPECT_EQ(static_cast<std::string>(price), "1.234e16");
    EXPECT_EQ(RateText(price), "1.234e16");
    EXPECT_EQ(price.ToString(), "12.34 Quadrillion") << "the named text itself is unchanged";

    SetNumberNotation(1);
    EXPECT_EQ(changes, 1) << "setting the same notation again changes nothing";
    SetNumberNotation(2);
    EXPECT_EQ("$" + price, "$12.34e15");
    // An index from outside the list is the named notation.
    for (int bad : {-1, 3, 1000}) {
        SetNumberNotation(2);
        SetNumberNotation(bad);
        EXPECT_EQ(NumberNotationIndex(), 0) << bad;
    }
    NumberNotationChanged.Unsubscribe(token);
}

}  // namespace
}  // namespace game
