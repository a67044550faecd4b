// The colony's statistics: the income samples' bounded ring, what the running game counts,
// and their place in the save (kept over a save and a load, missing from older saves, and
// held to their ranges when a file was edited).
#include "game/progression/play_statistics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/enemies/enemy_boss.hpp"
#include "game/progression/save_record.hpp"
#include "game/progression/statistics_man.hpp"
#include "saved_games.hpp"
#include "spine_fixture.hpp"

namespace game::testing {
namespace {

using Json = nlohmann::ordered_json;

TEST(PlayStatistics, OneIncomeSamplePerFiveMinutesForTwelveHours) {
    PlayStatistics s;
    // 299 seconds fall one short of a sample. The next second completes 300, and the sample takes
    // the 7 of that call, not the 5 before it.
    s.AddPlayTime(299.0, MegaInt(5));
    EXPECT_TRUE(s.incomeSamples.empty());
    s.AddPlayTime(1.0, MegaInt(7));
    ASSERT_EQ(s.incomeSamples.size(), 1u);
    EXPECT_EQ(s.incomeSamples[0], MegaInt(7)) << "the income at the moment of the sample";
    // A long frame (a slow machine, a debugger) takes every sample it spans.
    s.AddPlayTime(3.0 * PlayStatistics::kSampleSeconds, MegaInt(9));
    // Three spans in one call add three samples to the one already there.
    EXPECT_EQ(s.incomeSamples.size(), 4u);
    EXPECT_EQ(s.bestIncomePerSecond, MegaInt(9));
    s.AddPlayTime(10.0, MegaInt(2));
    EXPECT_EQ(s.bestIncomePerSecond, MegaInt(9)) << "the best is kept";

    // Each pass adds exactly one span, so pass i stores the income i. For a ring of 144, twelve
    // hours of five minutes, the oldest left is 200 - 144 = 56.
    for (int i = 0; i < 200; ++i) s.AddPlayTime(PlayStatistics::kSampleSeconds, MegaInt(i));
    ASSERT_EQ(s.incomeSamples.size(), PlayStatistics::kMaxSamples);
    EXPECT_EQ(s.incomeSamples.front(),
              MegaInt(200 - static_cast<int>(PlayStatistics::kMaxSamples)));
    EXPECT_EQ(s.incomeSamples.back(), MegaInt(199)) << "the newest last";
    // 1210 is 299 + 1 + 900 + 10, the time added before the loop. The total keeps growing although
    // old samples drop out of the ring.
    EXPECT_DOUBLE_EQ(s.secondsPlayed, 1210.0 + 200.0 * PlayStatistics::kSampleSeconds);
}

TEST(PlayStatistics, CountsStopAtTheTopInsteadOfWrapping) {
    // The first Count reaches INT_MAX. Adding 5 more would overflow a signed int, which is
    // undefined behaviour, so the limit has to be applied before the addition and not after it.
    int n = INT_MAX - 1;
    PlayStatistics::Count(n);
    PlayStatistics::Count(n, 5);
    EXPECT_EQ(n, INT_MAX);
    int m = 3;
    PlayStatistics::Count(m, -2);
    EXPECT_EQ(m, 3) << "a count never goes back";
}

TEST(PlayStatisticsSave, ASaveFromBeforeTheStatisticsStartsThemFromNothing) {
    // Played() supplies a save at level 37; erasing this one key leaves the rest as a current save
    // has it.
    Json j = SaveToJson(Played());
    j["otherData"].erase("statistics");
    std::vector<std::string> problems;
    const SaveData d = Parse(j, &problems);
    EXPECT_EQ(d.otherData.statistics, PlayStatistics{});
    EXPECT_TRUE(problems.empty()) << "a field the file is too old to have is no problem";
    EXPECT_EQ(d.otherData.currentLevel, 37) << "the rest of the save is kept";
}

TEST(PlayStatisticsSave, EditedFiguresAreHeldToTheirRanges) {
    struct Case {
        const char* name;
        void (*edit)(Json&);
        const char* problem;
        bool (*used)(const PlayStatistics&);
    };
    // A number out of range is held at a limit: -40 enemies become 0, 90 planets become 7 and a
    // sinceSample of 9000 becomes kSampleSeconds. A value of the wrong type falls back to the
    // empty one, and a single bad sample empties the whole list rather than leaving a gap in the
    // series.
    const Case cases[] = {
        {"not a record", [](Json& s) { s = 12; }, "statistics is not a record",
         [](const PlayStatistics& s) { return s == PlayStatistics{}; }},
        {"negative enemies", [](Json& s) { s["enemiesDestroyed"] = -40; },
         "enemiesDestroyed is out of range",
         [](const PlayStatistics& s) { return s.enemiesDestroyed == 0; }},
        {"levels as text", [](Json& s) { s["levelsWon"] = "many"; }, "levelsWon is not a whole",
         [](const PlayStatistics& s) { return s.levelsWon == 0; }},
        {"negative play time", [](Json& s) { s["secondsPlayed"] = -5.0; },
         "secondsPlayed is out of range",
         [](const PlayStatistics& s) { return s.secondsPlayed == 0.0; }},
        {"a million years of play", [](Json& s) { s["secondsPlayed"] = 3.2e13; },
         "secondsPlayed is out of range",
         [](const PlayStatistics& s) { return s.secondsPlayed < 3.2e13; }},
        {"planets beyond the game's", [](Json& s) { s["planetsReached"] = 90; },
         "planetsReached is out of range",
         [](const PlayStatistics& s) { return s.planetsReached == 7; }},
        {"negative money earned",
         [](Json& s) {
             s["moneyEarned"] = Json{{"power", 0}, {"val", -12.0}};
         },
         "moneyEarned is out of range",
         [](const PlayStatistics& s) { return s.moneyEarned == MegaInt(); }},
        {"a sample that is no number", [](Json& s) { s["incomeSamples"][1] = "lots"; },
         "incomeSamples holds an entry",
         [](const PlayStatistics& s) { return s.incomeSamples.empty(); }},
        {"samples beyond twelve hours",
         [](Json& s) {
             // The incomes run from 0 to 499, so a last entry of 499 shows that the excess is cut
             // from the old end.
             Json many = Json::array();
             for (int i = 0; i < 500; ++i) many.push_back(Json{{"power", 0}, {"val", i}});
             s["incomeSamples"] = many;
         },
         "incomeSamples length",
         [](const PlayStatistics& s) {
             return s.incomeSamples.size() == PlayStatistics::kMaxSamples &&
                    s.incomeSamples.back() == MegaInt(499);
         }},
        {"sample time past a sample", [](Json& s) { s["sinceSample"] = 9000.0; },
         "sinceSample is out of range",
         [](const PlayStatistics& s) { return s.sinceSample == PlayStatistics::kSampleSeconds; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json j = SaveToJson(Played());
        // The edit gets a reference into j, so even replacing the whole record with 12 changes the
        // save that is parsed.
        c.edit(j["otherData"]["statistics"]);
        std::vector<std::string> problems;
        const SaveData d = Parse(j, &problems);
        EXPECT_TRUE(c.used(d.otherData.statistics));
        // One edit gives one problem, even with hundreds of samples too many, and the ASSERT
        // guards the index used below.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        EXPECT_EQ(d.otherData.currentLevel, 37) << "the rest of the save is kept";
    }
}

class StatisticsGame : public SpineTest {
protected:
    void StartWithStatistics() {
        Start([](engine::Scene& s) { s.CreateObject("Stats").AddComponent<StatisticsMan>(); });
    }
    // Refers to the record of the running game, so the reference must not be held across
    // app_.reset(); the test copies the record into kept before it restarts.
    PlayStatistics& stats() { return data().otherData.statistics; }
};

TEST_F(StatisticsGame, PlayIsCountedAndKeptOverASaveAndALoad) {
    StartWithStatistics();
    data().otherData.damagePerTick = MegaInt(3);
    // 2000 frames of 0.3 s make 600 s, hence two samples. An income of 3 per tick at ten ticks a
    // second gives the 30.
    Frames(2000, 0.3f);  // ten minutes
    EXPECT_NEAR(stats().secondsPlayed, 600.0, 0.01);
    ASSERT_EQ(stats().incomeSamples.size(), 2u);
    EXPECT_EQ(stats().incomeSamples[0], MegaInt(30)) << "ten ticks a second";
    EXPECT_EQ(stats().bestIncomePerSecond, MegaInt(30));

    level().AddMoney(MegaInt(250));
    level().SetInLevel(true);
    level().LevelWin();
    // Raising the static counter stands in for a boss fight. That alone notifies nothing, so a
    // frame has to run before the statistics can show it.
    ++EnemyBoss::beatenThisRun;
    Frame();
    EXPECT_EQ(stats().levelsWon, 1);
    EXPECT_EQ(stats().bossesBeaten, 1);
    EXPECT_EQ(stats().moneyEarned, MegaInt(250));
    EXPECT_EQ(stats().planetsReached, 1);

    // The time without the focus is not play.
    const double played = stats().secondsPlayed;
    app_->scene().BroadcastFocus(false);
    Frames(100, 0.1f);
    EXPECT_NEAR(stats().secondsPlayed, played, 1e-9);
    app_->scene().BroadcastFocus(true);

    // No offline income on the reload, so the money earned stays as it was.
    data().otherData.damagePerTick = MegaInt(0);
    data().Save("test");
    // The save has to be finished before the game is torn down, since the second start reads it
    // back.
    data().WaitForSaves();
    const PlayStatistics kept = stats();
    app_.reset();
    StartWithStatistics();
    EXPECT_EQ(stats(), kept);
}

}  // namespace
}  // namespace game::testing
