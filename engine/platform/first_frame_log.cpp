/*
 * Two frame hooks lead to one report that a flag lets through once; the early hook reports in
 * headless runs alone, so a windowed run's time includes its drawing.
 */
#include "engine/platform/first_frame_log.hpp"

#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/platform/app.hpp"

namespace engine {

void FirstFrameLog::LateFrame(Scene&) {
    const App* app = App::Current();
    if (app && app->Headless()) Report("first frame");
}

void FirstFrameLog::Render(Scene&) {
    Report("first frame drawn");
}

void FirstFrameLog::Report(const char* what) {
    if (reported_) return;
    // Set before logging, so later frames return at once.
    reported_ = true;
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    Log::Info("start-up: ", what, " after ", text, " s");
}

}  // namespace engine
