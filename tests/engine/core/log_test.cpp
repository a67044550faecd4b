// The log: the terminal shows what a player needs unless the run is verbose, while the
// file and the kept lines hold everything.
#include "engine/core/log.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Returns the file's whole text, or an empty string when it can't be opened, so a missing log
// looks the same here as an empty one.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Log keeps its open file and verbose setting for the whole process, so the fixture has to undo
// both after a test as well as remove the folder it wrote to.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        // Tests within one process share the name, which is why the folder is wiped before it is
        // made.
        folder_ = fs::temp_directory_path() / ("halcyra-log-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        Log::CloseFile();
        Log::SetVerbose(false);
        fs::remove_all(folder_);
    }
    fs::path folder_;
};

TEST_F(LogTest, TheTerminalShowsNoticesAndErrorsUnlessVerbose) {
    struct Case {
        LogLevel level;
        bool verbose;
        bool onTerminal;
    };
    const Case cases[] = {
        {LogLevel::Info, false, false},  {LogLevel::Warning, false, false},
        {LogLevel::Notice, false, true}, {LogLevel::Error, false, true},
        {LogLevel::Info, true, true},    {LogLevel::Warning, true, true},
        {LogLevel::Notice, true, true},  {LogLevel::Error, true, true},
    };
    // One file stays open across all the cases and collects their lines. The running number makes
    // each line unique, so a search can't be satisfied by the line of an earlier case.
    ASSERT_TRUE(Log::OpenFile(folder_ / "run.log"));
    int n = 0;
    for (const Case& c : cases) {
        const std::string line = "line " + std::to_string(n++);
        Log::SetVerbose(c.verbose);
        ::testing::internal::CaptureStderr();
        Log::Write(c.level, line);
        const std::string shown = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(shown.find(line) != std::string::npos, c.onTerminal)
            << line << ": '" << shown << "'";
        EXPECT_TRUE(Log::Contains(line)) << "kept for the tests either way";
        // The file is read while the log still has it open, so a line must have reached the file
        // by the time Write returns. Buffering lines until CloseFile would fail here.
        EXPECT_NE(ReadAll(folder_ / "run.log").find(line), std::string::npos)
            << "the file holds every line";
    }
}

TEST_F(LogTest, ANewRunKeepsThePreviousLogBesideIt) {
    ASSERT_TRUE(Log::OpenFile(folder_ / "run.log"));
    Log::Info("from the first run");
    // Opened again with no CloseFile in between, so OpenFile itself must finish with the first
    // file and move it aside. The exact comparisons below also fix the format: the message and a
    // newline, with no prefix.
    ASSERT_TRUE(Log::OpenFile(folder_ / "run.log"));
    Log::Info("from the second run");
    Log::CloseFile();
    EXPECT_EQ(ReadAll(folder_ / "run.log"), "from the second run\n");
    EXPECT_EQ(ReadAll(folder_ / "run.log.previous"), "from the first run\n");
}

TEST_F(LogTest, ALinkAtTheLogsNameIsNotFollowed) {
    const fs::path outside = folder_ / "outside.txt";
    { std::ofstream(outside) << "keep me"; }
    fs::create_directories(folder_ / "data");
    // The name that the old log is moved to is a link as well, so neither the move nor the new
    // file may reach outside.txt.
    fs::create_symlink(outside, folder_ / "data" / "run.log.previous");
    fs::create_symlink(outside, folder_ / "data" / "run.log");
    // The old "log" (a link) is moved aside; the new file is made fresh, never written
    // through a link.
    if (Log::OpenFile(folder_ / "data" / "run.log")) Log::Info("written");
    // Either result of OpenFile is accepted; only the target's text matters. Closing first makes
    // sure that anything still buffered would show up in it.
    Log::CloseFile();
    EXPECT_EQ(ReadAll(outside), "keep me");
}

}  // namespace
}  // namespace engine
