/*
 * Builds one MegaInt from the given text and collects a message for each rule it breaks. The value
 * itself is checked first, then its mantissa and power are compared with the digits of the text.
 * The log is emptied before construction because the later check for a logged complaint has to see
 * this constructor's own line.
 */
#include "mega_int_text_check.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "game/core/mega_int.hpp"

namespace game::testing {

std::vector<std::string> CheckMegaIntText(std::string_view text) {
    std::vector<std::string> faults;
    auto expect = [&faults](bool holds, const std::string& what) {
        if (!holds) faults.push_back(what);
    };
    engine::Log::Clear();
    const MegaInt m(text);
    const std::string shown = "(" + std::to_string(m.val) + ", " + std::to_string(m.power) + ")";

    expect(std::isfinite(m.val) && m.val >= 0.0f && m.power >= 0,
           "the value is not a finite amount " + shown);
    // The cast of the mantissa to long long further down is undefined for NaN, infinity or a huge
    // float, so a bad value ends the check here.
    if (!faults.empty()) return faults;
    expect(MegaInt(m.val, m.power) == m, "the value is not normalised " + shown);
    expect(m.ToString().size() <= 32, "the display text is overlong: " + m.ToString());

    std::string_view digits = text;
    // Text that is empty or all zeros gives npos, which min cuts to the full length, leaving
    // digits empty; "00120" leaves "120".
    digits.remove_prefix(std::min(digits.size(), digits.find_first_not_of('0')));
    const bool whole = digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (!whole) {
        expect(m == MegaInt(), "a text that is not a whole number gives " + shown);
        expect(engine::Log::Contains("Unsanitary input to megaint"),
               "a text that is not a whole number is not logged");
        return faults;
    }
    if (digits.empty()) {
        expect(m == MegaInt(), "a text of zeros gives " + shown);
        return faults;
    }
    // Cut, not rounded: the mantissa's digits begin the text, and the power counts the rest.
    const std::string kept = std::to_string(static_cast<long long>(m.val));
    expect(static_cast<float>(static_cast<long long>(m.val)) == m.val,
           "the mantissa is not whole " + shown);
    expect(digits.substr(0, kept.size()) == kept,
           "the mantissa " + kept + " does not begin the text's digits");
    // A kept mantissa of 1234567 with power 3 accounts for ten digits.
    expect(kept.size() + static_cast<std::size_t>(m.power) == digits.size(),
           "the value and the text differ in their number of digits " + shown);
    return faults;
}

}  // namespace game::testing
