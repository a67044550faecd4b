#pragma once
// What must hold whatever bytes a save file holds, shared by the save loader's fuzz target
// and the replay of its corpus so the two cannot drift apart.
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {

// Loads `bytes` as the text of a saved game over a fresh record (and reads them as a UTC
// time) and returns what is wrong with the outcome; empty when the loader refused the input
// with a reason or returned a record the game can play and save again.
std::vector<std::string> CheckSaveText(std::string_view bytes);

}  // namespace game::testing
