#pragma once
// Rendered clips kept on disk between runs, one file per clip named after it, so a second
// start loads what the first one synthesised. Each file carries the key of what made it
// (a fingerprint of the clip's parameters and the synthesiser's version), its format, its
// length and a checksum of its samples: a file whose key differs, or that is cut short or
// damaged, is refused and the caller renders the clip again. Nothing here is an error for
// the player: a cache that cannot be read or written only costs the time to render.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class ClipCache {
public:
    // The longest clip kept (a little over five minutes of stereo).
    static constexpr std::size_t kMaxSampleBytes = 64u << 20;

    // An empty folder caches nothing; the folder is made on the first Store.
    explicit ClipCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    struct Result {
        ClipPtr clip;       // null when there is no usable file
        std::string error;  // why a file that is there was refused; empty when simply missing
    };
    // The clip named `name`, held in memory.
    Result Load(const std::string& name, std::uint64_t key) const;
    // The clip named `name`, read from its file as it plays: it costs no memory (music).
    // The file is checked in full first and kept open, so replacing it later changes
    // nothing for this clip.
    Result Stream(const std::string& name, std::uint64_t key) const;
    // Writes the clip atomically as the file of `name`; false with the reason in `error`.
    bool Store(const std::string& name, const AudioClip& clip, std::uint64_t key,
               std::string& error) const;

    // The file a clip of this name is kept in; empty when the name is not a plain file
    // name (letters, digits, '_', '-') or there is no folder.
    std::filesystem::path PathFor(const std::string& name) const;

private:
    std::filesystem::path folder_;
};

}  // namespace engine
