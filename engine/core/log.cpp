#include "engine/core/log.hpp"

#include <cstdio>

namespace engine {
namespace {
std::deque<std::string>& Kept() {
    static std::deque<std::string> lines;
    return lines;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

void Log::Write(LogLevel level, std::string line) {
    if (Echo()) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    auto& lines = Kept();
    lines.push_back(std::move(line));
    while (lines.size() > kKeptLines) lines.pop_front();
}

const std::deque<std::string>& Log::Lines() { return Kept(); }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

std::size_t Log::Count(std::string_view fragment) {
    std::size_t n = 0;
    for (const auto& line : Kept())
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::Clear() { Kept().clear(); }

void Log::SetEcho(bool on) { Echo() = on; }

}  // namespace engine
