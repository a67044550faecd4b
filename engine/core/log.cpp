/*
 * Sends each log line to the terminal, an optional file and a bounded list in memory. All of it
 * shares one process-wide state, and a write holds its mutex throughout, so lines from different
 * threads do not mix and reach the outputs in the same order.
 */
#include "engine/core/log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<std::string> kept;
    bool echo = true;
    bool verbose = false;
    std::FILE* file = nullptr;
};

// Built on first use, so logging works even from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string line) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    // Depends on the order of LogLevel: Warning ranks below Notice, so warnings reach the terminal
    // only in verbose mode.
    if (s.echo && (s.verbose || level >= LogLevel::Notice))
        std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    if (s.file) {
        std::fprintf(s.file, "%s%s\n", Prefix(level), line.c_str());
        // A crash must not take the lines before it along.
        std::fflush(s.file);
    }
    // The line is moved away here, so this must follow both prints.
    s.kept.push_back(std::move(line));
    while (s.kept.size() > kKeptLines) s.kept.pop_front();
}

const std::deque<std::string>& Log::Lines() {
    return State().kept;
}

bool Log::Contains(std::string_view fragment) {
    return Count(fragment) > 0;
}

// Counts lines, not occurrences: a line with the fragment twice adds one. An empty fragment
// matches every kept line.
std::size_t Log::Count(std::string_view fragment) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    std::size_t n = 0;
    for (const auto& line : s.kept)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::Clear() {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    s.kept.clear();
}

void Log::SetEcho(bool on) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    s.echo = on;
}

void Log::SetVerbose(bool on) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    s.verbose = on;
}

bool Log::Verbose() {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    return s.verbose;
}

bool Log::OpenFile(const std::filesystem::path& path) {
    // The old file must be closed before the rename. This takes the mutex itself, and the mutex is
    // not recursive, so the lock below can only be taken afterwards.
    CloseFile();
    std::error_code ec;
    std::filesystem::path previous = path;
    previous += ".previous";
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::rename(path, previous, ec);
    // Never through a link planted at the log's name: the file is ours alone.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::FILE* file = ::fdopen(fd, "w");
    if (!file) {
        ::close(fd);
        return false;
    }
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    s.file = file;
    return true;
}

void Log::CloseFile() {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // Null means no file: writes then skip it and a second close does nothing.
    s.file = nullptr;
}

}  // namespace engine
