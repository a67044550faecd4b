// Tests that start the program without a data folder of their own must never touch the
// player's real one (its save, its log, its lock), nor the player's sound cache: the test
// program points the per-user data and cache folders at a scratch folder of its own
// process before any test runs, and removes it at the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class PrivateDataHome : public ::testing::Environment {
public:
    PrivateDataHome()
        : path_(std::filesystem::temp_directory_path() /
                ("halcyra-data-home-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
        ::setenv("XDG_DATA_HOME", path_.c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (path_ / "cache").c_str(), 1);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

[[maybe_unused]] ::testing::Environment* const kPrivateDataHome =
    ::testing::AddGlobalTestEnvironment(new PrivateDataHome);

}  // namespace
