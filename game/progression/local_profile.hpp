#pragma once
// The player's local profile: the achievements unlocked, each with the time it first was,
// and the best scores of each leaderboard with their times. It is the record the local
// game service keeps beside the save, and its text form (JSON, times in UTC).
#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LocalProfile {
    using TimePoint = std::chrono::system_clock::time_point;
    struct Score {
        int score = 0;
        TimePoint at;
        bool operator==(const Score&) const = default;
    };
    // A leaderboard keeps this many scores, best first.
    static constexpr std::size_t kMaxScores = 10;
    static constexpr int kVersion = 1;

    std::map<std::string, TimePoint, std::less<>> achievements;
    std::map<std::string, std::vector<Score>, std::less<>> leaderboards;

    // Unlocks `id` at `now`; false (and the first time kept) when it already was.
    bool Unlock(std::string_view id, TimePoint now);
    bool Unlocked(std::string_view id) const;
    // Enters `score` on the leaderboard; false when it is already there or too low to
    // be among the best.
    bool AddScore(std::string_view leaderboard, int score, TimePoint now);
    // The scores of a leaderboard, best first (empty when none was posted).
    const std::vector<Score>& Scores(std::string_view leaderboard) const;

    bool operator==(const LocalProfile&) const = default;
};

std::string ProfileToJson(const LocalProfile& profile);
// nullopt, with what was wrong in `why`, when `text` is not a profile this game wrote.
std::optional<LocalProfile> ProfileFromJson(std::string_view text, std::string& why);

}  // namespace game
