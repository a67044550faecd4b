#pragma once
// Backups of the save beyond the previous one (".bak", kept by every write): three that
// rotate with play time, holding the game as it was about a minute, ten minutes and an
// hour of play ago, and one of the game just before an offline payout was paid. Each tier
// is refreshed from the next fresher copy only once its interval of play has passed since
// it was last refreshed in this session, so a session that starts badly cannot wipe them
// out in its first minutes, and the hour-old copy outlives a whole evening of bad saves.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

class SaveBackups {
public:
    struct Tier {
        const char* suffix;      // after the save's own name
        double intervalSeconds;  // of play between refreshes
    };
    static constexpr std::array<Tier, 3> kTiers{
        {{".backup-1min", 60.0}, {".backup-10min", 600.0}, {".backup-60min", 3600.0}}};
    static constexpr const char* kBeforePayoutSuffix = ".before-payout";

    explicit SaveBackups(std::filesystem::path savePath) : save_(std::move(savePath)) {}

    // Called before a save replaces the file, with the play time of this session so far:
    // refreshes every tier that is due, oldest first, each from the next fresher copy.
    void BeforeSave(double playSeconds);

    std::filesystem::path TierPath(std::size_t tier) const;
    std::filesystem::path BeforePayoutPath() const;
    // Every copy a load may fall back on, newest kind first: the previous save, the tiers,
    // the one from before a payout.
    std::vector<std::filesystem::path> Fallbacks() const;

private:
    std::filesystem::path save_;
    std::array<double, kTiers.size()> refreshedAt_{};
};

}  // namespace game
