// The local profile: its record (first unlock times kept, the best scores in order), its
// text form, and its file beside the save, which survives a restart, a corrupt file and a
// write cut off half-way.
#include "game/progression/local_profile.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/progression/local_profile_service.hpp"
#include "game/progression/profile_file.hpp"
#include "support/scratch_folder.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using TimePoint = LocalProfile::TimePoint;

// A whole number of days after the clock's epoch, so times built from it in hours carry no
// fraction of a second. The round-trip test compares times for equality, and text such as
// 2026-01-02T03:04:05Z has no place for a fraction.
const TimePoint kDay = TimePoint{} + std::chrono::hours(24 * 20450);

// Keeps the order in which Scores returns the entries, so comparing the result with a list checks
// the ranking as well as the content.
std::vector<int> ScoresOf(const LocalProfile& p, const char* board = "board") {
    std::vector<int> out;
    for (const LocalProfile::Score& s : p.Scores(board)) out.push_back(s.score);
    return out;
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

int CountWithPrefix(const fs::path& folder, const std::string& prefix) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with(prefix)) ++n;
    return n;
}

TEST(LocalProfileRecord, AnUnlockIsKeptWithItsFirstTime) {
    LocalProfile p;
    EXPECT_TRUE(p.Unlock("achievement_hive", kDay));
    EXPECT_FALSE(p.Unlock("achievement_hive", kDay + 5h)) << "a repeat changes nothing";
    EXPECT_FALSE(p.Unlock("", kDay)) << "no name, no achievement";
    // One entry means that neither the repeat nor the empty name was stored; the time checked next
    // shows that kDay + 5h did not replace the first.
    ASSERT_EQ(p.achievements.size(), 1u);
    EXPECT_EQ(p.achievements.at("achievement_hive"), kDay);
}

TEST(LocalProfileRecord, ALeaderboardKeepsItsTenBestScoresBestFirstOnceEach) {
    struct Case {
        const char* what;
        std::vector<int> posted;
        std::vector<int> kept;
    };
    // Each list is posted in order to a fresh profile. With 1 to 11 posted, the 11 goes to the top
    // of a full board and pushes out the 1. In the last case 10 to 19 fill the board and the 3
    // would rank eleventh, so it is not kept.
    const std::vector<Case> cases{
        {"rising scores", {5, 9, 12}, {12, 9, 5}},
        {"a repeat is not entered again", {7, 7, 3}, {7, 3}},
        {"a lower score still finds its place", {20, 4, 11}, {20, 11, 4}},
        {"the eleventh best drops off",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
        {"too low for a full board",
         {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 3},
         {19, 18, 17, 16, 15, 14, 13, 12, 11, 10}},
    };
    for (const Case& c : cases) {
        LocalProfile p;
        for (int s : c.posted) p.AddScore("board", s, kDay);
        EXPECT_EQ(ScoresOf(p), c.kept) << c.what;
    }
    LocalProfile p;
    EXPECT_TRUE(p.AddScore("board", 5, kDay));
    EXPECT_FALSE(p.AddScore("board", 5, kDay + 1h));
    EXPECT_EQ(p.Scores("board").front().at, kDay) << "the first time a score was set";
    EXPECT_TRUE(p.Scores("other").empty());
}

TEST(LocalProfileRecord, ItsTextReadsBackAsItWas) {
    LocalProfile p;
    p.Unlock("achievement_machine_gun", kDay);
    p.Unlock("achievement_lux", kDay + 3h);
    p.AddScore("leaderboard_high_score", 21000000, kDay + 1h);
    p.AddScore("leaderboard_high_score", 9, kDay);
    std::string why;
    const auto back = ProfileFromJson(ProfileToJson(p), why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, p);
}

TEST(LocalProfileRecord, TextThisGameDidNotWriteIsRefused) {
    // The brackets balance, so this is well-formed JSON; the reader has to refuse it without being
    // exhausted by 200 levels of nesting.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // From the version case on, each text is a complete profile with a single thing wrong, so a
    // refusal can be put down to that detail.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"not JSON", "{\"version\": 1, \"achiev"},
        {"not an object", "[1, 2]"},
        {"nested beyond reason", deep},
        {"another version", R"({"version": 2, "achievements": {}, "leaderboards": {}})"},
        {"no achievements", R"({"version": 1, "leaderboards": {}})"},
        {"a time that is not one",
         R"({"version": 1, "achievements": {"a": "yesterday"}, "leaderboards": {}})"},
        {"a negative score",
         R"({"version": 1, "achievements": {}, "leaderboards": {"b": [{"score": -4, "at": "2026-01-02T03:04:05Z"}]}})"},
        {"a score without a time",
         R"({"version": 1, "achievements": {}, "leaderboards": {"b": [{"score": 4}]}})"},
        {"a leaderboard that is not a list",
         R"({"version": 1, "achievements": {}, "leaderboards": {"b": 4}})"},
    };
    for (const auto& [what, text] : cases) {
        std::string why;
        EXPECT_FALSE(ProfileFromJson(text, why)) << what;
        EXPECT_FALSE(why.empty()) << what;
    }
}

