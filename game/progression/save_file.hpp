#pragma once
// The save file on disk: "savedGame.gd" in the data folder, written atomically with the
// previous save kept as "savedGame.gd.bak". A file whose content cannot be used (not a
// save, too large, not a regular file) is never overwritten: it is set aside under a new
// name, the backup is tried, and only then does a fresh game start, with a message for the
// player. A file the system refuses to read (permissions, I/O) may be perfectly good: it is
// left where it is and the session does not save over it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/progression/save_record.hpp"

namespace game {

class SaveFile {
public:
    static constexpr const char* kFileName = "savedGame.gd";

    explicit SaveFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

    enum class Source { None, File, Backup };
    struct LoadResult {
        Source source = Source::None;  // None: start a fresh game
        SaveData data;
        // For the player when something went wrong (empty otherwise).
        std::string notice;
        // False when a save is there that the system refused to read (permissions, I/O):
        // it is left untouched, and nothing may be saved over it in this session.
        bool writable = true;
    };
    // The record read is held to the ranges of `limits` (save_ranges.hpp).
    LoadResult Load(const SaveData& fresh, const SaveLimits& limits = {}) const;
    // The save, or else its backup, read without touching either (an unreadable file is
    // left where it is for the game's own load to deal with); nullopt when neither reads.
    std::optional<SaveData> Peek(const SaveData& fresh, const SaveLimits& limits = {}) const;
    // False (logged) when the file could not be written; the old save stays intact then.
    bool Write(const SaveData& data) const;
    bool Exists() const;
    // Deletes the save; false when there was none.
    bool Delete() const;

    std::filesystem::path Path() const { return folder_ / kFileName; }

private:
    std::filesystem::path folder_;
};

}  // namespace game
