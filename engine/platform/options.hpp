#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct AppOptions {
    bool windowed = false;
    bool headless = false;
    bool autoplay = false;
    bool help = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::int32_t> seed;
    std::string dataDir;
    std::string assetsDir;
    std::string screenshot;
    bool gallery = false;                     // the rendering showcase instead of the game
    std::optional<std::int64_t> benchFrames;  // time this many frames and print the figures
    bool uiDemo = false;                      // the user-interface showcase instead of the game
    bool showcase = false;     // the program's own showcase scene instead of the game
    std::string exportSounds;  // write every sound and track as WAV here, then quit
    std::string reportDir;     // the balance report's folder (with --autoplay)
    bool verbose = false;      // every log line on the terminal, not only notices and errors
    int width = 1280;
    int height = 720;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the command line was understood
    bool ok() const { return error.empty(); }
};

ParsedOptions ParseCommandLine(int argc, const char* const* argv);
std::string UsageText(const std::string& program);

}  // namespace engine
