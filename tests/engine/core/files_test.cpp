#include "engine/core/files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

// What sits at a file's name decides how it is read: only a regular file within the bound
// is read; a pipe or a device never blocks or floods the start-up; what the system refuses
// is told apart from content that is no use, because only the latter may be moved away.
TEST_F(FilesTest, ReadingTellsMissingUnusableAndRefusedApart) {
    using Status = files::ReadResult::Status;
    const fs::path regular = folder / "regular";
    ASSERT_TRUE(files::WriteAtomic(regular, "hello").ok);
    const fs::path big = folder / "big";
    ASSERT_TRUE(files::WriteAtomic(big, std::string(2000, 'x')).ok);
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", folder / "endless");
    fs::create_directories(folder / "a-folder");
    fs::create_symlink(folder / "loop-b", folder / "loop-a");
    fs::create_symlink(folder / "loop-a", folder / "loop-b");
    struct Case {
        fs::path path;
        Status status;
        std::string contents;
    };
    const Case cases[] = {
        {regular, Status::Ok, "hello"},
        {big, Status::Unusable, ""},  // over the 1000 bytes allowed below
        {folder / "missing", Status::Missing, ""},
        {folder / "a-folder" / "missing", Status::Missing, ""},
        {fifo, Status::Unusable, ""},
        {folder / "endless", Status::Unusable, ""},
        {folder / "a-folder", Status::Unusable, ""},
        {folder / "loop-a", Status::CannotRead, ""},
    };
    for (const Case& c : cases) {
        const files::ReadResult r = files::ReadFile(c.path, 1000);
        EXPECT_EQ(r.status, c.status) << c.path << ": " << r.error;
        EXPECT_EQ(r.contents, c.contents) << c.path;
        EXPECT_EQ(r.error.empty(), c.status == Status::Ok) << c.path;
    }
    if (::geteuid() != 0) {  // the superuser reads whatever the permissions say
        fs::permissions(regular, fs::perms::none);
        EXPECT_EQ(files::ReadFile(regular).status, Status::CannotRead);
    }
}

// A link planted at the temporary file's name must not turn a save into a write elsewhere.
TEST_F(FilesTest, TheTemporaryFileIsNeverWrittenThroughALink) {
    const fs::path outside = folder / "outside";
    ASSERT_TRUE(files::WriteAtomic(outside, "keep").ok);
    fs::create_directories(folder / "data");
    const fs::path save = folder / "data" / "savedGame.gd";
    fs::create_symlink(outside, fs::path(save) += ".tmp");
    ASSERT_TRUE(files::WriteAtomic(save, "progress").ok);
    EXPECT_EQ(files::Read(outside), "keep");
    EXPECT_EQ(files::Read(save), "progress");
    EXPECT_FALSE(fs::is_symlink(save));
}

TEST_F(FilesTest, OneFolderLockAtATime) {
    std::string error;
    {
        files::FolderLock first;
        ASSERT_TRUE(first.Take(folder, error)) << error;
        files::FolderLock second;
        EXPECT_FALSE(second.Take(folder, error));
        EXPECT_NE(error.find("another copy of the game"), std::string::npos) << error;
    }
    files::FolderLock again;
    EXPECT_TRUE(again.Take(folder, error)) << "released with its holder: " << error;
}

}  // namespace
