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
#include <vector>

#include "engine/core/files.hpp"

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
    EXPECT_EQ(summary["settlers"], "0") << "banked settlers, as a text like the other amounts";
    EXPECT_EQ(summary["arkUpgrades"], 0);
    EXPECT_EQ(summary["speechesRead"], 1) << "the landing's story, told at the first load";
    EXPECT_TRUE(summary["slowFrames"].is_number_integer()) << summary.dump();
    EXPECT_TRUE(summary["longestFrameMs"].is_number()) << summary.dump();
    // The slow frames' causes come on the line before: the summary stays the last line.
    const std::size_t summaryLine = run.out.rfind('{');
    const std::size_t reportLine = run.out.rfind("slow frames: ", summaryLine);
    ASSERT_NE(reportLine, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\n', reportLine) + 1, summaryLine) << run.out;
    EXPECT_TRUE(saved) << "the end of the run saves the game";
}

// The balance report: a row at the start and one a game minute, the summary's reactor
// fields beside it; a report that cannot be written fails the run.
TEST(Program, AutoplayWritesItsBalanceReport) {
    const fs::path data = TempPath("data-report");
    const fs::path report = TempPath("report") / "nested";
    const ProgramRun run = RunProgram("--headless --autoplay --seconds 65 --seed 1 --data-dir '" +
                                      data.string() + "' --report '" + report.string() + "'");
    const std::string csv = ReadAll(report / "balance.csv");
    // The plotting script draws the report (Debian's Python, which has matplotlib).
    const int plotted =
        std::system(("/usr/bin/python3 '" HALCYRA_SOURCE_DIR "/scripts/plot-balance' '" +
                     report.string() + "' >/dev/null")
                        .c_str());
    int width = 0, height = 0, channels = 0;
    const bool png =
        stbi_info((report / "balance.png").string().c_str(), &width, &height, &channels) == 1;
    fs::remove_all(report.parent_path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> rows;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 3u) << csv;
    EXPECT_EQ(rows[0].rfind("gameSeconds,level,levelsWon,levelsLost,money,", 0), 0u) << rows[0];
    const auto columns = [](const std::string& row) {
        return std::count(row.begin(), row.end(), ',');
    };
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(columns(rows[i]), columns(rows[0])) << rows[i];
        EXPECT_EQ(rows[i].substr(0, rows[i].find(',')), std::to_string(60 * (i - 1)));
    }
    const auto summary = nlohmann::json::parse(run.out.substr(run.out.rfind('{')));
    EXPECT_TRUE(summary["maxHealth"].is_string()) << summary.dump();
    ASSERT_EQ(summary["reactorLevels"].size(), 3u) << summary.dump();
    EXPECT_EQ(plotted, 0);
    EXPECT_TRUE(png && width > 0 && height > 0) << "the plot is a picture";

    // A file where the report's folder should be.
    const fs::path blocked = TempPath("report-blocked");
    { std::ofstream(blocked) << "not a folder"; }
    const ProgramRun refused = RunProgram("--headless --autoplay --seconds 2 --data-dir '" +
                                          data.string() + "' --report '" + blocked.string() + "'");
    fs::remove(blocked);
    fs::remove_all(data);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("the balance report could not be written"), std::string::npos)
        << refused.err;
}

TEST(Program, HeadlessRunForGameSeconds) {
    const fs::path data = TempPath("data2");
    // With the leak checker on, as a player's sanitizer build runs: the libraries' own
    // leaks are suppressed in the program too, so a clean run exits 0.
    const ProgramRun run = RunProgram("--headless --seconds 2 --data-dir '" + data.string() + "'",
                                      "ASAN_OPTIONS=detect_leaks=1");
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
    EXPECT_NE(log.find("saving - Closing Game"), std::string::npos) << log;
    ASSERT_EQ(verbose.exitCode, 0);
    EXPECT_NE(verbose.err.find("saving - "), std::string::npos) << verbose.err;
    EXPECT_TRUE(previousKept);
}

// Two copies of the game on one data folder would write one save through each other.
TEST(Program, ASecondCopyOnTheSameDataFolderDoesNotStart) {
    const fs::path data = TempPath("data-locked");
    fs::create_directories(data);
    std::string error;
    engine::files::FolderLock held;
    ASSERT_TRUE(held.Take(data, error)) << error;
    const ProgramRun run = RunProgram("--headless --frames 10 --data-dir '" + data.string() + "'");
    const bool saveWritten = fs::exists(data / "savedGame.gd");
    fs::remove_all(data);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("another copy of the game is using"), std::string::npos) << run.err;
    EXPECT_FALSE(saveWritten);
}