// Within a test, each Service() call makes a new service over the same folder, which stands for a
// restart: what the second service knows must have come from the files. GoogleTest builds a new
// fixture, with its own folder_, for each test.
class LocalProfileFile : public ::testing::Test {
protected:
    // The clock offset is static, so it outlives the test that sets it and would shift the times
    // of later tests in the same process.
    void TearDown() override { engine::Time::SetClockOffset(0s); }

    LocalProfileService Service() { return LocalProfileService(folder_.path()); }
    // A session that signs in and unlocks `ids`, one write each.
    void Session(std::initializer_list<const char*> ids) {
        LocalProfileService s = Service();
        // A failed ASSERT leaves this helper but not the calling test, which then carries on with
        // nothing unlocked.
        ASSERT_TRUE(s.Authenticate(false));
        for (const char* id : ids) s.ReportProgress(id, 100.0);
    }
    // The profile as the next start reads it.
    LocalProfile Reloaded() {
        LocalProfileService s = Service();
        // EXPECT, because ASSERT needs a function that returns void. The profile is returned by
        // value, so it outlives the service it came from.
        EXPECT_TRUE(s.Authenticate(false));
        return s.Profile();
    }
    fs::path Path() const { return folder_.path() / ProfileFile::kFileName; }

    ScratchFolder folder_{"profile"};
};

TEST_F(LocalProfileFile, WhatWasUnlockedAndScoredSurvivesARestart) {
    {
        LocalProfileService s = Service();
        ASSERT_TRUE(s.Authenticate(false));
        s.ReportProgress("achievement_draco", 100.0);
        s.ReportProgress("achievement_lux", 40.0);  // progress short of the whole unlocks nothing
        bool answered = false;
        // The variable is captured by reference and checked on the next line, so the callback has
        // to run before PostScore returns.
        s.PostScore("leaderboard_high_score", 31000000, [&](bool ok) { answered = ok; });
        EXPECT_TRUE(answered);
    }
    const LocalProfile again = Reloaded();
    EXPECT_TRUE(again.Unlocked("achievement_draco"));
    EXPECT_FALSE(again.Unlocked("achievement_lux"));
    EXPECT_EQ(ScoresOf(again, "leaderboard_high_score"), std::vector<int>{31000000});
}

TEST_F(LocalProfileFile, ARepeatedUnlockKeepsTheTimeOfTheFirst) {
    LocalProfileService s = Service();
    ASSERT_TRUE(s.Authenticate(false));
    s.ReportProgress("achievement_hive", 100.0);
    const TimePoint first = s.Profile().achievements.at("achievement_hive");
    // Thirty hours on, a new timestamp could not be mistaken for the first. The service still
    // exists when Reloaded reads the folder, so the unlock must be in the file already and not
    // wait for the service to end.
    engine::Time::SetClockOffset(std::chrono::hours(30));
    s.ReportProgress("achievement_hive", 100.0);
    EXPECT_EQ(Reloaded().achievements.at("achievement_hive"), first);
}

