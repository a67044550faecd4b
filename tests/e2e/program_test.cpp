// Runs the real halcyra program the way a player or CI does.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

fs::path TempPath(const std::string& name) {
    return fs::temp_directory_path() / ("halcyra-e2e-" + std::to_string(::getpid()) + "-" + name);
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

ProgramRun RunProgram(const std::string& args, const std::string& env = "") {
    // Leak checks belong to the unit tests; GL drivers and D-Bus keep memory until exit.
    const fs::path errFile = TempPath("stderr-" + std::to_string(std::hash<std::string>{}(args)));
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + env + " '" HALCYRA_BINARY "' " +
                                args + " 2>'" + errFile.string() + "'";
    ProgramRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe.get())) run.out += buffer.data();
    const int status = pclose(pipe.release());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAll(errFile);
    fs::remove(errFile);
    return run;
}

TEST(Program, HeadlessRunPrintsItsSummary) {
    const fs::path data = TempPath("data");
    const ProgramRun run = RunProgram("--headless --frames 600 --data-dir '" + data.string() + "'");
    const bool saved = fs::exists(data / "savedGame.gd");
    fs::remove_all(data);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto summary = nlohmann::json::parse(run.out.substr(run.out.rfind('{')));
    EXPECT_EQ(summary["frames"], 600);
    EXPECT_NEAR(summary["gameSeconds"].get<double>(), 10.0, 1e-6);
    EXPECT_EQ(summary["level"], 0);
    EXPECT_EQ(summary["planet"], 0);
    EXPECT_TRUE(summary["money"].is_string()) << summary.dump();
    EXPECT_TRUE(saved) << "the end of the run saves the game";
}

TEST(Program, HeadlessRunForGameSeconds) {
    const fs::path data = TempPath("data2");
    const ProgramRun run = RunProgram("--headless --seconds 2 --data-dir '" + data.string() + "'");
    fs::remove_all(data);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto summary = nlohmann::json::parse(run.out.substr(run.out.rfind('{')));
    EXPECT_EQ(summary["frames"], 120);
}

// A normal run prints only what a player needs; the diagnostics go to the log file in the
// data folder, and to the terminal as well with --verbose.
TEST(Program, DiagnosticsGoToTheLogFileAndToTheTerminalOnlyWhenVerbose) {
    const fs::path data = TempPath("data-log");
    const ProgramRun quiet =
        RunProgram("--headless --autoplay --seconds 30 --data-dir '" + data.string() + "'");
    const std::string log = ReadAll(data / "halcyra.log");
    const ProgramRun verbose =
        RunProgram("--headless --frames 60 --verbose --data-dir '" + data.string() + "'");
    const bool previousKept = fs::exists(data / "halcyra.log.previous");
    fs::remove_all(data);
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "") << "a headless run has nothing for the player on the terminal";
    EXPECT_NE(log.find("saving - "), std::string::npos) << log;
    EXPECT_NE(log.find("bullets: Machine Gun"), std::string::npos) << log;
    ASSERT_EQ(verbose.exitCode, 0);
    EXPECT_NE(verbose.err.find("saving - "), std::string::npos) << verbose.err;
    EXPECT_TRUE(previousKept);
}

TEST(Program, UnknownFlagExitsWithTwo) {
    EXPECT_EQ(RunProgram("--no-such-flag").exitCode, 2);
    const ProgramRun help = RunProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--screenshot FILE"), std::string::npos);
}

TEST(Program, WindowedRunWritesAScreenshot) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (scripts/test runs under xvfb-run)";
    const fs::path png = TempPath("shot.png");
    const fs::path data = TempPath("data3");
    const ProgramRun run = RunProgram("--windowed --frames 60 --screenshot '" + png.string() +
                                      "' --data-dir '" + data.string() + "'");
    fs::remove_all(data);
    ASSERT_EQ(run.exitCode, 0);
    // The sound libraries' probing stays in the log: at most the game's own line about a
    // missing sound device reaches the terminal.
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind("audio: ", 0), 0u) << "unexpected on the terminal: " << line;
    EXPECT_LE(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << "screenshot is not a readable PNG";
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    // Something was drawn: the image is not transparent black.
    const unsigned char* centre = pixels + (static_cast<std::size_t>(h / 2) * w + w / 2) * 4;
    EXPECT_EQ(centre[3], 255);
    stbi_image_free(pixels);
    fs::remove(png);
}

}  // namespace
