// The save's writer thread, and the atomic write it runs: whatever moment a crash picks,
// the newest save or the one before it is whole on disk.
#include "game/progression/save_writer.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/files.hpp"
#include "engine/core/time.hpp"
#include "game/progression/save_file.hpp"
#include "tests/support/scratch_folder.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::files::WriteStep;

std::string SaveText(int level) {
    SaveData d = FreshSaveData({}, engine::Time::Now());
    d.otherData.currentLevel = level;
    return SaveToJson(d).dump(2);
}

TEST(SaveWriter, TheNewestSaveWinsAndEachWrittenOneReportsItsOutcome) {
    const ScratchFolder folder("writer");
    const SaveFile file(folder.path());
    std::uint64_t last = 0;
    {
        SaveWriter writer(file.Path());
        for (int level = 1; level <= 50; ++level) last = writer.Submit(SaveText(level), 0.0);
        writer.Flush();
        const auto outcomes = writer.TakeOutcomes();
        ASSERT_FALSE(outcomes.empty());
        EXPECT_LE(outcomes.size(), 50u) << "a save overtaken while waiting is dropped";
        EXPECT_EQ(outcomes.back().id, last);
        for (const auto& o : outcomes) EXPECT_TRUE(o.ok) << o.error;
        EXPECT_TRUE(writer.TakeOutcomes().empty()) << "each outcome is handed over once";
    }
    const auto loaded = file.Load(FreshSaveData({}, engine::Time::Now()));
    ASSERT_EQ(loaded.source, SaveFile::Source::File);
    EXPECT_EQ(loaded.data.otherData.currentLevel, 50);
}

TEST(SaveWriter, AFailedWriteComesBackWithItsCause) {
    const ScratchFolder folder("writer-fail");
    const SaveFile file(folder.path());
    fs::create_directories(fs::path(file.Path()) += ".tmp");  // in the way of every write
    SaveWriter writer(file.Path());
    writer.Submit(SaveText(3), 0.0);
    writer.Flush();
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_NE(outcomes[0].error.find("cannot create"), std::string::npos) << outcomes[0].error;
}

TEST(SaveWriter, TheWriterFinishesTheWaitingSaveBeforeItStops) {
    const ScratchFolder folder("writer-stop");
    const SaveFile file(folder.path());
    { SaveWriter(file.Path()).Submit(SaveText(8), 0.0); }
    EXPECT_EQ(file.Load(FreshSaveData({}, engine::Time::Now())).data.otherData.currentLevel, 8);
}

// A crash can come between any two steps of a write. Stopped at each in turn, the next
// start loads the save being written or the one before it, never less, and the next save
// goes through.
TEST(SaveWriter, ACrashBetweenAnyTwoStepsLeavesTheNewestOrThePreviousSave) {
    for (const WriteStep crash :
         {WriteStep::TemporaryCreated, WriteStep::HalfWritten, WriteStep::TemporaryComplete,
          WriteStep::OldBackupRemoved, WriteStep::BackupKept, WriteStep::Replaced}) {
        const int step = static_cast<int>(crash);
        const ScratchFolder folder("writer-crash-" + std::to_string(step));
        const SaveFile file(folder.path());
        ASSERT_TRUE(engine::files::WriteAtomic(file.Path(), SaveText(1)).ok);
        ASSERT_TRUE(engine::files::WriteAtomic(file.Path(), SaveText(2)).ok);
        const auto result =
            engine::files::WriteAtomic(file.Path(), SaveText(3), engine::files::KeepBackup::Yes,
                                       [crash](WriteStep s) { return s != crash; });
        EXPECT_FALSE(result.ok) << step;

        const auto loaded = file.Load(FreshSaveData({}, engine::Time::Now()));
        EXPECT_NE(loaded.source, SaveFile::Source::None) << step;
        EXPECT_GE(loaded.data.otherData.currentLevel, 2) << "step " << step;
        EXPECT_TRUE(engine::files::WriteAtomic(file.Path(), SaveText(4)).ok) << step;
        EXPECT_EQ(file.Load(FreshSaveData({}, engine::Time::Now())).data.otherData.currentLevel, 4)
            << step;
    }
}

}  // namespace
}  // namespace game::testing
