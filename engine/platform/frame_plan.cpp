#include "engine/platform/frame_plan.hpp"

namespace engine {

namespace {

// Displays report whole rates of refreshes that are not: 59.94 Hz shows as 59 or 60.
constexpr int kRateSlack = 1;

bool NearMultiple(int displayHz, int cap) {
    const int rest = displayHz % cap;
    return rest <= kRateSlack || cap - rest <= kRateSlack;
}

}  // namespace

FramePlan PlanFrames(int cap, int displayHz) {
    if (cap <= 0) return {true, 0};
    if (displayHz <= 0) return {false, cap};
    if (cap + kRateSlack >= displayHz) return {true, 0};
    if (NearMultiple(displayHz, cap)) return {true, cap};
    return {false, cap};
}

}  // namespace engine
