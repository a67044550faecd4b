#pragma once
// The --bench-frames mode: runs frames back to back (vsync off) at every quality level,
// timing each one from the start of the frame to the buffer swap, and prints the median
// and 95th percentile per level. The level the player chose runs last, so a screenshot
// taken after the final frame shows it.
#include <cstdint>
#include <vector>

namespace engine {

class App;

struct FrameTimes {
    double medianMs = 0.0;
    double p95Ms = 0.0;
    double meanMs = 0.0;
    int frames = 0;
};

// Percentiles of a list of frame times in milliseconds (nearest rank).
FrameTimes SummariseFrameTimes(std::vector<double> milliseconds);

// Untimed frames before each level's timed ones: shaders and buffers settle, particle
// systems fill up.
inline constexpr std::int64_t kBenchWarmUpFrames = 30;

// Frames the whole benchmark runs for `framesPerLevel` timed frames at each level.
std::int64_t FrameBenchmarkLength(std::int64_t framesPerLevel);

// Prints the figures; returns the exit code (0).
int RunFrameBenchmark(App& app, std::int64_t framesPerLevel);

}  // namespace engine
