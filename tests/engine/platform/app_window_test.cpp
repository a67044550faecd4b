// The real loop's window under Xvfb: a hidden or minimised window draws nothing and the
// scene hears of the absence once. Xvfb has no window manager and cannot minimise, so the
// minimise is sent as the platform's own event, through the same event queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/app.hpp"
#include "engine/platform/subsystem.hpp"

namespace {

class DrawCount : public engine::Subsystem {
public:
    int frames = 0;
    void Render(engine::Scene&) override { ++frames; }
};

class FocusLog : public engine::Component {
public:
    std::vector<bool> heard;
    void OnApplicationFocus(bool focused) override { heard.push_back(focused); }
};

void SendWindowEvent(engine::App& app, SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(what);
    e.window.windowID = SDL_GetWindowID(app.window()->Handle());
    SDL_PushEvent(&e);
}

TEST(AppWindow, AHiddenOrMinimisedWindowDrawsNothingUntilItReturns) {
    engine::AppOptions o;
    o.windowed = true;
    o.width = 320;
    o.height = 200;
    engine::App app(o);
    if (!app.Init()) GTEST_SKIP() << "no window could be opened here (run under xvfb-run)";
    auto& draws = app.AddSubsystem<DrawCount>();
    auto& log = app.scene().CreateObject("Log").AddComponent<FocusLog>();
    // Frames until `done` holds (the platform's events take a moment to arrive), then three.
    auto framesUntil = [&](auto done) {
        for (int i = 0; i < 100 && !done(); ++i) {
            SDL_Delay(10);
            app.Frame(1.0f / 30.0f);
        }
        for (int i = 0; i < 3; ++i) app.Frame(1.0f / 30.0f);
    };
    framesUntil([&] { return draws.frames >= 3; });
    ASSERT_TRUE(app.Presence().Visible());
    log.heard.clear();
    int drawn = draws.frames;

    struct Case {
        const char* name;
        void (*away)(engine::App&);
        void (*back)(engine::App&);
    };
    const Case cases[] = {
        {"hidden", [](engine::App& a) { SDL_HideWindow(a.window()->Handle()); },
         [](engine::App& a) { SDL_ShowWindow(a.window()->Handle()); }},
        {"minimised",
         [](engine::App& a) {
             SendWindowEvent(a, SDL_WINDOWEVENT_FOCUS_LOST);
             SendWindowEvent(a, SDL_WINDOWEVENT_MINIMIZED);
         },
         [](engine::App& a) {
             SendWindowEvent(a, SDL_WINDOWEVENT_RESTORED);
             SendWindowEvent(a, SDL_WINDOWEVENT_FOCUS_GAINED);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.away(app);
        framesUntil([&] { return !log.heard.empty(); });
        EXPECT_FALSE(app.Presence().Visible());
        EXPECT_EQ(draws.frames, drawn) << "nothing is drawn while away";
        c.back(app);
        framesUntil([&] { return log.heard.size() == 2; });
        EXPECT_TRUE(app.Presence().Visible());
        EXPECT_GE(draws.frames, drawn + 3) << "drawing again";
        drawn = draws.frames;
        EXPECT_EQ(log.heard, (std::vector<bool>{false, true})) << "one absence, one return";
        log.heard.clear();
    }
}

}  // namespace
