#pragma once
// Counts the frames whose wall time went over a frame's budget and names what made each one
// slow. Work inside a frame is reported as named steps (a save, a level start, the update
// pass); steps nest, and each keeps only its own time, so a save inside the update pass is
// charged to the save. A slow frame is put down to the step that took most of it.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SlowFrames {
public:
    // A frame of a 60 Hz display.
    static constexpr double kBudgetSeconds = 0.0167;
    // What a slow frame is put down to when no step took more of it than the rest of the frame.
    static constexpr std::string_view kUnnamed = "other";

    // The tracker TimedStep reports to; null when no run is measuring its frames.
    static SlowFrames* Active() { return active_; }
    static void SetActive(SlowFrames* tracker) { active_ = tracker; }
    // Seconds on a steady clock, for the times passed below.
    static double Now();

    // Times are seconds on one clock. Step names are kept by reference: pass string literals.
    // Steps reported outside a frame are forgotten.
    void BeginFrame(double now);
    void BeginStep(std::string_view name, double now);
    void EndStep(double now);
    void EndFrame(std::int64_t frame, double now);

    int Count() const { return count_; }
    double LongestSeconds() const { return longestSeconds_; }
    std::int64_t LongestFrame() const { return longestFrame_; }
    const std::string& LongestCause() const { return longestCause_; }
    // How many slow frames each step was the biggest part of.
    const std::map<std::string, int>& Causes() const { return causes_; }
    // One line for a run's end: the count, the longest frame and the causes, most frequent first.
    std::string Report() const;

private:
    struct Open {
        std::string_view name;
        double start;
        double inner;  // time of the steps nested in this one
    };
    struct Spent {
        std::string_view name;
        double seconds;
    };

    static inline SlowFrames* active_ = nullptr;

    bool inFrame_ = false;
    double frameStart_ = 0.0;
    std::vector<Open> open_;
    std::vector<Spent> spent_;  // this frame's steps, one entry per name
    int count_ = 0;
    double longestSeconds_ = 0.0;
    std::int64_t longestFrame_ = 0;
    std::string longestCause_;
    std::map<std::string, int> causes_;
};

// Reports the wall time of its scope as a step of the frame, when a run is measuring frames.
class TimedStep {
public:
    explicit TimedStep(std::string_view name) : tracker_(SlowFrames::Active()) {
        if (tracker_) tracker_->BeginStep(name, SlowFrames::Now());
    }
    ~TimedStep() {
        if (tracker_) tracker_->EndStep(SlowFrames::Now());
    }
    TimedStep(const TimedStep&) = delete;
    TimedStep& operator=(const TimedStep&) = delete;

private:
    SlowFrames* tracker_;
};

// Times consecutive phases of a frame as its steps, with one clock reading at each change.
class FramePhases {
public:
    explicit FramePhases(SlowFrames* tracker) : tracker_(tracker) {}
    ~FramePhases() { Stop(); }
    FramePhases(const FramePhases&) = delete;
    FramePhases& operator=(const FramePhases&) = delete;

    // Ends the phase running (if any) and begins `name`.
    void Next(std::string_view name) {
        if (!tracker_) return;
        const double now = SlowFrames::Now();
        if (open_) tracker_->EndStep(now);
        tracker_->BeginStep(name, now);
        open_ = true;
    }
    // Ends the phase running; returns the time it ended (0 when nothing is measured).
    double Stop() {
        if (!tracker_ || !open_) return 0.0;
        const double now = SlowFrames::Now();
        tracker_->EndStep(now);
        open_ = false;
        return now;
    }

private:
    SlowFrames* tracker_;
    bool open_ = false;
};

}  // namespace engine
