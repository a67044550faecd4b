#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/files.hpp"

namespace {

namespace fs = std::filesystem;
namespace files = engine::files;

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("halcyra-files-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(FilesTest, WriteReplacesAndKeepsTheOldFileAsBackup) {
    const fs::path save = folder / "savedGame.gd";
    ASSERT_TRUE(files::WriteAtomic(save, "first").ok);
    ASSERT_TRUE(files::WriteAtomic(save, "second").ok);
    EXPECT_EQ(files::Read(save), "second");
    EXPECT_EQ(files::Read(files::BackupPath(save)), "first");
    EXPECT_FALSE(fs::exists(fs::path(save) += ".tmp"));
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileIntact) {
    const fs::path save = folder / "savedGame.gd";
    ASSERT_TRUE(files::WriteAtomic(save, "precious").ok);
    // A folder in the way of the temporary file makes the write fail before the rename.
    fs::create_directories(fs::path(save) += ".tmp");
    const auto result = files::WriteAtomic(save, "broken");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(files::Read(save), "precious");
}

TEST_F(FilesTest, UnreadableFileIsSetAsideUnderANewName) {
    const fs::path save = folder / "savedGame.gd";
    ASSERT_TRUE(files::WriteAtomic(save, "garbage").ok);
    const fs::path aside = files::SetAside(save);
    ASSERT_FALSE(aside.empty());
    EXPECT_FALSE(fs::exists(save));
    EXPECT_EQ(files::Read(aside), "garbage");
    EXPECT_EQ(files::Read(folder / "missing"), std::nullopt);
}

}  // namespace
