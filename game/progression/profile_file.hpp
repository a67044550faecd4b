#pragma once
// The local profile on disk: "profile.json" beside the save in the data folder, written as
// the save is (a temporary file made exclusively, synced, renamed over the old one, which
// is kept as "profile.json.bak"). A file whose content cannot be used is set aside under a
// new name and the backup is tried, then an empty profile begins; the game never depends on
// it. A file the system refuses to read is left alone, and nothing is written over it.
#include <filesystem>
#include <string>

#include "game/progression/local_profile.hpp"

namespace game {

class ProfileFile {
public:
    static constexpr const char* kFileName = "profile.json";

    explicit ProfileFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

    struct LoadResult {
        LocalProfile profile;
        // False when a profile is there that the system refused to read.
        bool usable = true;
    };
    LoadResult Load() const;
    // False (logged) when it could not be written; the previous file stays whole then.
    bool Write(const LocalProfile& profile) const;

    std::filesystem::path Path() const { return folder_ / kFileName; }

private:
    std::filesystem::path folder_;
};

}  // namespace game
