#pragma once
// Logs once how long the program took from its start to its first finished frame, so the
// cost of starting up can be read off any run ("first frame after 0.31 s").
#include <chrono>

#include "engine/platform/subsystem.hpp"

namespace engine {

class FirstFrameLog final : public Subsystem {
public:
    using Clock = std::chrono::steady_clock;
    // `programStart`: taken first thing in main. Add this subsystem last, so the first
    // frame's drawing by every other subsystem is counted.
    explicit FirstFrameLog(Clock::time_point programStart) : start_(programStart) {}

    // Headless frames end here; windowed ones after drawing.
    void LateFrame(Scene&) override;
    void Render(Scene&) override;

private:
    void Report(const char* what);

    Clock::time_point start_;
    bool reported_ = false;
};

}  // namespace engine
