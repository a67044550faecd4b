#pragma once
// What must hold for a big number built from any text, shared by the fuzz target of
// MegaInt's text constructor and the replay of its corpus so the two cannot drift apart.
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {

// Builds a MegaInt from `text` and returns what is wrong with it; empty when it is a finite,
// normalised amount that keeps the text's leading digits (zero for a text that is not a
// whole number, with the log line that says so).
std::vector<std::string> CheckMegaIntText(std::string_view text);

}  // namespace game::testing
