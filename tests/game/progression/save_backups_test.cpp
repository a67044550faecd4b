// The save's backups: the tiers that rotate with play time, the newest readable copy winning
// a load, the automatic save and the copy taken before an offline payout.
#include "game/progression/save_backups.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/progression/save_file.hpp"
#include "spine_fixture.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

SaveData AtLevel(int level, std::chrono::system_clock::time_point when) {
    SaveData d = FreshSaveData({}, when);
    d.otherData.currentLevel = level;
    return d;
}

int LevelIn(const fs::path& p) {
    const auto text = engine::files::Read(p);
    if (!text) return -1;
    std::string error;
    const auto parsed = SaveFromJson(*text, FreshSaveData({}, {}), error);
    return parsed ? parsed->data.otherData.currentLevel : -2;
}

class SaveBackupsTest : public SpineTest {};

// Saving every 30 s of play for two hours, the level rising by one each save: each tier
// holds an older game than the one before it, the oldest about an hour or more behind, and
// none of them is younger than its interval allows.
TEST_F(SaveBackupsTest, TiersHoldTheGameFromFurtherAndFurtherBack) {
    const SaveFile file(folder_);
    SaveBackups backups(file.Path());
    const auto now = engine::Time::Now();
    int level = 0;
    for (double t = 0.0; t <= 7200.0; t += 30.0) {
        backups.BeforeSave(t);
        ASSERT_TRUE(file.Write(AtLevel(++level, now)));
    }
    const int newest = level;  // the level of the save in place
    const int oneMin = LevelIn(backups.TierPath(0));
    const int tenMin = LevelIn(backups.TierPath(1));
    const int hour = LevelIn(backups.TierPath(2));
    ASSERT_GT(oneMin, 0);
    ASSERT_GT(tenMin, 0);
    ASSERT_GT(hour, 0);
    // Two saves a minute: the level difference is twice the minutes of play behind.
    EXPECT_LE(newest - oneMin, 2 * 1 + 1);
    EXPECT_GE(newest - tenMin, 2 * 1);
    EXPECT_LE(newest - tenMin, 2 * 11 + 1);
    EXPECT_GE(newest - hour, 2 * 11);
    EXPECT_LE(newest - hour, 2 * 71 + 1);
    EXPECT_LT(oneMin - tenMin, oneMin - hour);
}

// A session that starts with bad saves cannot reach the older tiers before their time.
TEST_F(SaveBackupsTest, ANewSessionLeavesTheTiersAloneUntilTheirIntervalHasPassed) {
    const SaveFile file(folder_);
    const auto now = engine::Time::Now();
    SaveBackups earlier(file.Path());
    for (std::size_t i = 0; i < SaveBackups::kTiers.size(); ++i)
        ASSERT_TRUE(
            engine::files::WriteAtomic(earlier.TierPath(i),
                                       SaveToJson(AtLevel(50 + static_cast<int>(i), now)).dump())
                .ok);
    ASSERT_TRUE(file.Write(AtLevel(60, now)));

    SaveBackups session(file.Path());
    for (double t = 0.0; t < 59.0; t += 5.0) session.BeforeSave(t);
    EXPECT_EQ(LevelIn(session.TierPath(0)), 50);
    session.BeforeSave(61.0);
    EXPECT_EQ(LevelIn(session.TierPath(0)), 60) << "refreshed after a minute of play";
    EXPECT_EQ(LevelIn(session.TierPath(1)), 51);
    EXPECT_EQ(LevelIn(session.TierPath(2)), 52);
}

// With the save unreadable, the newest copy that reads wins, and the player is told how old
// it is when it is not the previous save.
TEST_F(SaveBackupsTest, TheNewestReadableCopyWinsALoad) {
    const SaveFile file(folder_);
    const SaveBackups backups(file.Path());
    const auto now = engine::Time::Now();
    struct Copy {
        fs::path path;
        int level;
        std::chrono::minutes age;  // -1: not a save at all
    };
    const Copy copies[] = {
        {engine::files::BackupPath(file.Path()), 40, std::chrono::minutes(-1)},
        {backups.TierPath(0), 39, std::chrono::minutes(2)},
        {backups.TierPath(1), 35, std::chrono::minutes(9)},
        {backups.TierPath(2), 20, std::chrono::minutes(70)},
        {backups.BeforePayoutPath(), 30, std::chrono::minutes(30)},
    };
    for (const Copy& c : copies) {
        const std::string text = c.age.count() < 0
                                     ? std::string("{ half a save")
                                     : SaveToJson(AtLevel(c.level, now - c.age)).dump();
        ASSERT_TRUE(engine::files::WriteAtomic(c.path, text, engine::files::KeepBackup::No).ok);
    }
    ASSERT_TRUE(
        engine::files::WriteAtomic(file.Path(), "\x01 not a save", engine::files::KeepBackup::No)
            .ok);

    const auto result = file.Load(FreshSaveData({}, now));
    ASSERT_EQ(result.source, SaveFile::Source::Backup);
    EXPECT_EQ(result.data.otherData.currentLevel, 39)
        << "the one-minute copy, the newest that reads";
    EXPECT_NE(result.notice.find("a backup saved 2 minutes"), std::string::npos) << result.notice;
    EXPECT_EQ(LevelIn(file.Path()), 39) << "put back in place for the next start";
}

TEST_F(SaveBackupsTest, TheGameSavesAfterAMinuteOfPlayWithoutASaveMoment) {
    Start();
    engine::Log::Clear();
    Frames(60 * 59);
    EXPECT_EQ(engine::Log::Count("saving - Autosave"), 0u);
    Frames(60 * 2);
    EXPECT_EQ(engine::Log::Count("saving - Autosave"), 1u);
    data().Save("Level won");
    Frames(60 * 59);
    EXPECT_EQ(engine::Log::Count("saving - Autosave"), 1u) << "any save restarts the minute";
}

// The copy from before an offline payout holds the game as it was before the money came.
TEST_F(SaveBackupsTest, AnOfflinePayoutIsPrecededByABackup) {
    SaveData saved = AtLevel(12, engine::Time::Now() - std::chrono::hours(3));
    saved.otherData.damagePerTick = MegaInt(5);
    saved.otherData.money = MegaInt(100);
    ASSERT_TRUE(SaveFile(folder_).Write(saved));
    Start();
    ASSERT_GT(level().Money(), MegaInt(100)) << "three hours away earn something";
    const auto text = engine::files::Read(SaveBackups(SavePath()).BeforePayoutPath());
    ASSERT_TRUE(text);
    std::string error;
    const auto before = SaveFromJson(*text, FreshSaveData({}, {}), error);
    ASSERT_TRUE(before) << error;
    EXPECT_EQ(before->data.otherData.money, MegaInt(100));
    EXPECT_EQ(before->data.otherData.currentLevel, 12);
}

}  // namespace
}  // namespace game::testing