TEST_F(LocalProfileFile, ACorruptProfileIsSetAsideAndAnEmptyOneBegins) {
    WriteText(Path(), "{\"version\": 1, \"achievements\": {\"achievement_hive\"");
    // Cleared so that a message logged by an earlier test cannot satisfy Contains below.
    engine::Log::Clear();
    LocalProfileService s = Service();
    ASSERT_TRUE(s.Authenticate(false)) << "a broken profile never keeps the player out";
    EXPECT_TRUE(s.Profile().achievements.empty());
    EXPECT_TRUE(engine::Log::Contains("is unreadable"));
    EXPECT_EQ(CountWithPrefix(folder_.path(), "profile.json.unreadable-"), 1)
        << "kept for a look, never overwritten";
    s.ReportProgress("achievement_zirud", 100.0);
    EXPECT_TRUE(Reloaded().Unlocked("achievement_zirud"));
}

TEST_F(LocalProfileFile, ACorruptProfileFallsBackOnItsBackup) {
    // The second write keeps the first file as the backup.
    Session({"achievement_machina", "achievement_draco"});
    ASSERT_TRUE(fs::exists(engine::files::BackupPath(Path())));
    WriteText(Path(), "garbage that is no profile");
    // The backup is one write behind: it holds machina from the first write but not draco from the
    // second, so the test asks for machina alone.
    EXPECT_TRUE(Reloaded().Unlocked("achievement_machina"));
}

TEST_F(LocalProfileFile, AWriteCutOffHalfWayLeavesTheProfileBeforeIt) {
    Session({"achievement_machine_gun"});
    // A crash half-way through the next write leaves its temporary file behind.
    LocalProfile next;
    next.Unlock("achievement_tri_beam", TimePoint{} + 1h);
    // The callback decides at each step whether the write goes on; false at HalfWritten stops it
    // there and makes the result not ok. The profile itself has not been replaced at that point,
    // which is why the old unlock is still read below.
    const auto cut =
        engine::files::WriteAtomic(Path(), ProfileToJson(next), engine::files::KeepBackup::Yes,
                                   [](engine::files::WriteStep step) {
                                       return step != engine::files::WriteStep::HalfWritten;
                                   });
    ASSERT_FALSE(cut.ok);
    fs::path temp = Path();
    temp += ".tmp";
    // Without this check, the later one that the leftover is gone would also pass if it had never
    // existed.
    ASSERT_TRUE(fs::exists(temp));

    LocalProfileService s = Service();
    ASSERT_TRUE(s.Authenticate(false));
    EXPECT_TRUE(s.Profile().Unlocked("achievement_machine_gun"));
    EXPECT_FALSE(s.Profile().Unlocked("achievement_tri_beam"));
    s.ReportProgress("achievement_hive", 100.0);
    EXPECT_FALSE(fs::exists(temp)) << "the next write clears the leftover";
    EXPECT_TRUE(Reloaded().Unlocked("achievement_hive"));
}

TEST(LocalProfileService, WithoutADataFolderNobodyIsSignedInAndNothingIsKept) {
    LocalProfileService s{fs::path{}};
    EXPECT_FALSE(s.Authenticate(true));
    EXPECT_FALSE(s.IsSignedIn());
    s.ReportProgress("achievement_hive", 100.0);
    // Starts as true, so the false expected below has to come from the callback; a post left
    // unanswered fails the test.
    bool answer = true;
    s.PostScore("leaderboard_high_score", 12, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer) << "a post while signed out is not taken";
    EXPECT_TRUE(s.Profile().achievements.empty());
}

}  // namespace
}  // namespace game::testing
