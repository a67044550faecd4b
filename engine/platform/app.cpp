/*
 * Runs the game from start to exit code. Init claims the data folder, opens the log and, unless
 * headless, the window; Run then repeats Frame and WaitForNextFrame until a quit or a limit. Frame
 * advances the clocks, hears events, runs the fixed steps, updates, draws, and only at its end
 * destroys objects and changes scene. Subsystems are called at set points along that path and are
 * told before a scene is cleared.
 */
#include "engine/platform/app.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/folders.hpp"

namespace engine {
namespace {

// A signal handler may do very little safely, so it only sets this flag; PumpEvents turns it into
// a quit on the next frame.
volatile std::sig_atomic_t gInterrupted = 0;
void OnSignal(int) {
    gInterrupted = 1;
}

// A hidden window still runs a few frames a second: the save writer, the sounds and the
// timers in real time go on, and a quit is heard.
constexpr int kHiddenWaitMs = 100;

// What a window event says about the window being seen or having the focus. An expose says
// nothing: X11 delivers one queued before a hide after it.
std::optional<WindowChange> ChangeOf(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            return WindowChange::Hidden;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return WindowChange::Shown;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return WindowChange::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return WindowChange::FocusGained;
        default:
            return std::nullopt;
    }
}

FramePacer::Seconds SteadyNow() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace

App::App(AppOptions options) : options_(std::move(options)), scene_(std::make_unique<Scene>()) {
    current_ = this;
    Time::Reset();
    Scene::SetActive(scene_.get());
    // Reads options_ because the parameter has been moved from. Without a given seed the clock's
    // tick count, cut to 32 bits, makes runs differ.
    const auto seed = options_.seed.value_or(
        static_cast<std::int32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::InitState(seed);
    // A headless run is the game's measuring instrument: it reports its slow frames.
    if (options_.headless) SlowFrames::SetActive(&slowFrames_);
    if (options_.headless) plan_ = FramePlan{false, 0};
}

// Tears down in order of dependence: subsystems let go of the scene while it still exists, the
// scene is cleared while they still exist, and the window closes before SDL quits. The log closes
// last, so the steps before it can still write to it.
App::~App() {
    if (SlowFrames::Active() == &slowFrames_) SlowFrames::SetActive(nullptr);
    for (auto& s : subsystems_) s->OnSceneClearing(*scene_);
    scene_->Clear(false);
    subsystems_.clear();
    window_.reset();
    if (sdlStarted_) SDL_Quit();
    if (current_ == this) current_ = nullptr;
    Log::CloseFile();
}

bool App::Init() {
    Log::SetVerbose(options_.verbose);
    dataFolder_ = FindDataFolder(options_.dataDir);
    if (dataFolder_.empty()) {
        Log::Notice("no data folder could be made; progress will not be kept");
    } else {
        // Before anything in the folder is touched (the log included): a second copy of the
        // game on the same folder would write the save through this one's.
        std::string error;
        if (!folderLock_.Take(dataFolder_, error)) {
            Log::Error("cannot start: ", error,
                       " (close the other copy, or give this one its own folder with --data-dir)");
            return false;
        }
        if (!Log::OpenFile(dataFolder_ / kLogFileName))
            Log::Notice("the log file ", (dataFolder_ / kLogFileName).string(),
                        " could not be written");
    }
    assetsFolder_ = FindAssetsFolder(options_.assetsDir);
    if (assetsFolder_.empty())
        Log::Notice("no assets folder found; use --assets DIR");
    else
        Log::Info("assets from ", assetsFolder_.string());

    // Every terminating signal that can be caught ends the run the ordinary way, which saves:
    // an interrupt, a kill, the terminal closing, a quit from the keyboard.
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(s, OnSignal);
    // From here on a headless run has neither SDL nor a window; event polling, drawing and pacing
    // each test for that.
    if (options_.headless) return true;

    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error("cannot start SDL: ", SDL_GetError());
        return false;
    }
    // Set before the window is opened, so that the destructor shuts SDL down even when opening
    // fails.
    sdlStarted_ = true;
    Window::Settings settings;
    settings.width = options_.width;
    settings.height = options_.height;
    settings.fullscreen = !options_.windowed;
    window_ = std::make_unique<Window>();
    if (!window_->Open(settings)) {
        Log::Error(window_->Error(), " (try --headless to run without a window)");
        window_.reset();
        return false;
    }
    return true;
}

void App::RegisterScene(int index, std::string name, SceneBuilder build) {
    scenes_[index] = SceneEntry{std::move(name), std::move(build)};
}

std::string App::ActiveSceneName() const {
    const auto it = scenes_.find(activeScene_);
    return it == scenes_.end() ? std::string{} : it->second.name;
}

void App::LoadScene(int index) {
    // Before the first frame nothing is running, so the scene is built at once. Later the request
    // waits for the frame's end, since the caller may belong to the scene that would be cleared;
    // the last request in a frame wins.
    if (Time::frameCount == 0)
        BuildScene(index);
    else
        pendingScene_ = index;
}

std::shared_ptr<SceneLoad> App::LoadSceneAsync(int index) {
    pendingLoad_ = std::make_shared<SceneLoad>();
    pendingLoad_->index = index;
    // The caller shares this object and can watch progress and isDone, which ApplySceneChange
    // updates at the end of each frame.
    return pendingLoad_;
}

void App::BuildScene(int index) {
    // Looked up before anything is cleared, so an unknown index leaves the current scene as it
    // was.
    const auto it = scenes_.find(index);
    if (it == scenes_.end()) {
        Log::Error("no scene with index ", index);
        return;
    }
    for (auto& s : subsystems_) s->OnSceneClearing(*scene_);
    scene_->Clear(true);
    // Statics are reset between the two scenes: after the old objects are gone and before the
    // builder makes new ones that may use them.
    StaticReset::RunAll();
    activeScene_ = index;
    it->second.build(*scene_);
}

void App::ApplySceneChange() {
    if (pendingScene_ >= 0) {
        const int index = pendingScene_;
        // Cleared before building, because the builder may itself call LoadScene; clearing
        // afterwards would lose that request.
        pendingScene_ = -1;
        BuildScene(index);
    }
    if (pendingLoad_) {
        // Report progress over a couple of frames so a loading screen can show it.
        pendingLoad_->progress = std::min(0.9f, pendingLoad_->progress + 0.45f);
        if (pendingLoad_->progress >= 0.9f) {
            // Moving the handle out leaves pendingLoad_ empty, so a load that the builder asks for
            // is kept for later frames.
            auto load = std::move(pendingLoad_);
            BuildScene(load->index);
            load->progress = 1.0f;
            load->isDone = true;
        }
    }
}

void App::PumpEvents() {
    // Tested before the SDL check so that a signal also ends a headless run.
    if (gInterrupted) quit_ = true;
    if (!sdlStarted_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        for (auto& s : subsystems_) s->OnEvent(event);
        if (event.type == SDL_QUIT) {
            quit_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED && frameCap_ > 0)
                ApplyFramePlan();  // the new display may refresh at another rate
            else if (const auto change = ChangeOf(event.window))
                OnWindowChange(*change);
        }
    }
}

