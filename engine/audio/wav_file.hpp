#pragma once
// 16-bit PCM WAV files of clips, for listening to what the synthesiser makes.
#include <filesystem>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace engine {

// False with `error` filled in when the file cannot be written.
bool WriteWav(const AudioClip& clip, const std::filesystem::path& path, std::string& error);

}  // namespace engine
