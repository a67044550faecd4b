#pragma once
// Writes every sound of the library to a folder as WAV files, for listening to them
// outside the game (`halcyra --export-sounds DIR`).
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace game {

class SoundLibrary;

// A file name made only of letters, digits, '_' and '-', so a sound's name can never
// reach outside the folder; empty when nothing usable is left.
std::string SoundFileName(std::string_view soundName);

// Writes "<name>.wav" for each named clip into `folder` (made if missing). Files already
// there are replaced, but never through a link. Returns the number written; failures are
// logged and the rest are still written.
int WriteSoundFiles(const std::vector<std::pair<std::string, engine::ClipPtr>>& clips,
                    const std::filesystem::path& folder);

// Renders what is not ready yet and writes every sound of the library.
int ExportSounds(SoundLibrary& library, const std::filesystem::path& folder);

}  // namespace game
