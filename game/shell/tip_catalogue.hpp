#pragma once
// The authored tips (assets/tips.json): "firstPlanet", one tip per early level of the first
// planet in level order, and "anyTime", the tips drawn at random after. An entry that is not
// a non-empty text is logged and shows as no tip (a level's place is kept); a missing or
// broken file leaves both lists empty.
#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct TipCatalogue {
    std::vector<std::string> firstPlanet;
    std::vector<std::string> anyTime;
};

TipCatalogue LoadTipCatalogue(const std::filesystem::path& file);

}  // namespace game
