/*
 * Turns the library's clips into WAV files. ExportSounds first has everything rendered, then pairs
 * each name with its clip and hands the list to WriteSoundFiles, which gets a file name from
 * SoundFileName for each pair. One bad sound is logged and skipped; only an unusable folder ends
 * the export early.
 */
#include "game/audio/sound_export.hpp"

#include <system_error>

#include "engine/audio/wav_file.hpp"
#include "engine/core/log.hpp"
#include "game/audio/sound_library.hpp"

namespace game {

std::string SoundFileName(std::string_view soundName) {
    std::string out;
    for (const char c : soundName) {
        // Plain ASCII ranges, so the locale has no say and each byte of a multi-byte character
        // becomes its own '_': "a/b" gives "a_b".
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-';
        out += plain ? c : '_';
    }
    // Also true for an empty name, as nothing is found in it; ".." becomes "__" and is refused
    // here.
    if (out.find_first_not_of('_') == std::string::npos) return {};
    return out;
}

int WriteSoundFiles(const std::vector<std::pair<std::string, engine::ClipPtr>>& clips,
                    const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        engine::Log::Error("sound export: cannot make the folder ", folder.string(),
                           ec ? ": " + ec.message() : std::string{});
        return 0;
    }
    int written = 0;
    for (const auto& [name, clip] : clips) {
        const std::string file = SoundFileName(name);
        if (file.empty()) {
            engine::Log::Error("sound export: '", name, "' has no usable file name; skipped");
            continue;
        }
        const fs::path path = folder / (file + ".wav");
        // A link planted in the folder would send the write somewhere else.
        if (fs::is_symlink(fs::symlink_status(path, ec))) {
            engine::Log::Error("sound export: ", path.string(), " is a link; not written");
            continue;
        }
        std::string error;
        // The null test comes first because the clip is dereferenced for the write.
        if (!clip || !engine::WriteWav(*clip, path, error)) {
            engine::Log::Error("sound export: ", error.empty() ? name + " has no clip" : error);
            continue;
        }
        ++written;
    }
    engine::Log::Info("sound export: ", written, " of ", clips.size(), " sounds written to ",
                      folder.string());
    return written;
}

int ExportSounds(SoundLibrary& library, const std::filesystem::path& folder) {
    // Must come before the clips are fetched: one that is not ready comes back null and would be
    // logged as a failure.
    library.RenderAll();
    std::vector<std::pair<std::string, engine::ClipPtr>> clips;
    for (const std::string& name : library.AllNames()) clips.emplace_back(name, library.Clip(name));
    return WriteSoundFiles(clips, folder);
}

}  // namespace game
