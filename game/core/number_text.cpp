#include "game/core/number_text.hpp"

#include <charconv>
#include <cmath>

namespace game {

using number_text_detail::current;

void SetNumberNotation(int index) {
    const NumberNotation n = index >= 0 && index < static_cast<int>(kNumberNotationNames.size())
                                 ? static_cast<NumberNotation>(index)
                                 : NumberNotation::Named;
    if (n == current) return;
    current = n;
    NumberNotationChanged.Invoke();
}

int NumberNotationIndex() {
    return static_cast<int>(current);
}

NumberNotation CurrentNumberNotation() {
    return current;
}

namespace {

// 1.234e15 or, with the power a multiple of three, 12.34e15: the first four digits of the
// floored mantissa, cut.
std::string PowerOfTenText(MegaInt m, bool engineering) {
    const std::int32_t whole = m.FlooredMantissa();
    if (whole <= 999) return m.ToString();
    char s[16];
    const auto sEnd = std::to_chars(s, s + sizeof s, whole).ptr;
    const std::int64_t digits = (sEnd - s) + static_cast<std::int64_t>(m.power);
    const std::int64_t lead = engineering ? (digits % 3 == 0 ? 3 : digits % 3) : 1;
    std::string out(s, s + lead);
    out += '.';
    out.append(s + lead, s + 4);
    out += 'e';
    out += std::to_string(digits - lead);
    return out;
}

}  // namespace

std::string AmountText(MegaInt m, NumberNotation notation) {
    // A negative power is an intermediate quotient: shown as the number it stands for.
    if (m.power < 0) m = MegaInt(m.ToFloat());
    switch (notation) {
        case NumberNotation::Scientific:
            return PowerOfTenText(m, false);
        case NumberNotation::Engineering:
            return PowerOfTenText(m, true);
        case NumberNotation::Named:
            break;
    }
    return m.ToString();
}

std::string AmountText(MegaInt m) {
    return AmountText(m, current);
}

std::string RateText(MegaInt m, NumberNotation notation) {
    if (m.power < 0) m = MegaInt(m.ToFloat());
    if (m < MegaInt(1000) && m > MegaInt(0)) {
        // Cut to tenths, allowing for the float's last bits: an income summed from 0.12 a
        // tick is 1.1999999 and reads 1.2.
        const float tenths = std::floor(m.ToFloat() * 10.0f * (1.0f + 1e-5f));
        if (std::fmod(tenths, 10.0f) != 0.0f) {
            char buffer[16];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, tenths / 10.0f,
                                           std::chars_format::fixed, 1)
                                 .ptr;
            return std::string(buffer, end);
        }
    }
    return AmountText(m, notation);
}

std::string RateText(MegaInt m) {
    return RateText(m, current);
}

}  // namespace game
