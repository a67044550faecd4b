/*
 * Keeps achievements and score boards in memory and turns them into JSON text and back. AddScore
 * holds each board to its rules: highest score first, no score twice, at most kMaxScores entries.
 * ProfileFromJson sends the scores it reads through AddScore, so a loaded board obeys the same
 * rules. Reading is all or nothing: the first bad part ends it with a reason in `why` and no
 * profile.
 */
#include "game/progression/local_profile.hpp"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/json_limits.hpp"
#include "game/progression/save_record.hpp"

namespace game {

using Json = nlohmann::ordered_json;

bool LocalProfile::Unlock(std::string_view id, TimePoint now) {
    // An achievement keeps the time of its first unlock; a repeat returns false and changes
    // nothing.
    if (id.empty() || Unlocked(id)) return false;
    achievements.emplace(std::string(id), now);
    return true;
}

bool LocalProfile::Unlocked(std::string_view id) const {
    return achievements.find(id) != achievements.end();
}

bool LocalProfile::AddScore(std::string_view leaderboard, int score, TimePoint now) {
    auto board = leaderboards.find(leaderboard);
    if (board == leaderboards.end())
        board = leaderboards.emplace(std::string(leaderboard), std::vector<Score>{}).first;
    std::vector<Score>& scores = board->second;
    const auto same = [score](const Score& s) { return s.score == score; };
    if (std::any_of(scores.begin(), scores.end(), same)) return false;
    // A full board takes a score only if it beats the last one, which is the lowest because of the
    // order.
    if (scores.size() >= kMaxScores && score <= scores.back().score) return false;
    // Finds the first lower score and inserts before it: 80 entering 90, 70, 50 lands ahead of 70.
    // A score lower than all others goes to the end.
    const auto at = std::find_if(scores.begin(), scores.end(),
                                 [score](const Score& s) { return s.score < score; });
    scores.insert(at, Score{score, now});
    if (scores.size() > kMaxScores) scores.resize(kMaxScores);
    return true;
}

const std::vector<LocalProfile::Score>& LocalProfile::Scores(std::string_view leaderboard) const {
    // Static, so the reference returned for an unknown board stays valid after the call.
    static const std::vector<Score> kNone;
    const auto board = leaderboards.find(leaderboard);
    return board == leaderboards.end() ? kNone : board->second;
}

std::string ProfileToJson(const LocalProfile& profile) {
    Json achievements = Json::object();
    for (const auto& [id, at] : profile.achievements) achievements[id] = FormatUtc(at);
    Json boards = Json::object();
    for (const auto& [id, scores] : profile.leaderboards) {
        Json list = Json::array();
        for (const LocalProfile::Score& s : scores)
            list.push_back(Json{{"score", s.score}, {"at", FormatUtc(s.at)}});
        boards[id] = std::move(list);
    }
    const Json j{{"version", LocalProfile::kVersion},
                 {"achievements", std::move(achievements)},
                 {"leaderboards", std::move(boards)}};
    return j.dump(2);
}

namespace {

std::optional<LocalProfile::TimePoint> TimeOf(const Json& v) {
    return v.is_string() ? ParseUtc(v.get<std::string>()) : std::nullopt;
}

}  // namespace

std::optional<LocalProfile> ProfileFromJson(std::string_view text, std::string& why) {
    if (!engine::json_limits::NestingWithin(text)) {
        why = "nested too deeply";
        return std::nullopt;
    }
    // With exceptions switched off, broken text gives a discarded value, which the next check
    // turns into a reason.
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        why = "not a profile (no JSON object)";
        return std::nullopt;
    }
    const auto version = j.find("version");
    // The type is tested before get<int>, which would throw on a version held as text.
    if (version == j.end() || !version->is_number_integer() ||
        version->get<int>() != LocalProfile::kVersion) {
        why = "unknown profile version";
        return std::nullopt;
    }
    LocalProfile p;
    const auto achievements = j.find("achievements");
    if (achievements == j.end() || !achievements->is_object()) {
        why = "no achievements";
        return std::nullopt;
    }
    for (const auto& [id, at] : achievements->items()) {
        const auto t = TimeOf(at);
        if (!t || id.empty()) {
            why = "achievement \"" + id + "\" has no valid time";
            return std::nullopt;
        }
        p.achievements.emplace(id, *t);
    }
    const auto boards = j.find("leaderboards");
    if (boards == j.end() || !boards->is_object()) {
        why = "no leaderboards";
        return std::nullopt;
    }
    for (const auto& [id, list] : boards->items()) {
        if (!list.is_array()) {
            why = "leaderboard \"" + id + "\" is not a list";
            return std::nullopt;
        }
        for (const Json& entry : list) {
            const auto score = entry.find("score");
            // The object test comes first because value() throws on anything else; find() above
            // just returns end() there.
            const auto at = entry.is_object() ? TimeOf(entry.value("at", Json())) : std::nullopt;
            // The range is checked in 64 bits before the score is read as an int: 3000000000 is
            // refused here instead of being cut to a wrong number.
            if (score == entry.end() || !score->is_number_integer() || !at ||
                score->get<std::int64_t>() < 0 ||
                score->get<std::int64_t>() > std::numeric_limits<int>::max()) {
                why = "leaderboard \"" + id + "\" has an entry without a valid score and time";
                return std::nullopt;
            }
            // Entered one by one, so a hand-edited list is sorted, de-duplicated and cut.
            p.AddScore(id, score->get<int>(), *at);
        }
    }
    return p;
}

}  // namespace game
