/*
 * Checks when coroutines run, wait and stop. Host supplies small routines that leave their traces
 * in a log, a counter or a flag, and Frame moves the static clock and then takes the scene through
 * its phases in order, resuming the routines that wait for each. The fixture resets the clock
 * around each test, because time and time scale are shared by the whole program. The tests start
 * routines on the host, step frames by hand and compare the traces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/scene.hpp"

namespace {

using engine::Routine;
using engine::Scene;
using engine::Time;

class Host : public engine::Component {
public:
    std::vector<std::string> log;

    // Has no end of its own, so it runs until it is stopped. The count then tells how many times
    // it was resumed, plus one for the start.
    Routine Counter(int* steps) {
        for (;;) {
            ++*steps;
            co_await engine::NextFrame();
        }
    }
    Routine Scaled(bool* done) {
        co_await engine::WaitSeconds(1.0f);
        *done = true;
    }
    Routine Realtime(bool* done) {
        co_await engine::WaitRealtime(1.0f);
        *done = true;
    }
    Routine Inner() {
        log.push_back("inner start");
        co_await engine::NextFrame();
        log.push_back("inner end");
    }
    Routine InstantInner() {
        log.push_back("instant");
        co_return;
    }
    Routine Outer() {
        log.push_back("outer start");
        co_await InstantInner();
        co_await Inner();
        log.push_back("outer end");
    }
    Routine Until(const bool* flag) {
        // Copies the pointer and not the value, so each check sees the flag as it is at that time.
        co_await engine::WaitUntil([flag] { return *flag; });
        log.push_back("until");
    }
    Routine Phases() {
        co_await engine::EndOfFrame();
        log.push_back("end of frame");
        co_await engine::NextFixedStep();
        log.push_back("fixed");
    }
    Routine StopsItself() {
        log.push_back("before");
        // Called from inside the routine it stops. The body still runs on to its next wait, so
        // stopping must not tear it down while it is executing.
        StopAllCoroutines();
        co_await engine::NextFrame();
        log.push_back("after");  // never reached
    }
};

// One frame with `delta` seconds of real time, in the engine's order.
void Frame(Scene& scene, float delta, int fixedSteps = 0) {
    ++Time::frameCount;
    Time::unscaledDeltaTime = delta;
    Time::unscaledTime += delta;
    // Scaled time is derived from the real step. With a scale of 0 real time goes on while game
    // time stands still.
    Time::deltaTime = delta * Time::timeScale;
    Time::time += Time::deltaTime;
    scene.RunStarts();
    // With no fixed step in a frame, routines waiting for one stay asleep.
    for (int i = 0; i < fixedSteps; ++i) {
        Scene::BeginFixedStep();
        scene.RunFixedUpdate();
        scene.ResumeFixedStepRoutines();
    }
    scene.RunUpdate();
    scene.ResumeFrameRoutines();
    scene.RunLateUpdate();
    scene.ResumeEndOfFrameRoutines();
    scene.FlushDestroyed();
}

class RoutineTest : public testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
    Scene scene;
    // Must be declared after the scene, which its initialiser uses.
    Host& host = scene.CreateObject("Host").AddComponent<Host>();
};

TEST_F(RoutineTest, FirstStepRunsBeforeStartCoroutineReturns) {
    int steps = 0;
    host.StartCoroutine(host.Counter(&steps));
    EXPECT_EQ(steps, 1);
    Frame(scene, 0.1f);
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, WaitSecondsFollowsTimeScaleAndRealtimeIgnoresIt) {
    struct Case {
        float scale;
        bool realtime;
        int framesOfTenthSecond;
    };
    // At scale 0.5 a tenth of a second counts as 0.05, so one second takes 20 frames. Scale 0 is
    // paired only with the real-time wait, as a scaled one would not finish.
    for (const Case c : {Case{1.0f, false, 10}, Case{0.5f, false, 20}, Case{0.5f, true, 10},
                         Case{0.0f, true, 10}}) {
        Time::Reset();
        Time::timeScale = c.scale;
        bool done = false;
        host.StartCoroutine(c.realtime ? host.Realtime(&done) : host.Scaled(&done));
        int frames = 0;
        while (!done && frames < 100) {
            // The tiny extra makes ten steps add up to at least one second in spite of rounding,
            // which could otherwise cost an eleventh frame.
            Frame(scene, 0.1f + 1e-6f);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesOfTenthSecond) << "scale " << c.scale << " realtime " << c.realtime;
    }
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItAtOnceAndWaitsForIt) {
    host.StartCoroutine(host.Outer());
    // The instant routine ends without waiting, so the outer one goes straight on to the next
    // within the same call.
    EXPECT_EQ(host.log, (std::vector<std::string>{"outer start", "instant", "inner start"}));
    Frame(scene, 0.1f);
    // The inner routine's end wakes the outer one in the same frame, with no extra frame between
    // them.
    EXPECT_EQ(host.log, (std::vector<std::string>{"outer start", "instant", "inner start",
                                                  "inner end", "outer end"}));
    EXPECT_EQ(scene.RoutineCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilEndOfFrameAndFixedStep) {
    bool flag = false;
    host.StartCoroutine(host.Until(&flag));
    host.StartCoroutine(host.Phases());
    Frame(scene, 0.1f);
    // After the end of the first frame the second routine waits for a fixed step. The next frame
    // has none, so its last entry appears only in the third.
    EXPECT_EQ(host.log, (std::vector<std::string>{"end of frame"}));
    flag = true;
    Frame(scene, 0.1f, 0);
    EXPECT_EQ(host.log, (std::vector<std::string>{"end of frame", "until"}));
    Frame(scene, 0.1f, 1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"end of frame", "until", "fixed"}));
}

TEST_F(RoutineTest, StoppedByHandleDeactivationOrItself) {
    int a = 0, b = 0;
    auto handle = host.StartCoroutine(host.Counter(&a));
    host.StartCoroutine(host.Counter(&b));
    host.StopCoroutine(handle);
    Frame(scene, 0.1f);
    // The stopped counter keeps the 1 from its start, while the other gains a step.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    host.SetEnabled(false);  // disabling the component alone keeps routines going
    Frame(scene, 0.1f);
    EXPECT_EQ(b, 3);
    host.SetEnabled(true);

    host.gameObject().SetActive(false);
    Frame(scene, 0.1f);
    host.gameObject().SetActive(true);
    Frame(scene, 0.1f);
    // Deactivation ends the routine for good, so activating the object again does not resume it.
    EXPECT_EQ(b, 3);
    EXPECT_EQ(scene.RoutineCount(), 0u);

    host.StartCoroutine(host.StopsItself());
    Frame(scene, 0.1f);
    EXPECT_EQ(host.log, (std::vector<std::string>{"before"}));
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    int steps = 0;
    host.gameObject().SetActive(false);
    EXPECT_FALSE(host.StartCoroutine(host.Counter(&steps)));
    // Not even the first step has run, so creating the routine does not start its body.
    EXPECT_EQ(steps, 0);
}

TEST_F(RoutineTest, InvokeCallsAfterGameTimeUnlessCancelledOrDestroyed) {
    int calls = 0;
    host.Invoke([&] { ++calls; }, 0.25f);
    EXPECT_TRUE(host.IsInvoking());
    // The clock is at 0.2 s here, short of 0.25, and the next frame takes it to 0.3.
    Frame(scene, 0.2f);
    EXPECT_EQ(calls, 0);
    Frame(scene, 0.1f);
    EXPECT_EQ(calls, 1);
    host.Invoke([&] { ++calls; }, 0.1f);
    host.CancelInvoke();
    Frame(scene, 0.2f);
    host.Invoke([&] { ++calls; }, 0.1f);
    // The call would be due in the next frame, before the flush removes the host. Being queued for
    // destruction must already hold it back.
    scene.Destroy(host.gameObject());
    Frame(scene, 0.2f);
    Frame(scene, 0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
    int steps = 0;
    host.StartCoroutine(host.Counter(&steps));
    scene.Destroy(host.gameObject());
    Frame(scene, 0.1f);
    Frame(scene, 0.1f);
    EXPECT_EQ(scene.RoutineCount(), 0u);
    // Allows one step from the start and at most one more in the frame whose end removes the
    // owner.
    EXPECT_LE(steps, 2);
}

}  // namespace
