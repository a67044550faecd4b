/*
 * Drives a headless App with hand-fed frame lengths, so game time does not depend on the machine's
 * clock, and checks callback order, fixed steps, scene changes, focus, the summary and pacing.
 * Stepper is the probe: it logs some callbacks to gOrder and counts fixed steps in a static. Both
 * outlive a single App, so the order test clears the log itself, while the count relies on the
 * reset registered with StaticReset.
 */
#include "engine/platform/app.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/core/time.hpp"

namespace {

std::vector<std::string> gOrder;

class Stepper : public engine::Component {
public:
    static inline int fixedSteps = 0;
    // The bool exists for its initialiser, which registers the reset during static initialisation,
    // before any test body runs.
    static inline bool resetRegistered = engine::StaticReset::Add([] { fixedSteps = 0; });
    bool focused = true;
    void Start() override { gOrder.push_back("Start"); }
    void FixedUpdate() override {
        ++fixedSteps;
        // Inside a fixed step deltaTime must read as the fixed length, not the frame's.
        EXPECT_FLOAT_EQ(engine::Time::deltaTime, engine::Time::fixedDeltaTime);
    }
    void Update() override { gOrder.push_back("Update"); }
    void LateUpdate() override { gOrder.push_back("LateUpdate"); }
    void OnApplicationFocus(bool f) override { focused = f; }
};

engine::AppOptions Headless() {
    engine::AppOptions o;
    o.headless = true;
    return o;
}

TEST(App, RunsTheFrameInOrderWithScaledFixedSteps) {
    engine::App app(Headless());
    ASSERT_TRUE(app.Init());
    app.RegisterScene(0, "Test",
                      [](engine::Scene& s) { s.CreateObject("S").AddComponent<Stepper>(); });
    app.LoadScene(0);
    // Cleared after the load, so Start must come from the first Frame; a Start run by LoadScene
    // would be lost here and fail the comparison.
    gOrder.clear();
    app.Frame(1.0f / 60.0f);
    EXPECT_EQ(gOrder, (std::vector<std::string>{"Start", "Update", "LateUpdate"}));

    // Starts at 1 because the frame above was the first of the 60.
    for (int i = 1; i < 60; ++i) app.Frame(1.0f / 60.0f);
    EXPECT_EQ(Stepper::fixedSteps, 50) << "one second of game time is 50 fixed steps";

    // 60 frames at half scale give 0.5 s of game time: 25 more steps, 50 + 25 = 75.
    engine::Time::timeScale = 0.5f;
    for (int i = 0; i < 60; ++i) app.Frame(1.0f / 60.0f);
    EXPECT_EQ(Stepper::fixedSteps, 75);

    engine::Time::timeScale = 0.0f;
    for (int i = 0; i < 60; ++i) app.Frame(1.0f / 60.0f);
    EXPECT_EQ(Stepper::fixedSteps, 75) << "time scale 0 stops the game";
    // Three rounds of 60 frames make 3 s, whatever the scale was.
    EXPECT_NEAR(engine::Time::unscaledTime, 3.0, 1e-3);

    app.Frame(5.0f);  // a long stall counts as at most a third of a second
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime, engine::Time::maximumDeltaTime);
}

TEST(App, LoadingASceneResetsClassStateAndKeepsPersistentObjects) {
    engine::App app(Headless());
    ASSERT_TRUE(app.Init());
    app.RegisterScene(0, "First", [](engine::Scene& s) {
        auto& music = s.CreateObject("Music");
        s.DontDestroyOnLoad(music);
        s.CreateObject("Level").AddComponent<Stepper>();
    });
    app.RegisterScene(1, "Second", [](engine::Scene& s) { s.CreateObject("Menu"); });
    app.LoadScene(0);
    for (int i = 0; i < 10; ++i) app.Frame(1.0f / 60.0f);
    EXPECT_GT(Stepper::fixedSteps, 0);

    auto load = app.LoadSceneAsync(1);
    int frames = 0;
    // The limit of 10 frames keeps a load that never finishes from hanging the test.
    while (!load->isDone && frames < 10) {
        EXPECT_LT(load->progress, 1.0f);
        app.Frame(1.0f / 60.0f);
        ++frames;
    }
    ASSERT_TRUE(load->isDone);
    EXPECT_GT(frames, 1) << "progress is visible for at least a frame";
    EXPECT_EQ(app.ActiveSceneName(), "Second");
    // Zero also shows that no Stepper from the first scene kept counting after the reset.
    EXPECT_EQ(Stepper::fixedSteps, 0);
    EXPECT_NE(app.scene().Find("Music"), nullptr);
    EXPECT_EQ(app.scene().Find("Level"), nullptr);
    EXPECT_NE(app.scene().Find("Menu"), nullptr);
}

TEST(App, FocusReachesComponents) {
    engine::App app(Headless());
    ASSERT_TRUE(app.Init());
    auto& s = app.scene().CreateObject("S").AddComponent<Stepper>();
    app.scene().BroadcastFocus(false);
    EXPECT_FALSE(s.focused);
    app.scene().BroadcastFocus(true);
    EXPECT_TRUE(s.focused);
}

TEST(App, SummaryCarriesAddedFields) {
    engine::App app(Headless());
    app.onSummary.Subscribe([](nlohmann::json& j) { j["level"] = 3; });
    for (int i = 0; i < 30; ++i) app.Frame(1.0f / 60.0f);
    const auto summary = app.Summary();
    EXPECT_EQ(summary["frames"], 30);
    EXPECT_NEAR(summary["gameSeconds"].get<double>(), 0.5, 1e-3);
    EXPECT_EQ(summary["level"], 3);
    // The frame timing's own fields, whatever the machine's speed.
    EXPECT_TRUE(summary["slowFrames"].is_number_integer()) << summary.dump();
    EXPECT_GE(summary["slowFrames"].get<int>(), 0);
    EXPECT_GE(summary["longestFrameMs"].get<double>(), 0.0) << summary.dump();
}

TEST(App, AHeadlessRunIsNeverCappedOrSlept) {
    engine::App app(Headless());
    ASSERT_TRUE(app.Init());
    // PlanFrames(30, 0) would ask for a sleep rate of 30, so a headless run needs its own answer.
    for (const int cap : {30, 60, 0}) {
        app.SetFrameCap(cap);
        EXPECT_EQ(app.FrameCap(), cap) << "the setting is kept for a window";
        EXPECT_EQ(app.Pacing().sleepRate, 0) << cap;
        EXPECT_FALSE(app.Pacing().vsync) << cap;
    }
}

}  // namespace
