#pragma once
// The engine's log. Every line goes to the log file (once one is opened) and the most
// recent ones are kept in memory so tests can read the game's diagnostic lines. The
// terminal only shows what a player needs — notices and errors — unless the run is
// verbose, when it shows every line.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

// In rising order of what a player must know.
enum class LogLevel {
    Info,     // diagnostics: what the game did and why
    Warning,  // something odd that was handled
    Notice,   // what the player should know (no sound device, progress not kept)
    Error,    // something failed
};

class Log {
public:
    template <typename... Args>
    static void Info(const Args&... args) {
        Write(LogLevel::Info, Join(args...));
    }
    template <typename... Args>
    static void Warning(const Args&... args) {
        Write(LogLevel::Warning, Join(args...));
    }
    template <typename... Args>
    static void Notice(const Args&... args) {
        Write(LogLevel::Notice, Join(args...));
    }
    template <typename... Args>
    static void Error(const Args&... args) {
        Write(LogLevel::Error, Join(args...));
    }

    // Safe from any thread (the sound synthesiser logs from its workers).
    static void Write(LogLevel level, std::string line);

    // The kept lines, oldest first (without the level prefix).
    static const std::deque<std::string>& Lines();
    static bool Contains(std::string_view fragment);
    static std::size_t Count(std::string_view fragment);
    static void Clear();
    // Turns the terminal off or on; lines are kept and written to the file either way.
    static void SetEcho(bool on);
    // Verbose: the terminal shows every line, not only notices and errors.
    static void SetVerbose(bool on);
    static bool Verbose();
    // Writes every line from now on to `path`, starting it afresh; the previous run's log
    // is kept beside it as "<name>.previous". False (and no file) when it cannot be made.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();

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