void App::OnWindowChange(WindowChange change) {
    // Only a change of foreground state that Apply reports is passed on to the scene, not every
    // window event.
    if (const auto foreground = presence_.Apply(change)) scene_->BroadcastFocus(*foreground);
}

void App::SetFrameCap(int framesPerSecond) {
    // A negative cap counts as 0, which the log calls the display's own rate.
    framesPerSecond = std::max(0, framesPerSecond);
    if (framesPerSecond == frameCap_) return;
    frameCap_ = framesPerSecond;
    ApplyFramePlan();
}

void App::ApplyFramePlan() {
    // A headless run is the game's measuring instrument: as fast as it can go, always.
    if (!window_) return;
    FramePlan plan = PlanFrames(frameCap_, window_->RefreshRate());
    // A refusal matters only when vsync was wanted.
    if (!window_->SetVsync(plan.vsync) && plan.vsync) {
        // A driver that will not wait for the refresh: the sleep alone keeps the cap.
        plan = FramePlan{false, frameCap_};
        window_->SetVsync(false);
    }
    plan_ = plan;
    pacer_.SetRate(plan_.sleepRate);
    Log::Info("frame cap ", frameCap_ > 0 ? std::to_string(frameCap_) : std::string("display"),
              ": vsync ", plan_.vsync ? "on" : "off",
              plan_.sleepRate > 0 ? ", sleeping out each frame" : "");
}

void App::WaitForNextFrame() {
    if (!window_) return;
    if (!presence_.Visible()) {
        // Nothing to draw: wait for the platform (a restore, a quit) instead of spinning.
        SDL_WaitEventTimeout(nullptr, kHiddenWaitMs);
        return;
    }
    const FramePacer::Seconds wait = pacer_.WaitAfterFrame(SteadyNow());
    if (wait.count() > 0.0) std::this_thread::sleep_for(wait);
}

