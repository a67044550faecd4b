// Counting of frames over budget and what each is put down to, fed with made-up times.
#include "engine/core/slow_frames.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using engine::SlowFrames;

// A step of work inside a frame, in milliseconds from the frame's start.
struct Step {
    const char* name;
    double from;
    double to;
};
struct Frame {
    double ms;
    std::vector<Step> steps;  // in the order they begin; a step inside another follows it
};

// Plays the frames back to back, frame numbers from 1.
void Play(SlowFrames& tracker, const std::vector<Frame>& frames) {
    double start = 100.0;
    std::int64_t number = 0;
    for (const Frame& f : frames) {
        tracker.BeginFrame(start);
        // Steps that begin inside an open one end before it: close them in that order.
        std::vector<const Step*> open;
        for (const Step& s : f.steps) {
            while (!open.empty() && open.back()->to <= s.from) {
                tracker.EndStep(start + open.back()->to / 1000.0);
                open.pop_back();
            }
            tracker.BeginStep(s.name, start + s.from / 1000.0);
            open.push_back(&s);
        }
        for (; !open.empty(); open.pop_back()) tracker.EndStep(start + open.back()->to / 1000.0);
        tracker.EndFrame(++number, start + f.ms / 1000.0);
        start += f.ms / 1000.0;
    }
}

struct SlowFramesCase {
    const char* name;
    std::vector<Frame> frames;
    int count;
    std::map<std::string, int> causes;
    std::int64_t longestFrame;
    const char* longestCause;
};

class SlowFramesTable : public testing::TestWithParam<SlowFramesCase> {};

TEST_P(SlowFramesTable, CountsAndNamesTheBiggestStep) {
    const SlowFramesCase& c = GetParam();
    SlowFrames tracker;
    Play(tracker, c.frames);
    EXPECT_EQ(tracker.Count(), c.count);
    EXPECT_EQ(tracker.Causes(), c.causes);
    EXPECT_EQ(tracker.LongestFrame(), c.longestFrame);
    EXPECT_EQ(tracker.LongestCause(), c.longestCause);
}

INSTANTIATE_TEST_SUITE_P(
    SlowFrames, SlowFramesTable,
    testing::Values(
        SlowFramesCase{"FastFramesAreNotCounted",
                       {{10.0, {{"update", 0.0, 9.0}}}, {16.0, {{"update", 0.0, 15.0}}}},
                       0,
                       {},
                       2,
                       "update"},
        SlowFramesCase{"NestedStepIsChargedItsOwnTime",
                       // The update pass took 20 ms, 15 of them in a save it asked for.
                       {{21.0, {{"update", 0.0, 20.0}, {"save", 2.0, 17.0}}}},
                       1,
                       {{"save", 1}},
                       1,
                       "save"},
        SlowFramesCase{
            "StepsOfOneNameAddUp",
            // Two fixed steps of 9 ms outweigh one update of 12 ms.
            {{31.0, {{"physics", 0.0, 9.0}, {"physics", 9.0, 18.0}, {"update", 18.0, 30.0}}}},
            1,
            {{"physics", 1}},
            1,
            "physics"},
        SlowFramesCase{"TimeNoStepAccountsForIsOther",
                       {{30.0, {{"update", 0.0, 5.0}}}},
                       1,
                       {{"other", 1}},
                       1,
                       "other"},
        SlowFramesCase{"CausesAcrossFrames",
                       {{20.0, {{"save", 0.0, 19.0}}},
                        {5.0, {{"update", 0.0, 4.0}}},
                        {40.0, {{"level start", 0.0, 39.0}}},
                        {18.0, {{"save", 0.0, 17.0}}}},
                       3,
                       {{"save", 2}, {"level start", 1}},
                       3,
                       "level start"}),
    [](const testing::TestParamInfo<SlowFramesCase>& info) { return info.param.name; });

TEST(SlowFrames, StepsOutsideAFrameAreForgotten) {
    SlowFrames tracker;
    tracker.BeginStep("load", 0.0);
    tracker.EndStep(0.5);
    tracker.BeginFrame(1.0);
    tracker.BeginStep("update", 1.0);
    tracker.EndStep(1.019);
    tracker.EndFrame(1, 1.02);
    EXPECT_EQ(tracker.Causes(), (std::map<std::string, int>{{"update", 1}}));
}

TEST(SlowFrames, ReportListsTheMostFrequentCauseFirst) {
    SlowFrames tracker;
    Play(tracker, {{20.0, {{"update", 0.0, 19.0}}},
                   {25.0, {{"save", 0.0, 24.0}}},
                   {30.0, {{"save", 0.0, 29.0}}}});
    EXPECT_EQ(tracker.Report(),
              "slow frames: 3 over 16.7 ms, longest 30.0 ms at frame 3 (save); causes: save 2, "
              "update 1");
}

}  // namespace
