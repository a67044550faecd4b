// The per-user cache folder follows the XDG rule: $XDG_CACHE_HOME when it is an absolute
// path, else ~/.cache; relative or empty values are ignored.
#include "engine/platform/folders.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets an environment variable for the test's length and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Folders, TheCacheFolderFollowsXdgCacheHomeElseHome) {
    struct Case {
        const char* cacheHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/tmp/xdg-cache", "/home/pilot", "/tmp/xdg-cache/halcyra"},
        {nullptr, "/home/pilot", "/home/pilot/.cache/halcyra"},
        {"", "/home/pilot", "/home/pilot/.cache/halcyra"},
        {"relative/cache", "/home/pilot", "/home/pilot/.cache/halcyra"},
        {nullptr, nullptr, ""},
        {nullptr, "relative-home", ""},
    };
    for (const Case& c : cases) {
        const ScopedEnv cacheHome("XDG_CACHE_HOME", c.cacheHome);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(engine::FindCacheFolder().string(), c.expected)
            << (c.cacheHome ? c.cacheHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
