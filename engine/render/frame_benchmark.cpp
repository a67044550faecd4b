/*
 * Measures whole frames at each quality level and prints one line of figures per level.
 * RunFrameBenchmark calls App::Frame through TimeFrames, once for discarded warm-up frames and
 * once for the timed ones, which SummariseFrameTimes reduces. The delta carries over between those
 * runs, so each frame advances by the time the previous one took.
 */
#include "engine/render/frame_benchmark.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "engine/platform/app.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/screen.hpp"

namespace engine {

FrameTimes SummariseFrameTimes(std::vector<double> ms) {
    FrameTimes out;
    out.frames = static_cast<int>(ms.size());
    if (ms.empty()) return out;
    std::sort(ms.begin(), ms.end());
    auto rank = [&](double p) {
        // Ten frames give index ceil(5) - 1 = 4 for the median and ceil(9.5) - 1 = 9 for the 95th
        // percentile, so the result is a measured time, not an interpolated one.
        const auto i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(ms.size()))) - 1;
        return ms[std::min(i, ms.size() - 1)];
    };
    out.medianMs = rank(0.5);
    out.p95Ms = rank(0.95);
    out.meanMs = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    return out;
}

std::int64_t FrameBenchmarkLength(std::int64_t framesPerLevel) {
    // With four levels and 100 timed frames this is 4 * (30 + 100) = 520.
    return static_cast<std::int64_t>(QualitySettings::Levels().size()) *
           (kBenchWarmUpFrames + framesPerLevel);
}

namespace {

// Runs `count` frames with the measured time of each as the next one's delta; returns
// the frame times in milliseconds.
std::vector<double> TimeFrames(App& app, std::int64_t count, float& delta) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    // A negative count would turn into a huge size in the cast, hence the floor of 0.
    times.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
    // A quit request ends the run early, so the list can be shorter than count or empty; the
    // summary then covers what there is, or is all zeros.
    for (std::int64_t i = 0; i < count && !app.QuitRequested(); ++i) {
        const auto start = Clock::now();
        app.Frame(delta);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        times.push_back(ms);
        delta = static_cast<float>(ms / 1000.0);
    }
    return times;
}

}  // namespace

int RunFrameBenchmark(App& app, std::int64_t framesPerLevel) {
    // Waiting for the display would hide the real cost of a frame. Without a window there is no
    // swap interval to set.
    if (app.window()) SDL_GL_SetSwapInterval(0);
    const int chosen = QualitySettings::GetQualityLevel();
    const int count = static_cast<int>(QualitySettings::Levels().size());
    std::vector<int> order;
    for (int i = 0; i < count; ++i)
        if (i != chosen) order.push_back(i);
    // With three levels and level 1 chosen, the order is 0, 2, 1.
    order.push_back(chosen);

    float delta = 1.0f / 60.0f;
    for (const int level : order) {
        QualitySettings::SetQualityLevel(level);
        TimeFrames(app, kBenchWarmUpFrames, delta);
        const FrameTimes t = SummariseFrameTimes(TimeFrames(app, framesPerLevel, delta));
        const RenderSystem* renderer = app.GetSubsystem<RenderSystem>();
        // Read once after the timed frames, so the counts are a snapshot while the times summarise
        // the run.
        const RenderStats stats = renderer ? renderer->LastStats() : RenderStats{};
        std::printf(
            "bench %s: %d frames at %d x %d (world drawn at %d x %d): median %.2f ms, 95th "
            "percentile "
            "%.2f ms, mean %.2f ms (%d meshes (%d coarse), %d particles, %d draw calls, %dx "
            "multisampling%s)\n",
            QualitySettings::Current().name.c_str(), t.frames, Screen::Width(), Screen::Height(),
            stats.imageWidth, stats.imageHeight, t.medianMs, t.p95Ms, t.meanMs, stats.meshes,
            stats.coarseMeshes, ParticleSystem::TotalParticles(), stats.drawCalls, stats.samples,
            stats.edgeSmoothing ? ", edges smoothed" : "");
        // Shows each level's line as soon as it is done, even when stdout is a buffered pipe.
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace engine
