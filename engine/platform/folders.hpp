#pragma once
// Where the game keeps its save (the data folder), what it can make again (the cache folder)
// and finds its authored data (assets).
#include <filesystem>
#include <string>

namespace engine {

// SDL's per-user preference folder for Halcyra, or `override` when it is not empty.
// The folder is created; an empty path means neither could be made.
std::filesystem::path FindDataFolder(const std::string& override);

// The per-user cache folder for Halcyra: $XDG_CACHE_HOME/halcyra, else ~/.cache/halcyra.
// Not created here; empty when neither variable names an absolute folder.
std::filesystem::path FindCacheFolder();

// `override` when given; else "assets" next to the executable, the install prefix's
// share/halcyra, or the source tree's assets/ of a development build.
std::filesystem::path FindAssetsFolder(const std::string& override);

}  // namespace engine