// Closing the terminal, a quit from the keyboard, a kill or an interrupt all end the run the
// ordinary way, which saves the game.
TEST(Program, TerminatingSignalsSaveTheGame) {
    for (const char* signal : {"HUP", "QUIT", "TERM", "INT"}) {
        const fs::path data = TempPath(std::string("data-signal-") + signal);
        fs::remove_all(data);
        const std::string command =
            "ASAN_OPTIONS=detect_leaks=0 sh -c \"'" HALCYRA_BINARY
            "' --headless --autoplay --seconds 100000 --data-dir '" +
            data.string() + "' >/dev/null 2>&1 & p=\\$!; " +
            // Signalled once the game is running (its first save is
            // there), however slowly a busy machine starts it.
            "for i in \\$(seq 600); do [ -f '" + (data / "savedGame.gd").string() +
            "' ] && break; sleep 0.1; done; kill -" + signal + " \\$p; wait \\$p\"";
        const int status = std::system(command.c_str());
        const std::string log = ReadAll(data / "halcyra.log");
        fs::remove_all(data);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << signal << " status " << status;
        EXPECT_NE(log.find("saving - Closing Game"), std::string::npos) << signal << "\n" << log;
    }
}

// A run whose progress never reached the disk must not look like a success to whoever
// started it.
TEST(Program, ARunThatCouldNotSaveEndsWithAFailureStatus) {
    const fs::path data = TempPath("data-unsaveable");
    fs::create_directories(data / "savedGame.gd.tmp");  // in the way of every write
    const ProgramRun run = RunProgram("--headless --frames 30 --data-dir '" + data.string() + "'");
    fs::remove_all(data);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the game could not be saved"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("\"frames\""), std::string::npos) << "the summary is still printed";
}

// An installed game lives in bin/ and share/ of its prefix, far from the build tree, and
// reads its assets from there.
TEST(Program, InstalledGameFindsItsAssetsInItsPrefix) {
    const fs::path prefix = TempPath("prefix");
    fs::remove_all(prefix);
    const fs::path build = fs::path(HALCYRA_BINARY).parent_path();
    const std::string install = "cmake --install '" + build.string() + "' --prefix '" +
                                prefix.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;
    for (const char* file :
         {"bin/halcyra", "share/halcyra/achievements.json", "share/applications/halcyra.desktop",
          "share/icons/hicolor/scalable/apps/halcyra.svg"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    const std::string desktop = ReadAll(prefix / "share/applications/halcyra.desktop");
    EXPECT_NE(desktop.find("Exec=halcyra\n"), std::string::npos);
    EXPECT_NE(desktop.find("Icon=halcyra\n"), std::string::npos);

    const fs::path data = prefix / "data";
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 '" + (prefix / "bin/halcyra").string() +
        "' --headless --autoplay --seconds 5 --data-dir '" + data.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string log = ReadAll(data / "halcyra.log");
    EXPECT_NE(log.find("assets from " + fs::weakly_canonical(prefix / "share/halcyra").string()),
              std::string::npos)
        << log.substr(0, 400);
    fs::remove_all(prefix);
}

TEST(Program, UnknownFlagExitsWithTwo) {
    EXPECT_EQ(RunProgram("--no-such-flag").exitCode, 2);
    EXPECT_EQ(RunProgram("--headless --frames 1 --data-dir ''").exitCode, 2)
        << "never the real folder by accident";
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

// Without its shaders the game cannot draw: it says so on the terminal and does not start,
// rather than showing a blank window.
TEST(Program, WindowedStartWithoutShadersFailsWithAMessage) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (scripts/test runs under xvfb-run)";
    const fs::path assets = TempPath("no-shaders");
    const fs::path data = TempPath("data-no-shaders");
    fs::create_directories(assets);
    const ProgramRun run = RunProgram("--windowed --frames 30 --assets '" + assets.string() +
                                      "' --data-dir '" + data.string() + "'");
    fs::remove_all(assets);
    fs::remove_all(data);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot be drawn"), std::string::npos) << run.err;
}

}  // namespace
