#pragma once
// An empty folder of the test's own under the system's temporary folder, named after the
// fixture's tag, the process and the running test, and removed with everything in it when
// the fixture goes. Declare it before the app it serves, so the app (which saves on quit)
// is gone first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace game::testing {

class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view tag)
        : path_(std::filesystem::temp_directory_path() /
                ("halcyra-" + std::string(tag) + "-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        Clear();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Empty again, for a test that starts over within itself.
    void Clear() {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }

private:
    std::filesystem::path path_;
};

}  // namespace game::testing
