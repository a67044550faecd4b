/*
 * Turns begin and end times into a breakdown of each frame. A stack of open steps separates nested
 * time from a step's own, the own times are summed by name, and EndFrame charges the frame to the
 * largest share. Steps must close in reverse order, because EndStep ends whichever was opened
 * last.
 */
#include "engine/core/slow_frames.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace engine {

double SlowFrames::Now() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void SlowFrames::BeginFrame(double now) {
    inFrame_ = true;
    frameStart_ = now;
    spent_.clear();
}

void SlowFrames::BeginStep(std::string_view name, double now) {
    open_.push_back({name, now, 0.0});
}

void SlowFrames::EndStep(double now) {
    if (open_.empty()) return;
    const Open step = open_.back();
    open_.pop_back();
    const double elapsed = now - step.start;
    // The parent is charged the full elapsed time, deeper steps included: a 10 ms step around a 4
    // ms one keeps 6 ms.
    if (!open_.empty()) open_.back().inner += elapsed;
    // Checked after the pop, so the stack stays balanced for steps outside a frame.
    if (!inFrame_) return;
    const double own = elapsed - step.inner;
    const auto same = std::find_if(spent_.begin(), spent_.end(),
                                   [&](const Spent& s) { return s.name == step.name; });
    if (same != spent_.end())
        same->seconds += own;
    else
        spent_.push_back({step.name, own});
}

void SlowFrames::EndFrame(std::int64_t frame, double now) {
    if (!inFrame_) return;
    inFrame_ = false;
    const double total = now - frameStart_;
    const bool slow = total > kBudgetSeconds;
    // A frame within budget still goes on if it is the longest so far.
    if (!slow && total <= longestSeconds_) return;
    // What no step accounts for competes as a step of its own.
    double named = 0.0;
    Spent biggest{kUnnamed, 0.0};
    for (const Spent& s : spent_) {
        named += s.seconds;
        if (s.seconds > biggest.seconds) biggest = s;
    }
    // In a 20 ms frame with steps of 6 and 5 ms, the remaining 9 ms win.
    if (total - named > biggest.seconds) biggest = {kUnnamed, total - named};
    const std::string cause(biggest.name);
    if (total > longestSeconds_) {
        longestSeconds_ = total;
        longestFrame_ = frame;
        longestCause_ = cause;
    }
    if (slow) {
        ++count_;
        ++causes_[cause];
    }
}

std::string SlowFrames::Report() const {
    char head[160];
    std::snprintf(head, sizeof head, "slow frames: %d over %.1f ms, longest %.1f ms", count_,
                  kBudgetSeconds * 1000.0, longestSeconds_ * 1000.0);
    std::string line = head;
    if (longestSeconds_ > 0.0)
        line += " at frame " + std::to_string(longestFrame_) + " (" + longestCause_ + ")";
    if (causes_.empty()) return line;
    std::vector<std::pair<std::string, int>> byCount(causes_.begin(), causes_.end());
    // The map lists names in alphabetical order, and the stable sort keeps that order between
    // equal counts.
    std::stable_sort(byCount.begin(), byCount.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    line += "; causes:";
    for (std::size_t i = 0; i < byCount.size(); ++i)
        line += (i ? ", " : " ") + byCount[i].first + " " + std::to_string(byCount[i].second);
    return line;
}

}  // namespace engine
