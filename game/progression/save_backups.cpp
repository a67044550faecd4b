/*
 * Keeps older copies of the save in tiers, each refreshed at its own interval of play time, and
 * lists the files to try when the save can't be used.
 */
#include "game/progression/save_backups.hpp"

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"

namespace game {

namespace files = engine::files;

namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& p, const char* suffix) {
    // Appends to the whole file name, extension included: "a.sav" with ".x" becomes "a.sav.x".
    std::filesystem::path out = p;
    out += suffix;
    return out;
}

}  // namespace

std::filesystem::path SaveBackups::TierPath(std::size_t tier) const {
    return WithSuffix(save_, kTiers[tier].suffix);
}

std::filesystem::path SaveBackups::BeforePayoutPath() const {
    return WithSuffix(save_, kBeforePayoutSuffix);
}

std::vector<std::filesystem::path> SaveBackups::Fallbacks() const {
    std::vector<std::filesystem::path> out{files::BackupPath(save_)};
    for (std::size_t i = 0; i < kTiers.size(); ++i) out.push_back(TierPath(i));
    out.push_back(BeforePayoutPath());
    return out;
}

// Copies the save as it stands on disk, so it must run before the new one is written.
void SaveBackups::BeforeSave(double playSeconds) {
    // The oldest tier first, so each takes its fresher neighbour before that one moves on.
    for (std::size_t i = kTiers.size(); i-- > 0;) {
        // With an interval of 600 and a refresh at 1000, a call at 1500 skips the tier and one at
        // 1600 copies.
        if (playSeconds - refreshedAt_[i] < kTiers[i].intervalSeconds) continue;
        const std::filesystem::path from = i == 0 ? save_ : TierPath(i - 1);
        const files::ReadResult copy = files::ReadFile(from);
        if (!copy.ok()) continue;  // nothing there yet (a new game's first minutes)
        const files::WriteResult written =
            files::WriteAtomic(TierPath(i), copy.contents, files::KeepBackup::No);
        if (!written.ok) {
            engine::Log::Warning("backup ", TierPath(i).string(),
                                 " not refreshed: ", written.error);
            continue;
        }
        // Set only after a successful write, so a failed tier is tried again at the next save.
        refreshedAt_[i] = playSeconds;
    }
}

}  // namespace game
