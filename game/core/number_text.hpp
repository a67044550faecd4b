#pragma once
// The one way a big number becomes a text the player reads. Three notations, a saved
// setting: the game's named one ("12.34 Thousand"), scientific ("1.234e15") and
// engineering ("12.34e15", the power a multiple of three). In all three, digits are cut,
// never rounded, and four are shown; below 1,000 every notation shows the plain number.
//
// Rates and damage (RateText) keep one decimal below 1,000 when it has one: a structure
// that earns $1.8 a second would otherwise read "$1". Money held is an AmountText, whole.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "engine/core/static_reset.hpp"
#include "game/core/mega_int.hpp"

namespace game {

enum class NumberNotation : int { Named = 0, Scientific = 1, Engineering = 2 };

// The notations in the order of their index, as the settings list them.
inline constexpr std::array<std::string_view, 3> kNumberNotationNames{"Named", "Scientific",
                                                                      "Engineering"};

// The settings' seam: an index into kNumberNotationNames (anything else is the named
// notation). Raises NumberNotationChanged when the notation changes.
void SetNumberNotation(int index);
int NumberNotationIndex();
NumberNotation CurrentNumberNotation();

// Raised after the notation has changed, so the texts on screen are written again.
inline engine::Event<> NumberNotationChanged;

std::string AmountText(MegaInt m, NumberNotation notation);
std::string AmountText(MegaInt m);
std::string RateText(MegaInt m, NumberNotation notation);
std::string RateText(MegaInt m);

namespace number_text_detail {
inline NumberNotation current = NumberNotation::Named;
inline bool reset = engine::StaticReset::Add([] {
    current = NumberNotation::Named;
    NumberNotationChanged = {};
});
}  // namespace number_text_detail

}  // namespace game
