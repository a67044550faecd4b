#pragma once
// The --bench-frames mode: runs frames back to back (vsync off), timing each one from
// the start of the frame to the buffer swap, and prints the median and 95th percentile.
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

// Prints the figures; returns the exit code (0).
int RunFrameBenchmark(App& app, std::int64_t frames);

}  // namespace engine
