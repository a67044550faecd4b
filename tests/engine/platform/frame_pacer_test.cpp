// Frame pacing: how long each frame waits for a cap, and how a cap is kept on a display.
#include "engine/platform/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/frame_plan.hpp"

namespace {

using Seconds = engine::FramePacer::Seconds;
constexpr double kMs = 0.001;

TEST(FramePacer, EachFrameSleepsOutWhatIsLeftOfItsSlot) {
    struct Step {
        const char* what;
        double workMs;  // how long the frame's work took after the last wait ended
        double waitMs;  // the wait expected after it
    };
    struct Case {
        const char* name;
        int rate;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"uncapped", 0, {{"first", 2.0, 0.0}, {"quick", 1.0, 0.0}, {"slow", 80.0, 0.0}}},
        {"30 a second",
         30,
         {{"the first frame starts the first slot", 5.0, 0.0},
          {"a quick frame waits the rest of its 33.3 ms", 5.0, 1000.0 / 30.0 - 5.0},
          {"a frame that took the whole slot waits nothing", 1000.0 / 30.0, 0.0},
          {"slower than the slot: no wait", 50.0, 0.0},
          {"and no short frames to catch up", 10.0, 1000.0 / 30.0 - 10.0}}},
        {"60 a second",
         60,
         {{"first", 1.0, 0.0},
          {"quick", 4.0, 1000.0 / 60.0 - 4.0},
          {"idle", 0.0, 1000.0 / 60.0},
          {"a frame of 20 ms is slower than 16.7", 20.0, 0.0},
          {"then the pace holds", 6.0, 1000.0 / 60.0 - 6.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FramePacer pacer;
        pacer.SetRate(c.rate);
        double now = 100.0;
        for (const Step& s : c.steps) {
            now += s.workMs * kMs;
            const Seconds wait = pacer.WaitAfterFrame(Seconds(now));
            EXPECT_NEAR(wait.count() / kMs, s.waitMs, 1e-6) << s.what;
            now += wait.count();
        }
    }
}

TEST(FramePacer, ASleepThatWakesLateIsMadeUpByTheNextFrame) {
    engine::FramePacer pacer;
    pacer.SetRate(50);
    pacer.WaitAfterFrame(Seconds(0.0));
    const Seconds first = pacer.WaitAfterFrame(Seconds(0.005));
    EXPECT_NEAR(first.count(), 0.015, 1e-9);
    // Woke 2 ms late, worked 5 ms: the slot still ends 20 ms after the last one.
    const Seconds second = pacer.WaitAfterFrame(Seconds(0.020 + 0.002 + 0.005));
    EXPECT_NEAR(second.count(), 0.013, 1e-9);
}

TEST(FramePacer, AClockJumpNeverHoldsAFrameLongerThanOneSlot) {
    struct Case {
        const char* name;
        double jump;  // seconds the clock moves at the second frame
        double waitMs;
    };
    const Case cases[] = {
        {"forward an hour (the machine slept)", 3600.0, 0.0},
        {"back an hour", -3600.0, 1000.0 / 30.0},
        {"back a little", -0.010, 1000.0 / 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FramePacer pacer;
        pacer.SetRate(30);
        pacer.WaitAfterFrame(Seconds(500.0));
        const Seconds wait = pacer.WaitAfterFrame(Seconds(500.0 + c.jump));
        EXPECT_NEAR(wait.count() / kMs, c.waitMs, 1e-6);
        // And the frames after it keep the pace from there.
        const Seconds next = pacer.WaitAfterFrame(Seconds(500.0 + c.jump) + wait + Seconds(0.004));
        EXPECT_NEAR(next.count() / kMs, 1000.0 / 30.0 - 4.0, 1e-6);
    }
}

TEST(FramePacer, AChangeOfRateStartsAfresh) {
    engine::FramePacer pacer;
    pacer.SetRate(30);
    pacer.WaitAfterFrame(Seconds(1.0));
    pacer.SetRate(60);
    EXPECT_EQ(pacer.WaitAfterFrame(Seconds(1.001)).count(), 0.0) << "a new first slot";
    EXPECT_NEAR(pacer.WaitAfterFrame(Seconds(1.002)).count() / kMs, 1000.0 / 60.0 - 1.0, 1e-6);
    pacer.SetRate(0);
    EXPECT_EQ(pacer.WaitAfterFrame(Seconds(1.003)).count(), 0.0);
    EXPECT_EQ(pacer.Rate(), 0);
}

TEST(FramePlan, VsyncWhereItKeepsTheCapAndASleepWhereItCannot) {
    struct Case {
        int cap;
        int displayHz;
        engine::FramePlan plan;
    };
    const Case cases[] = {
        {0, 60, {true, 0}},  // the display's own rate
        {0, 144, {true, 0}},    {0, 0, {true, 0}},
        {60, 60, {true, 0}},   // vsync alone is the cap
        {60, 59, {true, 0}},   // a 59.94 Hz display
        {60, 50, {true, 0}},   // below the cap already
        {30, 60, {true, 30}},  // every other refresh, without tearing
        {30, 59, {true, 30}},   {60, 120, {true, 60}},
        {30, 120, {true, 30}},  {60, 144, {false, 60}},  // vsync would round 60 down to 48
        {30, 144, {false, 30}}, {60, 75, {false, 60}},
        {30, 0, {false, 30}},  // a display of unknown rate
        {60, 0, {false, 60}},
    };
    for (const Case& c : cases) {
        const engine::FramePlan plan = engine::PlanFrames(c.cap, c.displayHz);
        EXPECT_EQ(plan.vsync, c.plan.vsync) << c.cap << " on " << c.displayHz << " Hz";
        EXPECT_EQ(plan.sleepRate, c.plan.sleepRate) << c.cap << " on " << c.displayHz << " Hz";
    }
}

}  // namespace
