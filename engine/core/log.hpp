#pragma once
// The engine's log: lines go to stderr and the most recent ones are kept so tests can
// read the game's diagnostic lines.
#include <cstddef>
#include <deque>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    template <typename... Args>
    static void Info(const Args&... args) { Write(LogLevel::Info, Join(args...)); }
    template <typename... Args>
    static void Warning(const Args&... args) { Write(LogLevel::Warning, Join(args...)); }
    template <typename... Args>
    static void Error(const Args&... args) { Write(LogLevel::Error, Join(args...)); }

    static void Write(LogLevel level, std::string line);

    // The kept lines, oldest first (without the level prefix).
    static const std::deque<std::string>& Lines();
    static bool Contains(std::string_view fragment);
    static std::size_t Count(std::string_view fragment);
    static void Clear();
    // Turns echoing to stderr on or off; lines are kept either way.
    static void SetEcho(bool on);

    static constexpr std::size_t kKeptLines = 1000;

private:
    template <typename... Args>
    static std::string Join(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }
};

}  // namespace engine