void App::Frame(float realDelta) {
    SlowFrames* const timing = SlowFrames::Active() == &slowFrames_ ? &slowFrames_ : nullptr;
    if (timing) timing->BeginFrame(SlowFrames::Now());
    FramePhases phase(timing);
    Scene::SetActive(scene_.get());
    // Counted first, so the first frame is number 1 and a LoadScene from within it is already put
    // off.
    ++Time::frameCount;
    // After a long stall the game slows down rather than running a great many fixed steps to catch
    // up; a negative delta becomes 0.
    const float unscaled = std::clamp(realDelta, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = unscaled;
    Time::unscaledTime += unscaled;
    Time::deltaTime = unscaled * Time::timeScale;
    Time::time += Time::deltaTime;

    phase.Next("events");
    PumpEvents();
    for (auto& s : subsystems_) s->BeginFrame(*scene_);
    phase.Next("start");
    scene_->RunStarts();

    // Fixed steps read the fixed step as their frame time and the fixed clock as the time.
    fixedAccumulator_ += Time::deltaTime;
    const float frameDelta = Time::deltaTime;
    const double frameTime = Time::time;
    // Whole steps are taken and the rest carries over. With steps of 0.02 s and frames of 1/60 s,
    // the first frame has 0.0167 and runs none; the second has 0.0333, runs one and keeps 0.0133.
    // The small tolerance stops rounding from delaying a step that is due. At time scale 0 nothing
    // is added.
    while (fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        Scene::BeginFixedStep();
        Time::inFixedStep = true;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        Time::time = Time::fixedTime;
        phase.Next("fixed update");
        scene_->RunFixedUpdate();
        phase.Next("physics");
        for (auto& s : subsystems_) s->FixedStep(*scene_, Time::fixedDeltaTime);
        phase.Next("fixed-step routines");
        scene_->ResumeFixedStepRoutines();
        Time::inFixedStep = false;
    }
    // Update and everything after it must see the frame's own clock again, not the last fixed
    // step's.
    Time::deltaTime = frameDelta;
    Time::time = frameTime;

    phase.Next("update");
    scene_->RunUpdate();
    phase.Next("routines");
    scene_->ResumeFrameRoutines();
    phase.Next("late update");
    scene_->RunLateUpdate();
    phase.Next("late frame");
    for (auto& s : subsystems_) s->LateFrame(*scene_);
    if (window_ && presence_.Visible()) {
        phase.Next("render");
        Render();
    }
    phase.Next("end-of-frame routines");
    scene_->ResumeEndOfFrameRoutines();
    phase.Next("destruction");
    // Destroyed objects go only after all of the frame's callbacks and routines have run, and the
    // scene change follows when no scene code is under way.
    scene_->FlushDestroyed();
    phase.Next("scene change");
    ApplySceneChange();
    if (timing) timing->EndFrame(Time::frameCount, phase.Stop());
}

void App::Render() {
    // Clearing is wasted work if a subsystem will cover the window anyway.
    const bool painted = std::any_of(subsystems_.begin(), subsystems_.end(),
                                     [](const auto& s) { return s->PaintsWholeWindow(); });
    if (!painted) window_->Clear(clearColor);
    for (auto& s : subsystems_) s->Render(*scene_);
    // Taken on the last frame only: the clock has already advanced, so this is the same test that
    // will end Run's loop. It must come before Present, after which the back buffer's content
    // can't be relied on.
    if (!options_.screenshot.empty() && (LimitsReached() || quit_)) {
        std::string error;
        if (window_->SavePng(options_.screenshot, error))
            Log::Info("screenshot written to ", options_.screenshot);
        else
            Log::Error("screenshot failed: ", error);
        screenshotTaken_ = error.empty();
        screenshotTried_ = true;
    }
    window_->Present();
}

bool App::LimitsReached() const {
    if (options_.frames && Time::frameCount >= *options_.frames) return true;
    // Counts game time, which stands still at time scale 0; the tolerance absorbs rounding in the
    // summed deltas.
    if (options_.seconds && Time::time + 1e-9 >= *options_.seconds) return true;
    return false;
}

nlohmann::json App::Summary() {
    nlohmann::json summary;
    summary["frames"] = Time::frameCount;
    summary["gameSeconds"] = std::round(Time::time * 1000.0) / 1000.0;
    summary["slowFrames"] = slowFrames_.Count();
    // Gives milliseconds to one decimal: 0.01234 s becomes 123.4, rounds to 123 and is written as
    // 12.3.
    summary["longestFrameMs"] = std::round(slowFrames_.LongestSeconds() * 10000.0) / 10.0;
    onSummary.Invoke(summary);
    return summary;
}

int App::Run() {
    constexpr float kHeadlessDelta = 1.0f / 60.0f;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!quit_ && !LimitsReached()) {
        float delta = kHeadlessDelta;
        if (!options_.headless) {
            const auto now = Clock::now();
            delta = std::chrono::duration<float>(now - last).count();
            last = now;
            // Almost no time has passed since the clock was read above, so the first frame is
            // given an ordinary length instead.
            if (Time::frameCount == 0) delta = kHeadlessDelta;
        }
        Frame(delta);
        WaitForNextFrame();
        // With time scale 0 the seconds limit would never be reached. For a limit of 10 the run
        // gives up after 260 s of unscaled time.
        if (options_.headless && options_.seconds && Time::timeScale <= 0.0f &&
            Time::unscaledTime > *options_.seconds * 20.0 + 60.0) {
            Log::Warning("game time is standing still (time scale 0); stopping");
            break;
        }
    }
    onQuit.Invoke();
    if (options_.headless) {
        // Before the summary, which stays the last line for the scripts that read it.
        const std::string slow = slowFrames_.Report();
        Log::Info(slow);
        std::printf("%s\n%s\n", slow.c_str(), Summary().dump().c_str());
        std::fflush(stdout);
    }
    // A requested screenshot that was not written fails the run whatever else happened. A headless
    // run draws nothing, so asking it for one ends here too.
    if (!options_.screenshot.empty() && (!screenshotTried_ || !screenshotTaken_)) {
        if (!screenshotTried_) Log::Error("screenshot failed: no frame was drawn");
        return 1;
    }
    return failed_ ? 1 : 0;
}

}  // namespace engine
